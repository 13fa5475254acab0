#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "data/StringExt.h"
#include "enemies/JumpEnemy.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace rootmire {

// What a crate carrot carries home.
enum class CARROT_BOX_TYPE : int { NO = -1, COINS = 0, GADGET = 1 };

// clang-format off
inline constexpr EnumEntry<CARROT_BOX_TYPE> CARROT_BOX_TYPE_NAMES[] = {
    {CARROT_BOX_TYPE::NO, "NO"}, {CARROT_BOX_TYPE::COINS, "COINS"}, {CARROT_BOX_TYPE::GADGET, "GADGET"},
};
// clang-format on

constexpr std::span<const EnumEntry<CARROT_BOX_TYPE>> EnumTable(CARROT_BOX_TYPE) {
  return CARROT_BOX_TYPE_NAMES;
}

// The crate carrot the crate bomber drops: a friendly walker that walks right to the right end
// node, turns there with its crate and carries it to the left edge, where the crate pays silver
// coins or raises one plant's gadget level. Its goal index k (0, 1, 2) is the plant of that row.
// Killed, it costs points and loses its crate.
class CarrotBox : public JumpEnemy {
 public:
  static constexpr int GOAL_COUNT = 3;
  static constexpr int MAX_GADGET_LEVEL = 3;

  // The gadget levels carried home this level, by goal index.
  static const std::array<int, GOAL_COUNT>& gadgetLevels() { return _gadgetLevels; }
  // A level is prepared: every gadget level back to 0.
  static void Reset();
  // The plant slot a goal serves: the plant of the goal's row.
  static int PlantSlot(int goal);

  std::string_view GetType() const override { return EnemyClass::CARROT_BOX; }
  bool PumpkinCollide(const Node* node) override;
  // Always the fall; a crate it carries bursts.
  void StartDeath(bool burn) override;
  // The turn at the right end node, in place of an attack: it takes the gadget its crate brings
  // and sets off home.
  void StartAttack() override;
  // Ignored: the crate goes on home after an early win.
  void StartRetire() override;
  // Carrying home, it walks and jumps with the carrying clips.
  float PlayAnim(int clip, float time, bool blend = false) override;
  using JumpEnemy::PlayAnim;
  void ChangeState() override;
  bool CanEat() override { return false; }
  bool CanAttack() override;

  // The crate's reward, as its carrier steps off the left edge.
  void Reach();
  bool carrying() const { return !_back; }

  // Set by the crate bomber right after the drop.
  CARROT_BOX_TYPE boxType = CARROT_BOX_TYPE::NO;
  // Set by the template: the crate's glow for gadget levels 1, 2 and 3, and the crate's face.
  std::vector<engine::Ref<engine::GameObject>> glows;
  engine::Ref<engine::MeshRenderer> box;

 protected:
  void Init() override;
  Gemtrix::Box _GetCollider() override;
  void ReachLeftEdge() override;

 private:
  // Picks the goal whose plant lags behind (or any, when all are level) and answers the gadget
  // level the crate brings; a crate for plants that are all at the top turns into coins (0).
  int ChooseGadget();
  void HideGlows();

  static inline std::array<int, GOAL_COUNT> _gadgetLevels{};
  static inline const bool _reset = engine::OnReset([] { _gadgetLevels.fill(0); });
};

}  // namespace rootmire
