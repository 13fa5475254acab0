#pragma once

#include "data/BOSS_TYPE.h"
#include "data/GameLevel.h"
#include "engine/Behaviour.h"
#include "engine/Reset.h"

namespace rootmire {

// The controller of the battle scene. It holds the number of the level to play across scene
// loads; its static queries answer neutral values while no battle runs.
class GameLogic : public engine::Behaviour {
 public:
  // The level number n = level + 30 x location; negative for the introductory level.
  static int levelLocationNumber() { return _levelLocationNumber; }
  static void SetLevelLocationNumber(int level, int location) {
    _levelLocationNumber = level + 30 * location;
  }
  // n mod 30 with the sign of n, and n / 30 truncated toward zero.
  static int levelNumber() { return _levelLocationNumber % 30; }
  static int locationNumber() { return _levelLocationNumber / 30; }

  // A controller exists.
  static bool inGame() { return _this != nullptr; }
  // The boss of the level in play; NONE without a controller.
  static BOSS_TYPE bossType() { return _this != nullptr ? _this->curentLevel.bossType : BOSS_TYPE::NONE; }

  // The parsed level in play.
  GameLevel curentLevel;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline int _levelLocationNumber = 0;
  static inline GameLogic* _this = nullptr;
  static inline const bool _reset = engine::OnReset([] {
    _levelLocationNumber = 0;
    _this = nullptr;
  });
};

}  // namespace rootmire
