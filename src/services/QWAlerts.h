#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/StringExt.h"
#include "engine/Behaviour.h"
#include "engine/Reset.h"

namespace rootmire {

// The device's two-button alert, handed back to the caller as the index of the pressed button.
// One alert waits for its answer at a time: a second request is refused at once with a status,
// which callers only log. The dialog itself is the platform's alert service.
class QWAlerts : public engine::Behaviour {
 public:
  enum class SHOW_ERROR : int {
    OK = 0,
    NO_CALLBACK = 1,
    PREVIOUS_PROCESSING = 2,
    INCORRECT_PARAMETERS = 3,  // not produced
    NOT_IPHONE = 4,            // a text prompt: not available here
  };

  QWAlerts();

  // buttons: [0] the negative label, [1] the positive one. The callback later receives the index
  // of the pressed label (the first equal one), 0 on a cancel.
  static SHOW_ERROR Show(const std::string& title, const std::string& text,
                         const std::array<std::string, 2>& buttons, std::function<void(int)> callback);
  // Text prompts are not offered: refused with NOT_IPHONE, and nothing is kept, so that later
  // alerts are not refused for good.
  static SHOW_ERROR ShowPrompt(const std::string& title, const std::string& text, const std::string& button,
                               const std::function<void(const std::string&)>& callback);
  // Delivers an answer to the waiting alert: taken only while one waits, the index handed on as
  // it came (its callers act only on the index of a button they know); then input to a waiting
  // prompt, which none is here.
  static void ClickedButtonAtIndex(int buttonIndex, const std::string& input);
  // The message form of an answer: {"buttonIndex": number or numeric text, "input": text}.
  // A message that does not have that form is logged and dropped.
  void clickedButtonAtIndex(const std::string& json);

  // An alert, or a prompt, waits for its answer.
  static bool pending() { return clickedButtonAtIndexCallback || inputCallback; }

 private:
  static void Subscribe();
  static void OnLabel(const std::string* label);

  static inline std::function<void(const std::string*)> _clickCallback;
  static inline std::function<void(int)> clickedButtonAtIndexCallback;
  // A prompt's callback. Kept on purpose never set: ShowPrompt keeps no callback, since a prompt
  // that nothing here can answer would refuse every later alert for the rest of the run.
  static inline std::function<void(const std::string&)> inputCallback;
  static inline bool _subscribed = false;
  static inline const bool _reset = engine::OnReset([] {
    _clickCallback = nullptr;
    clickedButtonAtIndexCallback = nullptr;
    inputCallback = nullptr;
    _subscribed = false;
  });
};

// clang-format off
inline constexpr EnumEntry<QWAlerts::SHOW_ERROR> SHOW_ERROR_NAMES[] = {
    {QWAlerts::SHOW_ERROR::OK, "OK"},
    {QWAlerts::SHOW_ERROR::NO_CALLBACK, "NO_CALLBACK"},
    {QWAlerts::SHOW_ERROR::PREVIOUS_PROCESSING, "PREVIOUS_PROCESSING"},
    {QWAlerts::SHOW_ERROR::INCORRECT_PARAMETERS, "INCORRECT_PARAMETERS"},
    {QWAlerts::SHOW_ERROR::NOT_IPHONE, "NOT_IPHONE"},
};
// clang-format on

constexpr std::span<const EnumEntry<QWAlerts::SHOW_ERROR>> EnumTable(QWAlerts::SHOW_ERROR) {
  return SHOW_ERROR_NAMES;
}

}  // namespace rootmire
