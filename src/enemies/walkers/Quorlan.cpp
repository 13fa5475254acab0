#include "enemies/walkers/Quorlan.h"

#include <algorithm>
#include <vector>

#include "battle/ComicsText.h"
#include "battle/Node.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"

namespace rootmire {

namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

// The run covers a half cell in this share of the walking time.
constexpr float RUN_SHARE = 0.4f;

}  // namespace

void Quorlan::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::QUORLAN_HEALTH;
  const float halfCell = 1 / CONST::QUORLAN_MOVE_SPEED;
  SetMoveLength(ANIM::MOVE, halfCell);
  SetMoveLength(ANIM::MOVE_2, halfCell * RUN_SHARE);
}

void Quorlan::Unregister() {
  JumpEnemy::Unregister();
  if (_isEating) Tovrek_Progress::IncParam(ACHIEVEMENT::THRILLER);
}

Gemtrix::Box Quorlan::_GetCollider() {
  return BoxInRadii(-0.4f, 0, 0.2f, 1.4f);
}

float Quorlan::PlayAnim(int clip, float time, bool blend) {
  if (_spc && clip == static_cast<int>(ANIM::MOVE)) clip = static_cast<int>(ANIM::MOVE_2);
  return JumpEnemy::PlayAnim(clip, time, blend);
}

void Quorlan::ApplyDamage(float value, bool burn) {
  const bool wasRunning = _spc;
  const float before = _health;
  JumpEnemy::ApplyDamage(value, burn);
  if (wasRunning && Killed(before)) Tovrek_Progress::IncParam(ACHIEVEMENT::FAST_QUORLAN);
}

void Quorlan::StartMoveToCell(std::shared_ptr<Node> node) {
  if (_spc) {
    // Its bed's lane, or the other bed's when that one leads nowhere from here; a Quorlan aims at
    // a bed, 0 or 1.
    const auto& lanes = _currentNode->shelfNodes;
    const auto bed = static_cast<std::size_t>(_target);
    const std::vector<std::shared_ptr<Node>>& list = lanes[bed].empty() ? lanes[1 - bed] : lanes[bed];
    const auto own = std::find_if(list.begin(), list.end(), [this](const std::shared_ptr<Node>& candidate) {
      return candidate->shelf == _currentNode->shelf;
    });
    if (own != list.end()) {
      _nextNode = *own;
      SetPhase(PHASE::MOVE_TO_CELL, ANIM::MOVE, _time);
      return;
    }
  }
  JumpEnemy::StartMoveToCell(std::move(node));
}

bool Quorlan::StartSpecial() {
  if (_spc || _health >= _healthMax * CONST::QUORLAN_HEALTH_SPECIAL) return false;
  _spc = true;
  SetPhase(PHASE::SPECIAL_START, ANIM::SPECIAL_START, _time);
  PlaySound(specSound);
  return true;
}

void Quorlan::StartSpecialEnd() {
  // Straight on to the arrival step, without the special's end clip.
  _phase = PHASE::SPECIAL_END;
  NextPhase(false);
  const engine::Vector2 centre = _collider.center();
  ComicsText::Appearance({centre.x, centre.y + CONST::CELL_RADIUS}, COMICS_TEXT::FLASH);
}

}  // namespace rootmire
