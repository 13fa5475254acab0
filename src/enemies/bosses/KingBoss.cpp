/*
 * Drives the king through phases that double as clip indices, and lets damage interrupt them.
 * PhaseUpdate waits for the current clip to end, then NextPhase carries out what that end means
 * and enters the successor. ApplyDamage compares health with _prevHealth, the level at which
 * counting last began: a big enough loss breaks an aim or an idle at once, and in other phases it
 * sets _wasWounded for FlinchCheck to pick up later. In the introductory level Place lifts and
 * disables the king, and OnEnable then starts the fall that ends in Land.
 */
#include "enemies/bosses/KingBoss.h"

#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using PHASE = KING_PHASE;

// clang-format off
constexpr KingBoss::Tuning NORMAL{.idleMin = CONST::KING_IDLE_MIN, .idleMax = CONST::KING_IDLE_MAX,
    .special = CONST::KING_SPECIAL, .shotChance = CONST::KING_SHOT_CHANCE, .aimCount = CONST::KING_AIM_COUNT,
    .woundPercent = CONST::KING_WOUND_PERCENT, .missPercent = CONST::KING_MISS_PERCENT,
    .deathLoops = CONST::KING_DEATH_LOOP_COUNT};
constexpr KingBoss::Tuning INTRO{.idleMin = CONST::INTRO_KING_IDLE_MIN, .idleMax = CONST::INTRO_KING_IDLE_MAX,
    .special = CONST::INTRO_KING_SPECIAL, .shotChance = CONST::INTRO_KING_SHOT_CHANCE,
    .aimCount = CONST::INTRO_KING_AIM_COUNT, .woundPercent = CONST::INTRO_KING_WOUND_PERCENT,
    .missPercent = CONST::INTRO_KING_MISS_PERCENT, .deathLoops = CONST::INTRO_KING_DEATH_LOOP_COUNT};
// clang-format on

constexpr float CRY_CHANCE = 0.5f;
// The landing's dust rises just in front of the king.
constexpr float DUST_NEARER = 0.33f;

bool InIntro() {
  return GameLogic::IsIntroNumber(GameLogic::levelLocationNumber());
}

}  // namespace

// Indexed by phase, so the order must match the enum. The last entry lets FALL borrow the idle
// clip.
const std::array<std::string_view, KingBoss::CLIP_COUNT> KingBoss::_animName{
    "idle",         "idle2",        "idle3",       "idle4",       "spc",       "attack_start", "attack_loop",
    "attack_end1a", "attack_end1b", "attack_end2", "death_start", "death_end", "retire",       "idle"};

const KingBoss::Tuning& KingBoss::CurrentTuning() {
  return InIntro() ? INTRO : NORMAL;
}

std::string_view KingBoss::ClipName(KING_PHASE phase) {
  const int index = static_cast<int>(phase);
  return index >= 0 && index < CLIP_COUNT ? _animName[static_cast<std::size_t>(index)] : std::string_view{};
}

void KingBoss::Init() {
  DefaultBoss::Init();
  ReadClipLengths();
  const Tuning& tuning = CurrentTuning();
  _idleLoopCount = DrawIdleLoops();
  _specialCount = tuning.special;
  _aimCount = tuning.aimCount;
  _deathLoopCount = tuning.deathLoops;
  NextPhase();
}

int KingBoss::DrawIdleLoops() const {
  const Tuning& tuning = CurrentTuning();
  // Both bounds can be drawn: from 2 to 4 the spread is 3, and the truncated product adds 0, 1 or
  // 2.
  const int spread = tuning.idleMax - tuning.idleMin + 1;
  return tuning.idleMin + static_cast<int>(engine::Random::value() * static_cast<float>(spread));
}

void KingBoss::Place() {
  DefaultBoss::Place();
  mustFall = InIntro();
  if (!mustFall) return;
  // Out of sight until the timeline has sent its list; enabling it again lets it fall in.
  SetEnabled(false);
  // This height needs no undoing, since the fall and the landing set absolute positions.
  transform()->SetPosition(transform()->position() + engine::Vector3{0, WAIT_HEIGHT, 0});
}

