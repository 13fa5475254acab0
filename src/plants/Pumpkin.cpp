/*
 * Runs a plant that is its own projectile: Aim picks a shelf cell, Shot pays and starts the jump,
 * and UpdatePhase carries it through landing, waiting and bursting until BasePlant takes over for
 * the reload. _phase and _time drive everything, and Place derives the position from them every
 * update. A zero _startPosition or _targetPosition means that no home or no target is known. Burst
 * settles the points and decides a whole round ahead whether the next blast is super.
 */
#include "plants/Pumpkin.h"

#include <vector>

#include "battle/Boom.h"
#include "battle/ComicsText.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = PLANT_PHASE;

constexpr int FIRST_COLUMN = 2, LAST_COLUMN = 11;  // the cells it can jump to
constexpr float NO_BEST = 2147483648.0f;           // 2^31: any cell is nearer
constexpr float TARGET_SINK = 0.15f;               // below the cell's centre, in CELL_SIZE.y
constexpr float JUMP_PLAYS_PER_R = 2;              // plays of the jump clip per R of distance
constexpr float JUMP_HEIGHT = 10;                  // x CELL_SIZE.y x s (1 - s) x the jump's length
constexpr float FLIGHT_DEPTH = -7;                 // in front of the board while away
constexpr float RELOAD_LOOP_STRETCH = 1.5f;
constexpr float BLEND_SHARE = 0.125f;
constexpr float RELOAD_BUBBLE_TIME = 2.5f;
constexpr int EXPLOSION = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);
constexpr int SUPER_LEVEL = 2;
constexpr int RED_PUMPKIN_KILLS = 4;

}  // namespace

void Pumpkin::Init() {
  param = PlantParameter(0, CONST::PUMPKIN_CHARGE_COUNT, 1, 0, 0);
  for (int i = 0; i < PlantParameter::PHASE_COUNT; ++i) {
    const auto phase = static_cast<PHASE>(i);
    engine::AnimationState* clip = ClipState(phase);
    if (!clip) continue;
    float& length = param.phaseLength[static_cast<std::size_t>(i)];
    length = clip->length;
    // The regrowing clip is slowed to match its longer phase: a clip of 2 s at speed 1 lasts 3 s
    // at speed 2/3.
    if (phase == PHASE::RELOAD_LOOP) {
      length *= RELOAD_LOOP_STRETCH;
      clip->speed /= RELOAD_LOOP_STRETCH;
    }
  }
  _ammoCount = 1;
  // This first step starts the idle clip.
  NextPhase(false);
  AfterUpgrade();
}

void Pumpkin::AfterUpgrade() {
  BasePlant::AfterUpgrade();
  // A super burst that was due still comes; only the look goes.
  if (_upgradeValue < SUPER_LEVEL) SetSuperMaterial(false);
}

void Pumpkin::SetSuperMaterial(bool isSuper) {
  // A missing mesh leaves the current look in place.
  if (smr && meshes[isSuper ? 1 : 0]) smr->sharedMesh = meshes[isSuper ? 1 : 0];
}

bool Pumpkin::HitTest(Vector2 position) const {
  const Vector3 from = HomeRecorded() ? _startPosition : transform()->position();
  return _hitRect.Contains(position - Vector2{from.x, from.y});
}

void Pumpkin::Aim(Vector2 position) {
  if (_phase != PHASE::IDLE) return;
  _targetPosition = {position.x, position.y, 0};
  float best = NO_BEST;
  int column = 0;
  std::shared_ptr<Shelf> shelf;
  for (const std::shared_ptr<Shelf>& candidate : Shelf::all()) {
    // The shelf's columns are clipped to the reachable ones: x = 0 with width 5 covers 0 to 4, of
    // which 2 to 4 are tried.
    for (int i = std::max(candidate->x, FIRST_COLUMN);
         i <= std::min(candidate->x + candidate->width - 1, LAST_COLUMN); ++i) {
      // Distance is measured to a point half a row off the cell's centre, while the marker and the
      // landing use the centre's row.
      const Vector3 bottom =
          PathClass::XYToCellCenter(static_cast<float>(i), static_cast<float>(candidate->y) + 0.5f);
      const float distance = (position - Vector2{bottom.x, bottom.y}).SqrMagnitude();
      // Squared distances order the cells just as real ones do. On a tie the cell found first
      // stays.
      if (distance < best) {
        best = distance;
        column = i;
        shelf = candidate;
      }
    }
  }
  // No reachable cell: the zero target makes HasTarget false, so a release does not jump.
  if (!shelf) {
    _targetPosition = Vector3::zero();
    ShowArrow(false);
    return;
  }
  _node = std::make_shared<Node>(column, shelf->y, shelf);
  const float x = PathClass::XToCellCenterX(static_cast<float>(column));
  const float y = PathClass::YToCellCenterY(static_cast<float>(shelf->y));
  if (arrow) arrow->transform()->SetPosition({x, y, 0});
  ShowArrow(true);
  // Home is recorded once, at the first successful aim, while the pumpkin still stands there;
  // Place, HitTest and Victory rely on it afterwards.
  if (!HomeRecorded()) _startPosition = transform()->position();
  // Keeping the home's z means the jump distance is measured in the board's plane only.
  _targetPosition = {x, y - TARGET_SINK * CONST::CELL_SIZE.y, _startPosition.z};
}

