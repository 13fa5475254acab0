/*
 * Connects the main menu's buttons to other menus, scene loads and services. Awake subscribes to
 * the native prompt's events; Start shows the current coins and social state, then follows their
 * changes. OnDestroy releases those subscriptions, because their handlers hold a plain pointer to
 * this menu. Screens open through OpenOver, which makes this menu the one to return to. A
 * promotion code takes an asynchronous path: EnterPromoCode shows the wait box and the prompt, and
 * either prompt event ends in ReedemError, which closes the box.
 */
#include "ui/start/MainMenu.h"

#include "battle/GameLogic.h"
#include "battle/GameScenes.h"
#include "data/LocalizedTexts.h"
#include "data/SoundMusic.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/platform/NativeAlerts.h"
#include "engine/platform/Network.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/Text.h"
#include "engine/uikit/Toggle.h"
#include "framework/MenuController.h"
#include "services/QWAlerts.h"
#include "services/Tovrek_Platform.h"
#include "services/VEX_ADV.h"
#include "ui/ExitMenu.h"
#include "ui/ShopBadge.h"
#include "ui/WaitMenu.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/shop/AchievementsMenu.h"
#include "ui/shop/ShopMenu.h"

namespace rootmire {

namespace {

using engine::platform::NativeAlerts;

constexpr const char* PROMO_TITLE = "Outgiving of goodies.";
constexpr const char* PROMO_MESSAGE = "Enter the password!";
constexpr const char* PROMO_HINT = "Look for the passwords in social networks.";
constexpr const char* PROMO_EMPTY = "Didn't you forget to enter something?";
// No promotion codes are given out in this edition, so every code is unknown.
constexpr const char* PROMO_UNKNOWN = "Invalid code.";

}  // namespace

MainMenu::MainMenu() {
  // These strings are the names the methods are called by, so renaming a method must leave its
  // string unchanged.
  Bind("Play", &MainMenu::Play);
  Bind("ToggleSound", &MainMenu::ToggleSound);
  Bind("OpenInfo", &MainMenu::OpenInfo);
  Bind("OpenSocial", &MainMenu::OpenSocial);
  Bind("OpenShop", &MainMenu::OpenShop);
  Bind("ExitPrompt", &MainMenu::ExitPrompt);
  Bind("FacebookLoginLogout", &MainMenu::FacebookLoginLogout);
  Bind("EnterPromoCode", &MainMenu::EnterPromoCode);
}

void MainMenu::Awake() {
  BaseMenu::Awake();
  if (exitButton) exitButton->SetActive(true);
  _promptTextToken = NativeAlerts::onPromptFinishedWithText.Subscribe(
      [this](const std::string& code) { PromptFinishedWithTextEvent(code); });
  _promptCancelToken = NativeAlerts::onPromptCancelled.Subscribe([this] { PromptCancelledEvent(); });
}

void MainMenu::Start() {
  // Set without notifying, so showing the stored setting does not count as the player switching
  // it.
  if (toggleSoundButton) toggleSoundButton->SetIsOnWithoutNotify(SoundMusic::isOnSound());
  // The event reports only later changes, so the present amount is shown by hand; the social state
  // below is treated the same way.
  OnChangeCoins(Upgrade::GetCoins());
  _coinsToken = Upgrade::onChangeCoins.Subscribe([this](int value) { OnChangeCoins(value); });
  RequestsServer* social = RequestsServer::Instance();
  if (social) {
    _stateToken =
        social->onChangeState.Subscribe([this](RequestsServer::STATE state) { OnFBChangeState(state); });
    OnFBChangeState(social->state());
  }
  if (socialIcons[0]) socialIcons[0]->SetActive(false);
  // Icon 0 is always hidden and one of the other two goes with it: icon 1 remains on
  // AndroidPlayMarket, icon 2 on other platforms.
  const std::size_t hidden = Tovrek_Platform::current == PLATFORM::AndroidPlayMarket ? 2 : 1;
  if (socialIcons[hidden]) socialIcons[hidden]->SetActive(false);
}

void MainMenu::OnDestroy() {
  Upgrade::onChangeCoins.Unsubscribe(_coinsToken);
  NativeAlerts::onPromptFinishedWithText.Unsubscribe(_promptTextToken);
  NativeAlerts::onPromptCancelled.Unsubscribe(_promptCancelToken);
  // The flag is tested first so that Instance() is not called while the application is shutting
  // down.
  if (!RequestsServer::applicationIsQuitting) {
    if (RequestsServer* social = RequestsServer::Instance()) social->onChangeState.Unsubscribe(_stateToken);
  }
}

void MainMenu::OnChangeCoins(int value) {
  ShopBadge::Show(shopCount, value);
}

void MainMenu::OnFBChangeState(RequestsServer::STATE state) {
  engine::Log("OnFBChangeState " + EnumName(state));
  const bool online = state == RequestsServer::STATE::ONLINE;
  if (avatar) {
    avatar->gameObject()->SetActive(online);
    // Start and the subscription both take the state from this instance, so it exists whenever
    // they report ONLINE.
    if (online) avatar->SetTexture(RequestsServer::Instance()->GetPlayerAvatar());
  }
  // Locked only while connecting, so a second press cannot toggle a login under way; offline and
  // online both leave it usable.
  if (fbButton) fbButton->SetInteractable(state != RequestsServer::STATE::CONNECTING);
}

void MainMenu::Play() {
  // Points on the first level also count as having seen the introduction, so a player with
  // progress but no stored flag goes to the map.
  if (engine::Prefs::GetInt(GameLogic::WAS_INTRO_KEY) == 1 || Tovrek_Progress::GetLevelPoints(0, 0) > 0) {
    VEX_ADV::ShowAdv(VEX_ADV::Adv_Type::Start);
    OpenOver(levelSelectMenu);
    return;
  }
  // The level is chosen before the load starts, so the new scene finds the introductory level
  // already set.
  GameLogic::SetLevelLocationNumber(GameLogic::INTRO_LEVEL, GameLogic::INTRO_LOCATION);
  if (loadingMenu) loadingMenu->Open();
  engine::SceneManager::LoadSceneAsync(GameScenes::Backdrop(GameScenes::INTRO_BACKDROP));
}

void MainMenu::ToggleSound(bool value) {
  // Writes the setting only when it differs, so a toggle event repeating the current value has no
  // effect.
  if (value != SoundMusic::isOnSound()) SoundMusic::SetIsOnSound(value);
}

void MainMenu::OpenOver(BaseMenu* menu) {
  if (menu) menu->OpenWithBack(this);
}

void MainMenu::OpenInfo() {
  OpenOver(infoMenu);
}

void MainMenu::OpenSocial() {
  OpenOver(achievementsMenu);
}

void MainMenu::OpenShop() {
  OpenOver(shopMenu);
}

void MainMenu::ExitPrompt() {
  OpenOver(exitMenu);
}

void MainMenu::ClickBackButton() {
  OpenOver(exitMenu);
}

void MainMenu::FacebookLoginLogout() {
  RequestsServer* social = RequestsServer::Instance();
  if (!social) return;
  // Only a login from the offline state needs the network. When online or connecting, Toggle is
  // called even without a connection.
  if (social->state() != RequestsServer::STATE::OFFLINE || engine::platform::Network::IsReachable()) {
    social->Toggle();
    return;
  }
  // The shop's box tells it; a menu scene without the shop uses the menu's own box.
  ShopMenu* shop = MenuController::GetMenu<ShopMenu>();
  // Falls back to this menu's box both when there is no shop and when the shop has no box
  // assigned.
  WaitMenu* box = shop && shop->waitMenu ? shop->waitMenu.get() : waitMenu.get();
  if (!box) return;
  // An open popup takes precedence, so the message is shown over what the player is looking at and
  // not over the menu beneath it.
  BaseMenu* over = BaseMenu::activePopupMenu() ? BaseMenu::activePopupMenu() : BaseMenu::activeMenu();
  box->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
            LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE), false, true, false, over, [](bool) {});
}

