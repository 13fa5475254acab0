#pragma once

#include <functional>

#include "data/TEXT_ID.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/WaitMenu.h"

namespace engine {
class ParticleEmitter;
}
namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace rootmire {

class ShopMenu;

// The battle's pause screen: the mission caption, the sound switch and the shop button with its
// badge, and resume, restart and exit to the map. The display pauses the level before it opens
// this screen over itself; resuming returns to the display and to play. Restart and exit ask
// first, with the warning that a life is lost once the level has taken one.
class PauseMenu : public BaseMenu {
 public:
  PauseMenu();

  // The lives box: two medals restore all lives.
  engine::Ref<WaitMenu> healthMenu;
  engine::Ref<WaitMenu> waitMenu;
  engine::Ref<ShopMenu> shopMenu;
  engine::Ref<engine::ui::Text> mission;
  engine::Ref<engine::ui::Toggle> toggleSoundButton;
  // Shown while the menu scene loads.
  engine::Ref<BaseMenu> loadingMenu;
  // The question before a restart or an exit.
  engine::Ref<WaitMenu> restartExitMenu;
  // The shop button's badge number; the badge is its parent object.
  engine::Ref<engine::ui::Text> shopCount;

  // The resume button, like the back key.
  void Resume();
  void ToggleSound(bool value);
  void OpenShop();
  // Asks, then restarts.
  void Restart();
  // Asks, then leaves for the map (the main menu after the first-run introduction).
  void OpenLevelSelect();
  // The back rule; when this screen may act the level returns to play first.
  void ClickBackButton() override;
  // The restart itself: with a life left the level starts again, otherwise the lives box.
  void _Restart();
  void OnChangeCoins(int coins);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The restart or exit question, over this screen; its text warns of the life when one is
  // taken, with the picture and left-aligned.
  void Ask(TEXT_ID caption, TEXT_ID text, TEXT_ID lifeText, std::function<void()> confirmed);

  engine::Event<int>::Token _coinsToken = 0;
};

// Stops a particle emitter while the battle is paused; it emits while the plants drop in and
// while no battle runs. Its sizes, life and random speed follow the screen's character size.
class PauseParticle : public engine::Behaviour {
 protected:
  // An object without an emitter loses this behaviour.
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleEmitter> _emitter;
};

// Slides its object in from the left each time it is shown: 1.38 units in 0.3 s.
class PauseSlide : public engine::Behaviour {
 public:
  static constexpr float SLIDE_TIME = 0.3f;
  static constexpr float SLIDE_SPEED = 4.6f;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float _time = 0;
};

}  // namespace rootmire
