/*
 * Drives two walkers that carry a grave plate, throw it ahead of them or, for the senior, hide
 * behind it. The flag _isItem says the plate is still on the back, and the clips, hit box, shield
 * and death credit all follow it. A throw takes two steps: StartSpecial reserves a landing cell
 * and starts the wind-up, then StartSpecialEnd releases the plate, which flies on its own. The
 * senior passes weaker hits to the plate, and LosePlate returns him to the plain clips once it
 * breaks.
 */
#include "enemies/walkers/Gravedigger.h"

#include <algorithm>
#include <array>

#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/TemplateRegistry.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/walkers/PlateEnemy.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

// Where a digger throws: the column just reached and the chance of a throw there.
struct ThrowChance {
  int column;
  float chance;
};
// With one try per column and a cell free each time, 45% throw at column 8, 0.55 * 0.75 = 41% at
// column 7, and the remaining 14% at column 6.
constexpr std::array THROW_CHANCES = {ThrowChance{.column = 8, .chance = 0.45f},
                                      ThrowChance{.column = 7, .chance = 0.75f},
                                      ThrowChance{.column = 6, .chance = 1}};

// Each plain clip and its carrying variant.
constexpr std::array<std::array<ANIM, 2>, 8> CARRY_PAIRS = {{
    {ANIM::MOVE, ANIM::MOVE_2},
    {ANIM::JUMP_START, ANIM::JUMP_START_2},
    {ANIM::JUMP, ANIM::JUMP_2},
    {ANIM::JUMP_END, ANIM::JUMP_END_2},
    {ANIM::ATTACK_START, ANIM::ATTACK_START_2},
    {ANIM::ATTACK_LOOP, ANIM::ATTACK_LOOP_2},
    {ANIM::DEATH_START, ANIM::DEATH_2},
    {ANIM::DEATH_LOOP, ANIM::DEATH_LOOP_2},
}};

// The senior's shield takes hits up to this strength; stronger ones reach him.
constexpr float SHIELD_LIMIT = 1000;
// The plate on the senior's back is his second additional mesh.
constexpr std::size_t BACK_PLATE_MESH = 1;
// Where the plate on his back breaks, in cell radii from his feet.
constexpr float BREAK_X = -0.3f;
constexpr float BREAK_Y = 1;
// Added to z as it is, not multiplied by the cell radius like the two offsets above.
constexpr float BREAK_DEPTH = -1;

constexpr Gravedigger::Kind DIGGER = {.health = CONST::GRAVEDIGGER_HEALTH,
                                      .moveSpeed = CONST::GRAVEDIGGER_MOVE_SPEED,
                                      .creditsCarriedPlate = true};
constexpr Gravedigger::Kind SENIOR = {.health = CONST::SENIOR_GRAVEDIGGER_HEALTH,
                                      .moveSpeed = CONST::SENIOR_GRAVEDIGGER_MOVE_SPEED,
                                      .creditsCarriedPlate = false};

}  // namespace

// ---- Gravedigger ----

Gravedigger::Gravedigger() : Gravedigger(DIGGER) {}

Gravedigger::Gravedigger(const Kind& kind) : _kind(kind) {}

int Gravedigger::PlainClip(int clip) {
  for (const auto& [plain, carrying] : CARRY_PAIRS) {
    if (clip == static_cast<int>(carrying)) return static_cast<int>(plain);
  }
  return clip;
}

// A clip that is already a carrying one matches no plain entry and comes back unchanged, so
// converting twice does no harm.
int Gravedigger::CarryingClip(int clip) {
  for (const auto& [plain, carrying] : CARRY_PAIRS) {
    if (clip == static_cast<int>(plain)) return static_cast<int>(carrying);
  }
  return clip;
}

// Both walking clips get their own spread.
void Gravedigger::Init() {
  JumpEnemy::Init();
  _health = _healthMax = _kind.health;
  // Both lengths are needed because PlayAnim may swap MOVE for MOVE_2; a speed of 0.5 gives a
  // length of 2.
  SetMoveLength(ANIM::MOVE, 1 / _kind.moveSpeed);
  SetMoveLength(ANIM::MOVE_2, 1 / _kind.moveSpeed);
}

void Gravedigger::Unregister() {
  JumpEnemy::Unregister();
  if (_freezeTime > 0 && _isEating) Tovrek_Progress::IncParam(ACHIEVEMENT::ICE_GRAVE);
}

// The carrying test comes first, so the raised jump box applies only once the plate is gone.
Gemtrix::Box Gravedigger::_GetCollider() {
  if (_isItem) return BoxInRadii(-0.5f, 0, 0.4f, 1.8f);
  if (_phase == PHASE::JUMP) return BoxInRadii(-0.5f, 0.3f, 0.4f, 1.6f);
  return BoxInRadii(-0.5f, 0, 0.4f, 1.3f);
}

