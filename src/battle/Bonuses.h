#pragma once

#include <optional>

#include "data/BONUS_TYPE.h"
#include "data/BonusChanses.h"
#include "engine/Behaviour.h"
#include "engine/Reset.h"

namespace rootmire {

// The battle's bonus dropper. During a level it sends parachutes down at random intervals, each
// with a bonus box or, by the level's chances, a bomb; it draws what a burst box releases and
// keeps the counters that limit coins and drops. It also holds the reload bonus's ten-second
// window, in which the plants skip their reload loops, and the armed earthquake. Its object is
// the parent of every parachute and of the pickups the boxes release.
class Bonuses : public engine::Behaviour {
 public:
  // Parachutes dropped, and gold and silver coin pickups drawn, this level.
  static inline int count = 0;
  static inline int goldCount = 0;
  static inline int silverCount = 0;
  // An earthquake pickup was taken and the earthquake is not yet used.
  static inline bool canShake = false;

  static Bonuses* instance() { return _this; }

  // Prepares the dropper for a level: the previous run's drops go and the first parachute is
  // due the level's longest interval in. Logs "Bonuses NULL!" without a dropper.
  static void StartLevel();
  // A copy of the level's chances adjusted to the battle (no health while the beds are full,
  // twice the chance while they are low, no coins past their quota, no second earthquake) and
  // normalised.
  static BonusChanses GetChanses();
  // Draws what a pickup is and counts the coins; silver, uncounted, when nothing can be drawn.
  static BONUS_TYPE GetBonusType();
  // The type a draw r picks: the first, from RELOAD on, whose running sum of chances r does not
  // exceed; none when r exceeds them all.
  static std::optional<BONUS_TYPE> PickBonusType(float r, const BonusChanses& chances);
  // The end of a level with a drop quota, asked whenever a pickup or an air drop goes: once every
  // parachute has come and the last pickup and air drop are gone, the level is won.
  static void CheckDropQuotaEnd();
  // Starts the reload bonus's window; needs the dropper.
  static void Reload();
  // The reload bonus's window runs; false without a dropper.
  static bool isReload() { return _this && _this->_reloatTime > 0; }

  float aeroBonusTime() const { return _aeroBonusTime; }

 protected:
  void Awake() override;
  // The drops and the window count down while the battle runs, not while it is paused or has
  // ended, and stop for the level once its drop quota is met.
  void Update() override;
  void OnDestroy() override;

 private:
  void DropParachute();

  float _aeroBonusTime = 0;  // until the next parachute
  float _reloatTime = 0;     // left of the reload bonus

  static inline Bonuses* _this = nullptr;
  static inline const bool _reset = engine::OnReset([] {
    _this = nullptr;
    count = 0;
    goldCount = 0;
    silverCount = 0;
    canShake = false;
  });
};

}  // namespace rootmire
