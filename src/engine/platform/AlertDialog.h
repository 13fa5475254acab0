#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/platform/NativeAlerts.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace engine::platform {

// The in-game dialog behind an alert or a prompt: a canvas over every other, dimming and
// blocking the interface under it, with a box holding the title, the message, for a prompt a
// text field typed into from the keyboard, and up to two buttons. The back key cancels; in a
// prompt Return confirms and Backspace deletes. It lives on an object kept across scene loads
// (so no load can leave a caller waiting) and hides between dialogs.
class AlertDialogView : public Behaviour {
 public:
  enum class MODE { HIDDEN = 0, ALERT = 1, PROMPT = 2 };

  // Builds the dialog on a new object, hidden.
  static AlertDialogView* Create();

  void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                 const std::string& negative);
  void ShowPrompt(const PromptRequest& request);

  MODE mode() const { return _mode; }
  bool closedByKeyThisFrame() const;
  const std::string& enteredText() const { return _entered; }
  ui::Button* positiveButton() const { return _positive.get(); }
  ui::Button* negativeButton() const { return _negative.get(); }

 protected:
  void Update() override;

 private:
  void Build();
  void Show(MODE mode, const std::string& title, const std::string& message, const std::string& positive,
            const std::string& negative);
  void ShowField();
  void TypeText();
  // Hides the dialog, then tells the listeners.
  void Press(bool positive);
  void Cancel();
  void Hide();

  MODE _mode = MODE::HIDDEN;
  std::string _entered;
  std::string _hint;
  std::string _positiveLabel;
  std::string _negativeLabel;
  int _closedFrame = -1;
  Ref<GameObject> _panel;
  Ref<ui::Text> _title;
  Ref<ui::Text> _message;
  Ref<GameObject> _field;
  Ref<ui::Text> _fieldText;
  Ref<ui::Button> _positive;
  Ref<ui::Button> _negative;
  Ref<ui::Text> _positiveText;
  Ref<ui::Text> _negativeText;
};

// The desktop's alert service: the in-game dialog, made when first shown.
class AlertDialog final : public NativeAlerts {
 public:
  ~AlertDialog() override;

  void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                 const std::string& negative) override;
  void ShowPrompt(const PromptRequest& request) override;
  bool isShowing() const override;
  bool holdsBackKey() const override;

  // Null until the first dialog was shown.
  AlertDialogView* view() const { return _view.get(); }

 private:
  AlertDialogView* View();

  Ref<AlertDialogView> _view;
};

}  // namespace engine::platform
