/*
 * Runs the vampire as a chain of phases, each lasting as long as its clip. PhaseUpdate waits for
 * the clip's length and NextPhase picks the successor: idle loops lead to a variation and back,
 * and the closing phases lead to the end of the level. Damage comes in through ApplyDamageBoss
 * alone and can break into the chain with a flinch or with Death, both of which reset _time before
 * they set the phase.
 */
#include "enemies/bosses/Dracula.h"

#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using PHASE = DRACULA_PHASE;

constexpr float IDLE_1_BELOW = 0.33f;
constexpr float IDLE_2_BELOW = 0.66f;

}  // namespace

const std::array<std::string_view, Dracula::CLIP_COUNT> Dracula::_animName{
    "idle", "idle1", "idle2", "idle3", "idle4", "death", "escape", "retire"};

std::string_view Dracula::ClipName(DRACULA_PHASE phase) {
  const int index = static_cast<int>(phase);
  return index >= 0 && index < CLIP_COUNT ? _animName[static_cast<std::size_t>(index)] : std::string_view{};
}

// IDLE_3 is left out because it is the flinch. A draw of 0.5 gives IDLE_2.
DRACULA_PHASE Dracula::Variation(float v) {
  if (v < IDLE_1_BELOW) return PHASE::IDLE_1;
  if (v < IDLE_2_BELOW) return PHASE::IDLE_2;
  return PHASE::IDLE_4;
}

void Dracula::Init() {
  DefaultBoss::Init();
  // The lengths must be known before the phases run, as PhaseUpdate measures against them.
  // NextPhase then leads from NO to IDLE without using up a loop.
  ReadClipLengths(MISSING_CLIP_LENGTH);
  _idleLoopCount = DrawIdleLoops();
  NextPhase();
}

int Dracula::DrawIdleLoops() {
  // The + 1 makes the upper bound reachable: for bounds 6 and 11 the spread is 6, and a draw of
  // 0.5 gives 6 + 3 = 9.
  constexpr int SPREAD = CONST::DRACULA_IDLE_MAX - CONST::DRACULA_IDLE_MIN + 1;
  return CONST::DRACULA_IDLE_MIN + static_cast<int>(engine::Random::value() * SPREAD);
}

void Dracula::PhaseUpdate() {
  const float length = ClipLength(static_cast<int>(_phase));
  if (_time < length) return;
  // Keeps the overshoot instead of setting zero, and SetPhase starts the next clip that far in:
  // 2.03 s into a 2 s clip, the next begins at 0.03 s.
  _time -= length;
  NextPhase();
}

void Dracula::SetPhase(DRACULA_PHASE phase) {
  _phase = phase;
  PlayAnim(static_cast<int>(phase), _time);
}

void Dracula::NextPhase() {
  PHASE next = PHASE::IDLE;
  switch (_phase) {
    case PHASE::NO:
    case PHASE::IDLE_1:
    case PHASE::IDLE_2:
    case PHASE::IDLE_3:
    case PHASE::IDLE_4:
      break;
    case PHASE::IDLE:
      next = IdleEnd();
      break;
    case PHASE::DEATH:
      next = PHASE::DEATH_END;
      ShowDeathEffect();
      break;
    case PHASE::DEATH_END:
    case PHASE::RETIRE:
      // The phase stays as it is, so the call is repeated each time another clip length has
      // passed.
      GameLogic::GameOver(true);
      return;
    case PHASE::ALL:
      engine::LogError("CRITICAL ERROR!!!!");
      return;
  }
  SetPhase(next);
}

DRACULA_PHASE Dracula::IdleEnd() {
  const float v = engine::Random::value();
  // A count of 6 gives six idle loops: five ends return to IDLE and the sixth brings the variation
  // and a new count.
  if (--_idleLoopCount > 0) return PHASE::IDLE;
  _idleLoopCount = DrawIdleLoops();
  const PHASE variation = Variation(v);
  PlaySound(static_cast<int>(variation) - 1);
  return variation;
}

void Dracula::ShowDeathEffect() {
  if (!fx) return;
  engine::GameObject* copy = engine::Instantiate(fx->gameObject(), transform());
  copy->transform()->SetLocalPosition(engine::Vector3::zero());
  copy->SetActive(true);
  fx = copy->GetComponent<engine::ParticleEmitter>();
  if (fx) fx->Play();
}

void Dracula::ApplyDamageBoss(float value) {
  // Names the base's version because this class's own ApplyDamage is empty; the inherited
  // ApplyDamageBoss would end up there and do no harm.
  DefaultBoss::ApplyDamage(value, false);
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  // NextStage comes first, so the stage is counted even outside IDLE; the flinch is then skipped
  // for good.
  if (!NextStage(_dmg, _percent) || _phase != PHASE::IDLE) return;
  _time = 0;
  SetPhase(PHASE::IDLE_3);
  PlaySound(static_cast<int>(PHASE::IDLE_3) - 1);
}

void Dracula::Death() {
  engine::Log("Dracula Death");
  // The hit may fall in the middle of a clip, and without the reset the final clip would start
  // that far in.
  _time = 0;
  SetPhase(MustDie(BOSS_TYPE::DRACULA) ? PHASE::DEATH : PHASE::RETIRE);
}

Gemtrix::Box Dracula::_GetCollider() {
  return BoxInRadii(-0.7f, 0, 0.4f, 1.8f);
}

void Dracula::PlaySound(int sound) {
  // An index beyond the list is silent, so a template may supply fewer sounds.
  if (sound >= 0 && static_cast<std::size_t>(sound) < sounds.size())
    BaseEnemy::PlaySound(sounds[static_cast<std::size_t>(sound)]);
}

}  // namespace rootmire