void Pumpkin::Shot() {
  if (_phase == PHASE::IDLE && HasTarget()) {
    _time = 0;
    // Two plays of the jump clip per R of distance.
    engine::AnimationState* jump = ClipState(PHASE::AIM_LOOP);
    const float clip = jump ? jump->length : 0;
    float& length = param.phaseLength[static_cast<std::size_t>(PHASE::AIM_LOOP)];
    // The flight time grows with distance: a clip of 0.5 s over 3 R gives 2 x 0.5 x 3 = 3 s.
    length = JUMP_PLAYS_PER_R * clip * (_targetPosition - _startPosition).Magnitude() / CONST::CELL_RADIUS;
    // The clip is slowed to play once over the whole flight, 0.5 / 3 in that example. A zero
    // length, from a missing clip or no distance, must not be divided by.
    if (jump && length > 0) jump->speed = clip / length;
    NextPhase(true);
    GameLogic::AddPoints(-CONST::PUMPKIN_SHOT_AMMO_POINTS, "PUMPKIN SHOT");
  }
  ShowArrow(false);
  if ((_phase == PHASE::RELOAD_START || _phase == PHASE::RELOAD_LOOP) && _canBuble)
    ShowBuble(RELOAD_BUBBLE_TIME);
}

void Pumpkin::Shot(bool quake) {
  if (quake) {
    ShowArrow(false);
    return;
  }
  BasePlant::Shot(quake);
}

void Pumpkin::StartReload() {
  // Once the jump has begun it has been paid for, and the round runs on to its burst.
  if (_phase >= PHASE::AIM_START && _phase <= PHASE::ATTACK_END) return;
  _phase = PHASE::RELOAD_START;
  _time = 0;
  PlayPhaseClip(_phase, false);
}

void Pumpkin::Victory() {
  // It may be away on a cell when the level is won, even in the middle of its own Burst.
  if (HomeRecorded()) transform()->SetPosition(_startPosition);
  BasePlant::Victory();
}

// ---- the phase machine ----

void Pumpkin::UpdatePhase() {
  _time += engine::Time::deltaTime;
  const float length = param.Length(_phase);
  if (_time >= length) {
    // The overshoot carries into the next phase, so the timing does not drift with the frame rate.
    _time -= length;
    if (_phase == PHASE::ATTACK_LOOP) {
      // The waiting clip plays again while patience lasts.
      if (--_visibleCount > 0) _phase = PHASE::ATTACK;
    } else if (_phase == PHASE::IDLE) {
      _phase = PHASE::NO;
    }
    NextPhase(false);
  }
  // Placed after the phase change, so that Burst still finds the pumpkin on its cell and the
  // reload then shows it at home.
  Place();
  if (_phase == PHASE::ATTACK_LOOP) WaitForEnemy();
  UpdateReload();
}

void Pumpkin::Place() {
  const Vector3 away{0, 0, FLIGHT_DEPTH};
  if (_phase == PHASE::AIM_LOOP) {
    const float jump = param.Length(PHASE::AIM_LOOP);
    // Without a jump length it counts as landed at once.
    const float s = jump > 0 ? _time / jump : 1;
    // The arc is zero at both ends and highest at s = 0.5, where a jump of 2 s rises 0.25 x 10 x 2
    // = 5 cell heights.
    const Vector3 arc{0, s * (1 - s) * CONST::CELL_SIZE.y * JUMP_HEIGHT * jump, 0};
    transform()->SetPosition(_startPosition * (1 - s) + _targetPosition * s + arc + away);
  } else if (_phase >= PHASE::ATTACK && _phase <= PHASE::ATTACK_END) {
    transform()->SetPosition(_targetPosition + away);
  } else if (HomeRecorded()) {
    transform()->SetPosition(_startPosition);
  }
}

