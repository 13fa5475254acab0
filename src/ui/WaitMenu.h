#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "framework/BaseMenu.h"
#include "framework/OnlyLeft.h"
#include "services/NoticeBox.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace rootmire {

// The shared popup box: a message (ok only), a question (ok and no) or a progress box (the
// waiting picture, no button). Its callback receives true on confirmation and false on back or
// close. Every part may be absent from the scene; what is absent is skipped.
class WaitMenu : public BaseMenu, public NoticeBox {
 public:
  using Callback = std::function<void(bool)>;

  WaitMenu();

  engine::Ref<engine::ui::Text> caption;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<engine::ui::Image> camoline;
  engine::Ref<ButtonOnlyLeft> okButton;
  // [0] the no/close button; [1] a part shown exactly when [0] is hidden.
  std::array<engine::Ref<engine::GameObject>, 2> noButton;

  // Shows the box over backMenu (closing it returns there).
  void Show(const std::string& caption, const std::string& description, bool camoline, bool okButton,
            bool noButton, BaseMenu* backMenu, Callback callback);
  // A message with only the ok button, which hides the box.
  void ShowNotice(const std::string& caption, const std::string& description) override;
  // The ok button: the back rule, then the callback with true.
  void Confirm();
  // The back key and the close button: nothing for a progress box, which only its owner
  // hides; otherwise the back rule, then the callback with false, even when the rule did not
  // act.
  void ClickBackButton() override;

 private:
  void Answer(bool value) const;

  // Kept after use until the next Show.
  Callback _callback;
};

}  // namespace rootmire
