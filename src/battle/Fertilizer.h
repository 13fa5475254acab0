#pragma once

#include "data/CONST.h"
#include "engine/Behaviour.h"
#include "engine/LiveList.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class Transform;
}

namespace rootmire {

// One of the two fertilizer beds the player defends; its static members act on the pair.
// Bed 0 is the upper bed (row 4), bed 1 the lower (row 6); enemies name their target by this
// index. A bed holds 0 to 3 points, shown as a frame of its texture strip; restores bring points
// back one per second, with an indicator that falls onto the bed.
class Fertilizer : public engine::Behaviour {
 public:
  // Where enemies strike a bed: the cell of column 2 and row 4 (the upper bed) or 6 (the lower).
  static constexpr int BED_COLUMN = 2;
  static constexpr int BedRow(int bed) { return UPPER_BED_ROW + ROWS_BETWEEN_BEDS * bed; }

  // The restore indicator; set on the template.
  engine::Ref<engine::Transform> bonus;

  // The beds in creation order.
  static const engine::LiveList<Fertilizer>& all() { return _all; }

  // Creates the level's two beds from the registry's template under parent, in their places;
  // false, with a log line, without a template.
  static bool CreatePair(engine::Transform* parent);

  // Effective health: a pending restore target counts as points already.
  int GetHealth() const { return _restoreTo > _health ? _restoreTo : _health; }
  // A hit of value points (Algorithms of the beds): a bed without points only lowers its target.
  void ApplyDamage(int value);
  // Shows the current points: the strip frame, and no bed at all at 0.
  void SetHealth();
  // Above 0 while a restore step runs.
  float restoreTime() const { return _time; }

  // The level goes on and bed has effective health; false for a bed that does not exist.
  static bool CanAttack(int bed);
  // One point off bed when it can be attacked.
  static bool MakeDamage(int bed);
  // The sum of both beds' effective health, 0..CONST::ALL_BED_POINTS; 0 without beds.
  static int GetCount();
  // A bed has 2 points or fewer and no restore step running.
  static bool CanRestore();
  static int GetDeathFertilizerCount() { return _deathFertilizerCount; }
  // Per-level counters, at level start.
  static void Init();
  // Promises each bed one more point (two when the other bed is full), capped at 3, and starts the
  // steps; answers the points that will come back.
  static int RestoreHealth();
  // Both beds to full.
  static int RestoreAllHealth();
  // The level is lost when no bed has points or a restore step running.
  static void CheckForGameOver();

 protected:
  void Awake() override;
  void Start() override;
  // Restores run while the game is paused or ended too.
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr int UPPER_BED_ROW = 4;
  static constexpr int ROWS_BETWEEN_BEDS = 2;

  // Starts a restore step when none runs and a point is missing.
  void _RestoreHealth();
  void FinishRestoreStep();
  void PlaceIndicator() const;
  static int PromiseRestore(bool toFull);

  int _health = CONST::FERTILIZER_HEALTH;
  int _restoreTo = CONST::FERTILIZER_HEALTH;  // the pending restore target
  float _time = 0;                            // the running restore step's clock, 1 s per point
  [[maybe_unused]] int _healthMax = CONST::FERTILIZER_HEALTH;  // a full bed's points; nothing reads it
  engine::LiveList<Fertilizer>::Entry _registered;

  static inline engine::LiveList<Fertilizer> _all;
  static inline int _deathFertilizerCount = 0;  // hits taken this level while the bed had points
  static inline const bool _reset = engine::OnReset([] {
    _all.Clear();
    _deathFertilizerCount = 0;
  });
};

}  // namespace rootmire
