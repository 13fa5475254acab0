#pragma once

#include "engine/Behaviour.h"
#include "engine/Reset.h"

namespace rootmire {

// The battle's bonus dropper, as far as the plants need it: the armed earthquake and the reload
// bonus's ten-second window, in which the plants skip their reload loops. The parachutes it
// times and the pickups it draws come with the bonus pickups; until then only a taken bonus
// (GameLogic, tests) arms either.
class Bonuses : public engine::Behaviour {
 public:
  // An earthquake pickup was taken and the earthquake is not yet used.
  static inline bool canShake = false;

  static Bonuses* instance() { return _this; }

  // Prepares the dropper for a level; logs "Bonuses NULL!" without one.
  static void StartLevel();
  // Starts the reload bonus's window; needs the dropper.
  static void Reload();
  // The reload bonus's window runs; false without a dropper.
  static bool isReload() { return _this && _this->_reloatTime > 0; }

 protected:
  void Awake() override;
  // The window counts down while the battle runs, not while it is paused or has ended.
  void Update() override;
  void OnDestroy() override;

 private:
  float _reloatTime = 0;

  static inline Bonuses* _this = nullptr;
  static inline const bool _reset = engine::OnReset([] {
    _this = nullptr;
    canShake = false;
  });
};

}  // namespace rootmire