void KingBoss::OnEnable() {
  if (!mustFall) return;
  // Cleared first, so that enabling the king again later doesn't restart the fall.
  mustFall = false;
  _time = 0;
  SetPhase(PHASE::FALL);
}

void KingBoss::PhaseUpdate() {
  const float length = ClipLength(static_cast<int>(_phase));
  if (_phase == PHASE::FALL) {
    // The share of the fall that is done: at 0 the king is 20 rows above its spot, at 0.5 it is
    // 10. A clip without length counts as fully fallen, which avoids dividing by zero.
    const float fallen = length > 0 ? _time / length : 1;
    transform()->SetPosition({PathClass::XToCellCenterX(COLUMN),
                              PathClass::YToCellBottomY(ROW - FALL_ROWS * (1 - fallen)), DEPTH});
  }
  if (_time < length) return;
  _time -= length;
  NextPhase();
}

void KingBoss::SetPhase(KING_PHASE phase) {
  _phase = phase;
  PlayAnim(static_cast<int>(phase), _time);
}

void KingBoss::NextPhase() {
  const Tuning& tuning = CurrentTuning();
  PHASE next = PHASE::IDLE;
  switch (_phase) {
    case PHASE::NO:
      break;
    case PHASE::IDLE:
      next = IdleEnd();
      break;
    case PHASE::CRY:
    case PHASE::JUMP:
    case PHASE::ATTACK_END:
    case PHASE::MISS:
      next = FlinchCheck();
      break;
    case PHASE::WOUND:
      // Damage taken during the flinch is written off, and the count towards the next one starts
      // here.
      _prevHealth = _health;
      next = FlinchCheck();
      break;
    case PHASE::SPECIAL:
      GameLogic::Quake();
      next = FlinchCheck();
      break;
    case PHASE::AIM_START:
      next = PHASE::AIM_LOOP;
      // Only losses from here on count towards spoiling the aim, not those from before it.
      _prevHealth = _health;
      break;
    case PHASE::AIM_LOOP:
      next = PHASE::AIM_LOOP;
      if (--_aimCount <= 0) {
        _aimCount = tuning.aimCount;
        next = PHASE::ATTACK_START;
      }
      break;
    case PHASE::ATTACK_START:
      Shot();
      PlaySound(KING_SOUND::THROW);
      next = PHASE::ATTACK_END;
      break;
    case PHASE::DEATH_START:
      next = PHASE::DEATH_START;
      // With a count of 3 the clip plays three times. Death sounds the first, this branch the two
      // repeats, and the third end brings the last sound.
      if (--_deathLoopCount > 0) {
        PlaySound(KING_SOUND::DEATH);
      } else {
        PlaySound(KING_SOUND::LAST_DEATH);
        next = PHASE::DEATH_END;
      }
      break;
    case PHASE::DEATH_END:
    case PHASE::RETIRE:
      GameLogic::GameOver(true);
      return;
    case PHASE::FALL:
      Land();
      break;
    case PHASE::ALL:
      engine::LogError("CRITICAL ERROR!!!!");
      return;
  }
  SetPhase(next);
}

KING_PHASE KingBoss::FlinchCheck() {
  if (!_wasWounded) return PHASE::IDLE;
  _wasWounded = false;
  PlaySound(KING_SOUND::WOUND);
  return PHASE::WOUND;
}

KING_PHASE KingBoss::IdleEnd() {
  // A pending flinch goes first and leaves the idle count untouched, so the cycle resumes where it
  // stood.
  if (_wasWounded) return FlinchCheck();
  const float v = engine::Random::value();
  if (--_idleLoopCount > 0) return PHASE::IDLE;
  const Tuning& tuning = CurrentTuning();
  _idleLoopCount = DrawIdleLoops();
  // The same draw serves both choices, as only one is made per call. With a count of 3, two cycles
  // end in a cry or a jump and the third in an aim or a stamp.
  if (--_specialCount > 0) {
    const bool cries = v < CRY_CHANCE;
    PlaySound(cries ? KING_SOUND::CRY : KING_SOUND::JUMP);
    return cries ? PHASE::CRY : PHASE::JUMP;
  }
  _specialCount = tuning.special;
  if (v <= tuning.shotChance) return PHASE::AIM_START;
  PlaySound(KING_SOUND::STAMP);
  return PHASE::SPECIAL;
}

