#pragma once

#include <array>
#include <memory>

#include "data/CONST.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "plants/BasePlant.h"

namespace engine {
class Mesh;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace rootmire {

class Node;

// The pumpkin's two jump sounds.
enum class PUMPKIN_SOUND : int { JUMP_START = 0, JUMP_END = 1 };

// The pumpkin fires nothing: the player drags to pick a cell on a shelf, and on release it jumps
// there on an arc, waits on the cell until an enemy comes near or its patience runs out, bursts
// with a splash and is back home regrowing (the reload). At the top level every third burst is a
// stronger super blast. It replaces most of the phase machine:
// IDLE (home, can aim) - AIM_START (crouching) - AIM_LOOP (the jump) - ATTACK (landing) -
// ATTACK_LOOP (waiting, at most 8 plays) - ATTACK_END (bursting) - the reload at home.
class Pumpkin : public BasePlant {
 public:
  // Set in the template: the marker on the chosen cell, the body and its two looks, the sounds.
  engine::Ref<engine::Renderer> arrow;
  engine::Ref<engine::SkinnedMeshRenderer> smr;
  std::array<std::shared_ptr<engine::Mesh>, 2> meshes;  // [0] normal, [1] super
  std::shared_ptr<engine::AudioClip> jumpStart;
  std::shared_ptr<engine::AudioClip> jumpEnd;

  PLANT_TYPE type() const override { return PLANT_TYPE::PUMPKIN; }
  void AfterUpgrade() override;
  // Against the home slot once it is known, so that a pressed home selects the pumpkin while it
  // is away; in VICTORY too.
  bool HitTest(engine::Vector2 position) const override;
  // Picks the shelf cell nearest to position (columns 2 to 11) as the target; only at home.
  void Aim(engine::Vector2 position) override;
  // The jump, when a target is chosen, for its price; the marker goes in any case.
  void Shot() override;
  // A stomp drops the target instead of jumping.
  void Shot(bool quake) override;
  // Not while it jumps, waits or bursts.
  void StartReload() override;
  void Victory() override;
  // The body's look: super or normal.
  void SetSuperMaterial(bool isSuper);
  // jumpStart or jumpEnd.
  void PlaySound(PUMPKIN_SOUND sound);

  engine::Vector3 startPosition() const { return _startPosition; }
  engine::Vector3 targetPosition() const { return _targetPosition; }
  const std::shared_ptr<Node>& node() const { return _node; }
  int visibleCount() const { return _visibleCount; }
  int ammoNumber() const { return _ammoNumber; }
  bool isSuper() const { return _isSuper; }

 protected:
  using BasePlant::PlaySound;
  void Init() override;
  BaseAmmo* MakeShot() override { return nullptr; }
  void UpdatePhase() override;
  void NextPhase(bool blend) override;

 private:
  bool HomeRecorded() const { return !(_startPosition == engine::Vector3::zero()); }
  bool HasTarget() const { return !(_targetPosition == engine::Vector3::zero()); }
  void Place();
  void WaitForEnemy();
  void Burst();
  void ShowArrow(bool shown) const;

  int _visibleCount = CONST::PUMPKIN_VISIBLE_COUNT;
  engine::Vector3 _startPosition;
  engine::Vector3 _targetPosition;
  std::shared_ptr<Node> _node;
  int _ammoNumber = 1;
  bool _isSuper = false;
};

}  // namespace rootmire
