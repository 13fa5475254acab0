/*
 * Shows one native two-button alert at a time and turns its answer into a button index for the
 * caller. The platform answers with a label, which OnLabel maps to an index, while a JSON message
 * brings the index itself. Both ways end in ClickedButtonAtIndex, which clears the stored callback
 * and then calls it.
 */
#include "services/QWAlerts.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/platform/NativeAlerts.h"

namespace rootmire {

namespace {

using engine::platform::NativeAlerts;

// The member's text form: a number or a numeric text.
std::optional<int> IndexOf(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    const auto number = value.get<long long>();
    // The range is checked before the cast, which would otherwise change a number too large for
    // int.
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_string()) return engine::text::ParseInt(value.get<std::string>());
  return std::nullopt;
}

}  // namespace

QWAlerts::QWAlerts() {
  Bind("clickedButtonAtIndex", &QWAlerts::clickedButtonAtIndex);
}

void QWAlerts::Subscribe() {
  // The handlers are added once; a second set would deliver each answer twice.
  if (_subscribed) return;
  _subscribed = true;
  NativeAlerts::onButtonClicked.Subscribe([](const std::string& label) { OnLabel(&label); });
  NativeAlerts::onCancelled.Subscribe([] { OnLabel(nullptr); });
}

// The mapping is cleared before it runs, so that an answer may open the next alert.
void QWAlerts::OnLabel(const std::string* label) {
  // A label that comes when no alert is waiting is dropped.
  if (!_clickCallback) return;
  const auto mapping = std::exchange(_clickCallback, nullptr);
  mapping(label);
}

QWAlerts::SHOW_ERROR QWAlerts::Show(const std::string& title, const std::string& text,
                                    const std::array<std::string, 2>& buttons,
                                    std::function<void(int)> callback) {
  if (!callback) return SHOW_ERROR::NO_CALLBACK;
  if (pending()) return SHOW_ERROR::PREVIOUS_PROCESSING;
  Subscribe();
  // Both callbacks are in place before the alert is shown, so even an immediate answer finds them.
  clickedButtonAtIndexCallback = std::move(callback);
  // The labels are copied, as the caller's array may be gone when the answer comes.
  _clickCallback = [buttons](const std::string* label) {
    // The second label gives 1; the first, a cancel or an unknown label gives 0.
    const auto found = label ? std::find(buttons.begin(), buttons.end(), *label) : buttons.end();
    ClickedButtonAtIndex(found == buttons.end() ? 0 : static_cast<int>(found - buttons.begin()), "");
  };
  NativeAlerts::Get().ShowAlert(title, text, buttons[1], buttons[0]);
  return SHOW_ERROR::OK;
}

QWAlerts::SHOW_ERROR QWAlerts::ShowPrompt(const std::string& /*title*/, const std::string& /*text*/,
                                          const std::string& /*button*/,
                                          const std::function<void(const std::string&)>& callback) {
  if (!callback) return SHOW_ERROR::NO_CALLBACK;
  if (pending()) return SHOW_ERROR::PREVIOUS_PROCESSING;
  // No prompt is shown and the callback is not kept, so the caller learns the outcome from this
  // result alone.
  return SHOW_ERROR::NOT_IPHONE;
}

void QWAlerts::ClickedButtonAtIndex(int buttonIndex, const std::string& input) {
  if (!pending()) {
    engine::LogWarning("QWAlerts: an answer with no alert waiting: " + std::to_string(buttonIndex));
    return;
  }
  if (clickedButtonAtIndexCallback) {
    // Emptied before the call, so the callback can show the next alert.
    const auto callback = std::exchange(clickedButtonAtIndexCallback, nullptr);
    _clickCallback = nullptr;  // a message answer leaves no label mapping behind
    callback(buttonIndex);
  }
  if (inputCallback) std::exchange(inputCallback, nullptr)(input);
}

void QWAlerts::clickedButtonAtIndex(const std::string& json) {
  // With exceptions switched off, broken JSON gives a discarded value, which fails the is_object
  // test below.
  const nlohmann::json message = nlohmann::json::parse(json, nullptr, false);
  const bool complete = message.is_object() && message.contains("buttonIndex") && message.contains("input") &&
                        message["input"].is_string();
  // The index may be 1 or "1"; a fraction such as 1.5 is refused, and the alert goes on waiting.
  const std::optional<int> index = complete ? IndexOf(message["buttonIndex"]) : std::nullopt;
  if (!index) {
    engine::LogError("QWAlerts: unreadable answer: " + engine::QuoteForLog(json));
    return;
  }
  ClickedButtonAtIndex(*index, message["input"].get<std::string>());
}

}  // namespace rootmire