void MainMenu::EnterPromoCode() {
  // Opened before the prompt, so the box is already there for the answer's handler to close.
  if (waitMenu) {
    waitMenu->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_WAIT),
                   LocalizedTexts::GetValue(TEXT_ID::PROC_REQUEST), true, false, false, this, nullptr);
  }
  NativeAlerts::Get().ShowPrompt({.title = PROMO_TITLE,
                                  .message = PROMO_MESSAGE,
                                  .hint = PROMO_HINT,
                                  .text = "",
                                  .okLabel = "OK",
                                  .cancelLabel = "Cancel"});
}

void MainMenu::PromptFinishedWithTextEvent(const std::string& code) {
  // No code is looked up: an empty answer gets the reminder to type something, while "abc" or
  // other text gets the invalid-code message.
  ReedemError(code.empty() ? PROMO_EMPTY : PROMO_UNKNOWN);
}

void MainMenu::PromptCancelledEvent() {
  // Cancelling is reported like an empty answer, which also closes the wait box.
  ReedemError(PROMO_EMPTY);
}

void MainMenu::ReedemError(const std::string& error) {
  // The alert may be answered after this menu is gone, so the callback holds a Ref and tests it
  // instead of capturing this.
  const QWAlerts::SHOW_ERROR result =
      QWAlerts::Show(PROMO_TITLE, error, {"", "OK"}, [menu = engine::Ref<MainMenu>(this)](int) {
        if (menu) menu->HideWaitBox();
      });
  engine::Log("ReedemError " + EnumName(result));
  if (result != QWAlerts::SHOW_ERROR::OK) HideWaitBox();
}

// Both parameters are taken by value so that they live in the routine across its wait. The request
// must not be null; an empty callback is skipped.
engine::Routine MainMenu::WaitForRequest(std::shared_ptr<const engine::platform::WebRequest> request,
                                         std::function<void(const engine::platform::WebRequest&)> callback) {
  const engine::platform::WebRequest* pending = request.get();  // kept alive by the parameter
  co_await engine::WaitUntil{[pending] { return pending->isDone; }};
  if (callback) callback(*request);
}

void MainMenu::HideWaitBox() {
  if (waitMenu) waitMenu->SetActive(false);
}

}  // namespace rootmire