// The flag is read when a clip starts, so clearing _isItem leaves the running clip alone. Code
// that drops the plate must clear it before starting the next clip.
float Gravedigger::PlayAnim(int clip, float time, bool blend) {
  return JumpEnemy::PlayAnim(_isItem ? CarryingClip(clip) : clip, time, blend);
}

void Gravedigger::StartDeath(bool burn) {
  if (!_kind.creditsCarriedPlate) {
    JumpEnemy::StartDeath(burn);
    return;
  }
  // Burning, it shows the plain walk.
  if (burn) _isItem = false;
  JumpEnemy::StartDeath(burn);
  // Burning has cleared the flag above, so only a death without fire credits the plate here.
  if (_isItem) GameLogic::DeathEnemy(EnemyClass::PLATE_ENEMY, pointsMul);
}

// The tests run from cheap to binding: Prepare marks a cell busy, so it comes last, after the
// draw, and no reservation is made for a throw that does not happen.
bool Gravedigger::StartSpecial() {
  if (!_isItem || !plate) return false;
  const int column = _nextNode->x;
  const auto here = std::find_if(THROW_CHANCES.begin(), THROW_CHANCES.end(),
                                 [column](const ThrowChance& c) { return c.column == column; });
  // A column outside the table never throws.
  if (here == THROW_CHANCES.end()) return false;
  // A sure throw takes no draw.
  if (here->chance < 1 && engine::Random::value() >= here->chance) return false;
  if (!plate->Prepare()) return false;
  // Cleared before SetPhase so that the wind-up plays without the carrying clips; it also rules
  // out a second throw.
  _isItem = false;
  SetPhase(PHASE::SPECIAL_START, ANIM::SPECIAL_START, _time);
  return true;
}

void Gravedigger::StartSpecialEnd() {
  JumpEnemy::StartSpecialEnd();
  if (!plate) return;
  // The plate moves up to the digger's own parent before it is thrown, so it no longer follows him
  // while it flies.
  plate->transform()->SetParent(transform()->parent());
  if (auto* renderer = plate->GetComponent<engine::Renderer>()) renderer->enabled = true;
  plate->Throw(_nextNode->y);
}

void Gravedigger::StartEscape() {
  BeginEscape(false);
}

// ---- SeniorGravedigger ----

SeniorGravedigger::SeniorGravedigger() : Gravedigger(SENIOR) {}

// Without the plate the base box applies, including its raised form during a jump.
Gemtrix::Box SeniorGravedigger::_GetCollider() {
  if (_isItem) return BoxInRadii(-0.6f, 0, 0.4f, 1.6f);
  return Gravedigger::_GetCollider();
}

// The plate takes a shielded hit in place of the digger, even when the hit is more than the plate
// has left. A hit of exactly 1000 is still shielded; anything above goes to him.
void SeniorGravedigger::ApplyDamage(float value, bool burn) {
  const bool shielded = _isItem && plate && _phase != PHASE::SPECIAL_START && _phase != PHASE::ATTACK_START &&
                        value <= SHIELD_LIMIT && !GameLogic::isEnd();
  if (!shielded) {
    Gravedigger::ApplyDamage(value, burn);
    return;
  }
  const float before = plate->health() / plate->healthMax();
  plate->ApplyDamage(value, burn);
  const float after = plate->health() / plate->healthMax();
  // Only the hit that crosses half health shifts the texture: 0.6 to 0.4 does, a following 0.4 to
  // 0.3 does not.
  if (before >= 0.5f && after < 0.5f && smrAdd.size() > BACK_PLATE_MESH) {
    if (engine::SkinnedMeshRenderer* back = smrAdd[BACK_PLATE_MESH])
      ShiftTexture(back->sharedMesh, DAMAGED_SHIFT);
  }
  if (plate->health() <= 0) LosePlate();
}

void SeniorGravedigger::LosePlate() {
  // The plate's own death credited it already; kept as the game has always scored it.
  GameLogic::DeathEnemy(EnemyClass::PLATE_ENEMY, pointsMul);
  // Must come before PlayAnim below, which would otherwise turn the plain clip back into the
  // carrying one.
  _isItem = false;
  const int playing = _currentAnim;
  const int plain = PlainClip(playing);
  if (playing >= 0 && plain != playing) {
    const float oldLength = ClipLength(playing);
    // Keeps the same fraction of the clip: 0.5 into a clip of length 2 becomes 0.25 in one of
    // length 1. A zero length is skipped to avoid dividing by it.
    if (oldLength > 0) _time = _time / oldLength * ClipLength(plain);
    PlayAnim(plain, _time);
  }
  const float r = CONST::CELL_RADIUS;
  TemplateRegistry::ShowEffect(
      TemplateRegistry::EFFECT_SLOT::PLATE_BREAK,
      transform()->position() + engine::Vector3{BREAK_X * r, BREAK_Y * r, BREAK_DEPTH},
      transform()->parent());
}

}  // namespace rootmire
