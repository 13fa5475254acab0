#pragma once

#include <array>
#include <span>

#include "data/BOSS_TYPE.h"
#include "data/LANGUAGE.h"
#include "enemies/BaseEnemy.h"
#include "engine/Math.h"

namespace rootmire {

// Base of the bosses that stand at the right end of row 4 and take the player's shots for the
// whole level: the captain, the king, the vampire, the cannon boss and the caged captives. Its
// health comes from the level or the default table, the frog never eats it, it ignores the
// retreat order of an early win, and the hit that empties its health ends the level: the
// progress bar is set, the timeline stops with every other enemy retreating, the kind's Death
// runs and the comic word SMASHED is shown. The kinds add their phase machines and reactions.
class DefaultBoss : public BaseEnemy {
 public:
  // Where every standing boss stands: the bottom of row 4 at column 10.75.
  static constexpr float COLUMN = 10.75f;
  static constexpr float ROW = 4;
  static constexpr float DEPTH = 0.6f;
  // The kinds whose looks lie side by side in u step a quarter of their texture at a time.
  static constexpr float LOOK_STEP = 0.25f;
  // The pumpkin lands on the boss at this cell.
  static constexpr int PUMPKIN_COLUMN = 11;
  static constexpr int PUMPKIN_ROW = 4;

  // True while the boss has health and node is its cell.
  bool PumpkinCollide(const Node* node) override;
  // A boss is neither scored nor sent away by an early win.
  void StartRetire() override {}
  // Damage (burn off), and on the killing hit the end of the level.
  void ApplyDamage(float value, bool burn = false) override;
  bool CanEat() override { return false; }

  // Damage from an enemy that reached the boss.
  virtual void ApplyDamageBoss(float value) { ApplyDamage(value, false); }
  // A thought bubble over the boss, for the kinds that have bubbles.
  virtual void HaveProblem();

  // How many bubbles the captain and the cannon boss pick from: one more in English.
  static int LanguageBubbleCount(LANGUAGE language);

 protected:
  // The boss's set-up on its first frame: health, its spot and its scale.
  virtual void Place();
  // The end of the boss once its health is gone; the base wins the level at once.
  virtual void Death();
  // How many thought bubbles the kind picks from; 0 shows none.
  virtual int BubbleCount() const { return 0; }
  // The captain's and the cannon boss's count in the run's language.
  static int LanguageBubbleCount();
  // Whether the killing hit shows SMASHED.
  virtual bool ShowsSmashed() const { return true; }

  // From (x - 0.5 R, y) to (x + 0.4 R, y + 1.6 R).
  Gemtrix::Box _GetCollider() override;
  // A box from (x + left R, y + bottom R) to (x + right R, y + top R) around the boss's feet.
  Gemtrix::Box BoxInRadii(float left, float bottom, float right, float top) const;

  void Start() override { Place(); }

  // animLength from the clip player, one entry per name of animName(); a clip it lacks takes
  // missingLength.
  void ReadClipLengths(float missingLength = 0);
  // Moves stage one step when the health share has fallen strictly below the next threshold;
  // true when it moved. One hit moves a stage counter by one step at most.
  bool NextStage(int& stage, std::span<const float> thresholds) const;
  // Gives smr a copy of its mesh whose texture coordinates are moved by shift: the stages' looks
  // lie side by side in the boss's texture. Vertices of the sub-mesh keptSubMesh keep theirs.
  void ShiftLook(engine::Vector2 shift, int keptSubMesh = -1);
  // The death or retreat: the clip the level's boss rules choose.
  static bool MustDie(BOSS_TYPE type);
  // The camera's shake at a boss's landing, crack or end.
  static void Shake();

  // The base's damage stage and its thresholds. The kinds keep stage counters and thresholds of
  // their own, so these drive nothing.
  int _dmg_ = 0;
  static constexpr std::array<float, 3> _percent_{0.75f, 0.5f, 0.25f};
};

}  // namespace rootmire
