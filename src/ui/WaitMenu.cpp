/*
 * Fills in and opens the popup, and passes the player's answer to the callback kept from the last
 * Show. Confirm and ClickBackButton both apply the base menu's back rule before answering, so the
 * callback runs after it and may open another box.
 */
#include "ui/WaitMenu.h"

#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"

namespace rootmire {

namespace {

bool Shown(const engine::GameObject* object) {
  return object && object->activeSelf();
}

void ShowIf(engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

WaitMenu::WaitMenu() {
  popup = true;
  Bind("Confirm", &WaitMenu::Confirm);
}

void WaitMenu::Show(const std::string& captionText, const std::string& descriptionText, bool showCamoline,
                    bool showOk, bool showNo, BaseMenu* back, Callback callback) {
  if (caption) caption->SetText(captionText);
  if (description) description->SetText(descriptionText);
  if (camoline) camoline->gameObject()->SetActive(showCamoline);
  if (okButton) okButton->gameObject()->SetActive(showOk);
  OpenWithBack(back);
  _callback = std::move(callback);
  ShowIf(noButton[0], showNo);
  ShowIf(noButton[1], !showNo);
}

void WaitMenu::ClickBackButton() {
  // A progress box shows neither button, which is how it is told apart here.
  const bool dismissable = Shown(noButton[0]) || (okButton && Shown(okButton->gameObject()));
  if (!dismissable) return;
  BaseMenu::ClickBackButton();
  Answer(false);
}

void WaitMenu::ShowNotice(const std::string& captionText, const std::string& descriptionText) {
  // The callback holds a reference and tests it, in case the box is gone when the answer comes.
  const engine::Ref<WaitMenu> shown = this;
  Show(captionText, descriptionText, false, true, false, nullptr, [shown](bool) {
    if (shown) shown->SetActive(false);
  });
}

void WaitMenu::Confirm() {
  BaseMenu::ClickBackButton();
  Answer(true);
}

// A copy runs, so that the callback may show the box again with a new one.
void WaitMenu::Answer(bool value) const {
  // An empty callback is skipped.
  if (const Callback callback = _callback) callback(value);
}

}  // namespace rootmire
