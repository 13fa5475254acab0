/*
 * Runs the pause screen and two small behaviours for battle objects. Restart and exit both go
 * through Ask, which shows the question and runs the confirmed action only on yes. A restart needs
 * a life and otherwise turns to the lives box, while an exit hands over to BattleExit. Resuming
 * goes through ClickBackButton, the one place here that unpauses the level.
 */
#include "ui/battle/PauseMenu.h"

#include <algorithm>
#include <string>

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/SoundMusic.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "engine/uikit/Toggle.h"
#include "ui/ShopBadge.h"
#include "ui/battle/BattleExit.h"
#include "ui/map/LivesRefill.h"
#include "ui/shop/ShopMenu.h"

namespace rootmire {

PauseMenu::PauseMenu() {
  Bind("Resume", &PauseMenu::Resume);
  Bind("ToggleSound", &PauseMenu::ToggleSound);
  Bind("OpenShop", &PauseMenu::OpenShop);
  Bind("Restart", &PauseMenu::Restart);
  Bind("OpenLevelSelect", &PauseMenu::OpenLevelSelect);
}

void PauseMenu::Start() {
  BaseMenu::Start();
  // Set without notifying, because this only mirrors the stored setting and is not a player's
  // switch.
  if (toggleSoundButton) toggleSoundButton->SetIsOnWithoutNotify(SoundMusic::isOnSound());
  const int n = GameLogic::levelLocationNumber();
  // The introductory level has no number of its own.
  if (mission)
    mission->SetText(LocalizedTexts::FirstLine(TEXT_ID::WIN_LOSE_HEADER) +
                     (n < 0 ? "" : std::to_string(n + 1)));
  // The event reports later changes only, so the badge gets its first value by hand.
  OnChangeCoins(Upgrade::GetCoins());
  _coinsToken = Upgrade::onChangeCoins.Subscribe([this](int coins) { OnChangeCoins(coins); });
}

void PauseMenu::OnDestroy() {
  // The subscribed lambda holds a bare this, so it must be gone before the object is.
  Upgrade::onChangeCoins.Unsubscribe(_coinsToken);
  BaseMenu::OnDestroy();
}

void PauseMenu::OnChangeCoins(int coins) {
  ShopBadge::Show(shopCount.get(), coins);
}

void PauseMenu::Resume() {
  ClickBackButton();
}

void PauseMenu::ClickBackButton() {
  // Tested before unpausing, or a back press meant for a popup above would set the battle running
  // beneath it.
  if (!IsFrontMenu()) return;
  GameLogic::UnPause();
  BaseMenu::ClickBackButton();
}

void PauseMenu::ToggleSound(bool value) {
  if (value != SoundMusic::isOnSound()) SoundMusic::SetIsOnSound(value);
}

void PauseMenu::OpenShop() {
  if (shopMenu) shopMenu->OpenWithBack(this);
}

void PauseMenu::Ask(TEXT_ID caption, TEXT_ID text, TEXT_ID lifeText, std::function<void()> confirmed) {
  if (!restartExitMenu) return;
  // Read once, so that the picture, the text and the alignment agree.
  const bool lifeSpent = GameLogic::lifeSpent();
  if (restartExitMenu->description)
    restartExitMenu->description->SetAlignment(lifeSpent ? engine::TEXT_ANCHOR::MIDDLE_LEFT
                                                         : engine::TEXT_ANCHOR::MIDDLE_CENTER);
  restartExitMenu->Show(LocalizedTexts::GetValue(caption),
                        LocalizedTexts::GetValue(lifeSpent ? lifeText : text), lifeSpent, true, true, this,
                        [confirmed = std::move(confirmed)](bool yes) {
                          if (yes) confirmed();
                        });
}

void PauseMenu::Restart() {
  const engine::Ref<PauseMenu> self = this;
  Ask(TEXT_ID::POPUP_RESTART_HEADER, TEXT_ID::POPUP_RESTART, TEXT_ID::POPUP_RESTART_LIFE, [self] {
    if (self) self->_Restart();
  });
}

void PauseMenu::_Restart() {
  if (Upgrade::GetLifes() > 0) {
    if (GameLogic* logic = GameLogic::instance()) logic->PreStartLevel(false);
    // The override also unpauses the level, which the restart needs after PreStartLevel.
    ClickBackButton();
    return;
  }
  // After a refill the level restarts; a declined medal pack shows the lives box again.
  const engine::Ref<PauseMenu> self = this;
  // The answer is ignored because _Restart reads the lives again and decides by them.
  LivesRefill::Show(healthMenu.get(), this, [self](bool) {
    if (self) self->_Restart();
  });
}

void PauseMenu::OpenLevelSelect() {
  const engine::Ref<PauseMenu> self = this;
  Ask(TEXT_ID::POPUP_EXIT2MAIN_HEADER, TEXT_ID::POPUP_EXIT2MAIN, TEXT_ID::POPUP_EXIT2MAIN_LIFE, [self] {
    if (!self) return;
    // The level is not ended: a life already taken stays taken, none is taken otherwise.
    if (self->loadingMenu) self->loadingMenu->Open();
    BattleExit::ToMenus(BattleExit::MenuAfter(GameLogic::levelLocationNumber()));
  });
}

void PauseParticle::Awake() {
  _emitter = GetComponent<engine::ParticleEmitter>();
  if (!_emitter) {
    engine::Destroy(this);
    return;
  }
  const float scale = CONST::CHARACTER_SIZE_MULTIPLIER;
  _emitter->minSize *= scale;
  _emitter->maxSize *= scale;
  _emitter->minLifetime *= scale;
  _emitter->randomVelocity = _emitter->randomVelocity * scale;
}

void PauseParticle::Update() {
  if (_emitter) _emitter->SetEnabled(!GameLogic::isPause() || GameLogic::isStartingLevel());
}

void PauseSlide::OnEnable() {
  _time = SLIDE_TIME;
  // Places the object in the frame it appears, before it could be seen at rest. Time already
  // passes here: with a 0.02 s frame it starts at -4.6 x 0.28, about -1.29.
  Update();
}

void PauseSlide::Update() {
  _time = _time > 0 ? std::max(_time - engine::Time::deltaTime, 0.0f) : 0.0f;
  // Writes all three coordinates, so the object ends at its parent's origin whatever position it
  // had.
  transform()->SetLocalPosition({-SLIDE_SPEED * _time, 0, 0});
}

}  // namespace rootmire
