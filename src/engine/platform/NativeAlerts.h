#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Reset.h"

namespace engine::platform {

// What a text prompt shows: a title, a message, a grey hint while the field is empty, the
// starting text and the two button labels.
struct PromptRequest {
  std::string title = {};
  std::string message = {};
  std::string hint = {};
  std::string text = {};
  std::string okLabel = {};
  std::string cancelLabel = {};
};

// The device's alert and prompt service: a modal two-button alert answered by the label of the
// pressed button or by a cancel, and a text prompt answered by the entered text or by a cancel.
// The answers arrive through the static events, on the main thread, after the dialog has gone.
// The desktop's service is the in-game dialog (AlertDialog); tests install fakes.
class NativeAlerts {
 public:
  virtual ~NativeAlerts() = default;

  // positive is the right-hand button, negative the left; an empty label shows no button.
  virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                         const std::string& negative) = 0;
  virtual void ShowPrompt(const PromptRequest& request) = 0;
  virtual bool isShowing() const = 0;
  // Whether the interface under the dialog must ignore this frame's back key: while the dialog
  // shows, and in the frame in which the back key closed it.
  virtual bool holdsBackKey() const { return isShowing(); }

  // The installed service; the in-game dialog, made on first use, when none was installed.
  static NativeAlerts& Get();
  // Replaces the service (null: the in-game dialog again).
  static void Install(std::unique_ptr<NativeAlerts> alerts);
  // False while no service has been made.
  static bool HoldsBackKey() { return _installed && _installed->holdsBackKey(); }

  static inline Event<const std::string&> onButtonClicked;
  static inline Event<> onCancelled;
  static inline Event<const std::string&> onPromptFinishedWithText;
  static inline Event<> onPromptCancelled;

 private:
  static inline std::unique_ptr<NativeAlerts> _installed;
  static inline const bool _reset = OnReset([] {
    _installed.reset();
    onButtonClicked.Clear();
    onCancelled.Clear();
    onPromptFinishedWithText.Clear();
    onPromptCancelled.Clear();
  });
};

}  // namespace engine::platform