void KingBoss::Shot() {
  if (!bulletTemplate || !bulletPosition) {
    engine::LogError("KingBoss: no bullet to throw");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(bulletTemplate->gameObject(), transform()->parent());
  copy->transform()->SetPosition(bulletPosition->position());
  copy->transform()->SetRotation(bulletPosition->rotation());
  copy->SetActive(true);
  copy->GetComponent<KingBullet>()->Shot();
}

void KingBoss::Land() {
  Shake();
  // The last frame of the fall can overshoot the end of the clip, so the king is put exactly on
  // its spot.
  transform()->SetPosition({PathClass::XToCellCenterX(COLUMN), PathClass::YToCellBottomY(ROW), DEPTH});
  const engine::GameObject* dust = TemplateRegistry::Effect(TemplateRegistry::EFFECT_SLOT::LANDING_DUST);
  if (!dust) return;
  engine::GameObject* copy = engine::Instantiate(dust, transform());
  copy->transform()->SetPosition(transform()->position());
  copy->transform()->SetLocalPosition(copy->transform()->localPosition() -
                                      engine::Vector3{0, 0, DUST_NEARER});
  copy->SetActive(true);
}

void KingBoss::ApplyDamage(float value, bool /*burn*/) {
  DefaultBoss::ApplyDamage(value, false);
  // A dead king neither flinches nor changes its look, and after the level's end weaker hits stop
  // here too.
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  const Tuning& tuning = CurrentTuning();
  // Zero means that no count has begun yet, so the loss is measured from full health.
  if (_prevHealth <= 0) _prevHealth = _healthMax;
  // A share of full health, not of what is left: from 600 down to 500 out of 1000 is 0.1.
  const float lost = (_prevHealth - _health) / _healthMax;
  if (_phase == PHASE::AIM_LOOP) {
    if (lost >= tuning.missPercent) {
      // The clip is cut short, so there is no overshoot to carry over and the new one must start
      // at its beginning.
      _time = 0;
      SetPhase(PHASE::MISS);
      _prevHealth = _health;
      PlaySound(KING_SOUND::MISS);
    }
  } else if (lost >= tuning.woundPercent) {
    if (_phase == PHASE::IDLE) {
      _time = 0;
      SetPhase(PHASE::WOUND);
      PlaySound(KING_SOUND::WOUND);
    } else {
      // Other phases play to their end, and the flinch waits for the next FlinchCheck.
      _wasWounded = true;
    }
  }
  if (NextStage(_dmg, _percent)) ChangeState();
}

void KingBoss::ChangeState() {
  ShiftLook({LOOK_STEP, 0}, KEPT_SUB_MESH);
}

void KingBoss::Death() {
  Shake();
  // Either phase ends in the same GameOver call, but only DEATH_START goes through the death loops
  // first.
  SetPhase(MustDie(BOSS_TYPE::KING) ? PHASE::DEATH_START : PHASE::RETIRE);
  PlaySound(KING_SOUND::DEATH);
}

Gemtrix::Box KingBoss::_GetCollider() {
  // The box follows the pose: the last value grows from 1.8 to 2.5 for a jump, and the flinch
  // moves the first from -0.7 to -1.5.
  switch (_phase) {
    case PHASE::CRY:
      return BoxInRadii(-0.7f, 0, 0.4f, 2.4f);
    case PHASE::JUMP:
      return BoxInRadii(-0.7f, 0, 0.4f, 2.5f);
    case PHASE::WOUND:
      return BoxInRadii(-1.5f, 0, 0.4f, 2.1f);
    default:
      return BoxInRadii(-0.7f, 0, 0.4f, 1.8f);
  }
}

void KingBoss::PlaySound(KING_SOUND sound) {
  const auto index = static_cast<std::size_t>(sound);
  if (index < sounds.size()) BaseEnemy::PlaySound(sounds[index]);
}

}  // namespace rootmire