// Each enemy kind decides whether it stands near the target cell; the first that does ends the
// wait.
void Pumpkin::WaitForEnemy() {
  for (const engine::Ref<BaseEnemy>& enemy : BaseEnemy::all().Snapshot()) {
    if (!enemy || !enemy->PumpkinCollide(_node.get())) continue;
    // The bursting clip gets its full length. The blast itself comes only when that phase ends.
    _time = 0;
    NextPhase(true);
    // Going on would let a second enemy advance the phase again.
    return;
  }
}

void Pumpkin::NextPhase(bool blend) {
  if (_phase >= PHASE::RELOAD_START) {
    // The used target is forgotten, so the next jump needs a new Aim.
    _targetPosition = Vector3::zero();
    BasePlant::NextPhase(blend);
    return;
  }
  if (_phase == PHASE::ATTACK_END) {
    Burst();
    if (_phase == PHASE::VICTORY) return;  // the blast won the level
  }
  // Only a jump leaves IDLE here; a repeated idle arrives as NO and restarts its clip without a
  // fade.
  const bool fromIdle = _phase == PHASE::IDLE;
  _phase = static_cast<PHASE>(static_cast<int>(_phase) + 1);
  // Unlike the other plants no phase is skipped here and the clip starts from its beginning.
  if (engine::AnimationState* clip = ClipState(_phase)) {
    const std::string_view name = ClipName(_phase);
    if (fromIdle) {
      anim->CrossFade(name, BLEND_SHARE * clip->length * clip->speed);
    } else {
      anim->Play(name);
      clip->time = 0;
    }
  }
  if (_phase == PHASE::ATTACK) PlaySound(PUMPKIN_SOUND::JUMP_END);
  if (_phase == PHASE::AIM_START) PlaySound(PUMPKIN_SOUND::JUMP_START);
}

void Pumpkin::PlaySound(PUMPKIN_SOUND sound) {
  switch (sound) {
    case PUMPKIN_SOUND::JUMP_START:
      PlaySound(jumpStart);
      break;
    case PUMPKIN_SOUND::JUMP_END:
      PlaySound(jumpEnd);
      break;
  }
}

void Pumpkin::Burst() {
  const float r = CONST::CELL_RADIUS;
  float damage =
      Upgrade::GetValue(UPGRADE_ENTITY::PUMPKIN) < 1 ? CONST::PUMPKIN_DAMAGE : CONST::PUMPKIN_DAMAGE_2;
  if (Upgrade::IsAddDamage()) damage += CONST::PUMPKIN_ADD_DAMAGE;
  if (_gadgetLevel > 0) damage += CONST::At(CONST::PUMPKIN_SECRET_ADD_DAMAGE, _gadgetLevel - 1);
  // Copied before the blast, because a win during it moves the pumpkin home.
  const Vector3 at = transform()->position();
  int hits = 0;
  if (_isSuper) {
    const int kills =
        Boom::MakeDamage(at, r * CONST::PUMPKIN_DAMAGE_RADIUS * CONST::PUMPKIN_SUPER_DAMAGE_RADIUS_COEF,
                         damage * CONST::PUMPKIN_SUPER_DAMAGE_COEF, true, hits);
    if (engine::GameObject* blast = TemplateRegistry::Effect(TemplateRegistry::EFFECT_SLOT::BLAST)) {
      engine::GameObject* copy = engine::Instantiate(blast, transform()->parent());
      copy->transform()->SetPosition(at);
      copy->SetActive(true);
    }
    ComicsText::Appearance({at.x, at.y}, COMICS_TEXT::KABOOM);
    if (kills >= RED_PUMPKIN_KILLS) Tovrek_Progress::IncParam(ACHIEVEMENT::RED_PUMPKIN);
  } else {
    Boom::Show(at, r * CONST::PUMPKIN_DAMAGE_RADIUS, damage, true, EXPLOSION, true, hits);
  }
  // One hit or many, the price of the jump comes back once; a burst that hits nothing loses it.
  if (hits >= 1) GameLogic::AddPoints(CONST::PUMPKIN_SHOT_AMMO_POINTS, "PUMPKIN HIT");
  _visibleCount = CONST::PUMPKIN_VISIBLE_COUNT;
  // The count starts at 1: with 3 as the limit, the second burst brings it to 3 and arms the
  // third, then the fifth arms the sixth.
  if (++_ammoNumber == CONST::PUMPKIN_SUPER_NUMBER) {
    _ammoNumber = 0;
    _isSuper = _upgradeValue >= SUPER_LEVEL;
  } else {
    _isSuper = false;
  }
  // The new look shows from the regrowing on, before the super burst it announces.
  SetSuperMaterial(_isSuper);
}

void Pumpkin::ShowArrow(bool shown) const {
  if (arrow) arrow->gameObject()->SetActive(shown);
}

}  // namespace rootmire
