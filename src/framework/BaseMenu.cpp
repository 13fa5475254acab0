/*
 * Shows and hides menus, answers the back key and grows popups in. Open and OpenWithBack both end
 * in ShowOver, and SetActive keeps the shared slots in step with what is shown. For the back key,
 * Tick first asks IsBackKeyTarget, which reads a per-frame snapshot of the slots; ClickBackButton
 * then checks the live slots through IsFrontMenu. Init measures the screen from the first Awake
 * that finds a usable one.
 */
#include "framework/BaseMenu.h"

#include <string>
#include <utility>

#include "data/CONST.h"
#include "data/ScreenMetrics.h"
#include "data/Tovrek_Progress.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/platform/NativeAlerts.h"
#include "engine/platform/VideoAds.h"
#include "framework/MenuController.h"

namespace rootmire {

namespace {

// The scale-in runs _popupTime from 1 to 0 at this rate: a quarter of a second.
constexpr float POPUP_RATE = 4;
// The scale curve (1 - s^2) / 0.91 with s = 1.3 u - 1 overshoots to 1 / 0.91 at u = 1 / 1.3.
constexpr float POPUP_STRETCH = 1.3f;
// This is 1 - 0.3^2, the curve's value at u = 1, so the scale-in ends at exactly 1.
constexpr float POPUP_PEAK = 0.91f;

std::string VectorText(engine::Vector2 v) {
  std::string text = "(";
  text += engine::text::FormatFloat(v.x);
  text += ", ";
  text += engine::text::FormatFloat(v.y);
  text += ")";
  return text;
}

}  // namespace

BaseMenu::BaseMenu() {
  Bind("Open", &BaseMenu::Open);
  Bind("ClickBackButton", &BaseMenu::ClickBackButton);
  Bind("ClickButton", &BaseMenu::ClickButton);
}

void BaseMenu::Open() {
  if (!popup) CloseOpened();
  ShowOver();
}

void BaseMenu::OpenWithBack(BaseMenu* back) {
  _backMenu = back;
  ShowOver();
}

// Open's steps after the closing: the scale-in starts, the menu shows and clicks.
void BaseMenu::ShowOver() {
  _popupTime = popup ? 1.0f : 0.0f;
  // Set before the object is shown, so that a popup does not appear at full size first.
  SetPopupScale(popup ? 0.0f : 1.0f);
  SetActive(true);
  ClickButton();
}

BaseMenu* BaseMenu::TakeRuntimeBackMenu() {
  BaseMenu* back = _backMenu.get();
  _backMenu = nullptr;
  return back;
}

bool BaseMenu::IsFrontMenu() const {
  if (popup) return _activePopupMenu.get() == this;
  return !_activePopupMenu && _activeMenu.get() == this;
}

void BaseMenu::ClickBackButton() {
  if (!IsFrontMenu()) return;
  SetActive(false);
  if (_backMenu) {
    BaseMenu* back = _backMenu.get();
    // A run-time target takes precedence over backMenu and serves once; the next back action falls
    // to backMenu unless a new one is given.
    _backMenu = nullptr;
    back->SetActive(true);
  } else if (backMenu) {
    backMenu->SetActive(true);
  }
  ClickButton();
}

void BaseMenu::SetActive(bool value) {
  gameObject()->SetActive(value);
  engine::Ref<BaseMenu>& slot = popup ? _activePopupMenu : _activeMenu;
  if (value) {
    if (slot && slot.get() != this) {
      BaseMenu* previous = slot.get();
      // The slot is already empty while the previous menu hides; this menu takes it only
      // afterwards.
      slot = nullptr;
      previous->SetActive(false);
    }
    slot = this;
  } else if (slot.get() == this) {
    slot = nullptr;
  }
}

void BaseMenu::CloseOpened() {
  if (BaseMenu* screen = _activeMenu.get()) screen->SetActive(false);
  if (BaseMenu* shown = _activePopupMenu.get()) shown->SetActive(false);
}

void BaseMenu::ClickButton() {
  MenuController::Click();
}

bool BaseMenu::IsBackKeyTarget() const {
  // Example: a popup ticks first and closes itself. The live popup slot is now empty, but the
  // screen ticking later in the same frame still sees the popup in the snapshot, so one press does
  // not close both.
  if (_backKeyFrame != engine::Time::frameCount) {
    _backKeyFrame = engine::Time::frameCount;
    _backKeyScreen = _activeMenu;
    _backKeyPopup = _activePopupMenu;
  }
  if (popup) return _backKeyPopup.get() == this;
  return _backKeyScreen.get() == this && (!_backKeyPopup || AnswersBackKeyUnderPopup());
}

void BaseMenu::Tick() {
  // An alert or a video over the menus takes the back key itself.
  const bool backKey = engine::Input::GetKeyDown(engine::KeyCode::ESCAPE) &&
                       !engine::platform::NativeAlerts::HoldsBackKey() &&
                       !engine::platform::VideoAds::HoldsBackKey();
  if (backKey && IsBackKeyTarget()) {
    if (!popup && _backKeyPopup) {
      // The popup may not have ticked yet, and while it is open IsFrontMenu would refuse this
      // screen. LateUpdate makes the call instead.
      _backKeyLate = true;
    } else {
      ClickBackButton();
    }
  }
  if (_popupTime > 0) {
    _popupTime -= POPUP_RATE * engine::Time::deltaTime;
    // The last step usually passes 0, so the scale is set to 1 outright; a frame longer than a
    // quarter of a second goes there directly.
    if (_popupTime <= 0) {
      SetPopupScale(1);
    } else {
      // u is 1 - _popupTime. At u = 0, s is -1 and the scale 0; at u = 0.5, s is -0.35 and the
      // scale about 0.96.
      const float s = POPUP_STRETCH * (1 - _popupTime) - 1;
      SetPopupScale((1 - s * s) / POPUP_PEAK);
    }
  }
}

void BaseMenu::LateUpdate() {
  // The flag is cleared as it is read, so a press acts once.
  if (!std::exchange(_backKeyLate, false)) return;
  ClickBackButton();
}

void BaseMenu::SetPopupScale(float scale) {
  for (const engine::Ref<engine::Transform>& part : popupScale) {
    if (part) part->SetLocalScale({scale, scale, scale});
  }
}

void BaseMenu::Awake() {
  Init();
}

void BaseMenu::Init() {
  if (_inited) return;
  const auto metrics = ScreenMetrics::Compute(engine::Screen::width, engine::Screen::height);
  // _inited stays false here, so the Awake of a later menu tries again.
  if (!metrics) return;
  _inited = true;
  _dimentions = metrics->dimensions;
  engine::Log(VectorText(_dimentions));
  _ratio = metrics->ratio;
  _pixelSize = metrics->pixelSize;
  engine::Log("pixelSize " + engine::text::FormatFloat(_pixelSize));
  CONST::SetBoardMetrics(*metrics);
  Tovrek_Progress::Init();
}

}  // namespace rootmire
