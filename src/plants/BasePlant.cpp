/*
 * Runs a plant's phase machine, from idle through aiming, attack and reload back to idle, with the
 * clips, shots, points, indicator, sounds and bubbles that hang on its steps. Register fills the
 * phase lengths and enters idle; then Tick advances one clock, _time, and when it reaches the
 * phase's length NextPhase acts on the phase that ended and enters the next. Aim, Shot,
 * StartReload and Victory move the same _phase from outside, so they reset the clock themselves
 * when they change it. Shots carry a wave number, by which ImpactAmmo matches a hit to its
 * payment.
 */
#include "plants/BasePlant.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/Bonuses.h"
#include "battle/BubleText.h"
#include "battle/CameraDebug.h"
#include "battle/GameLogic.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "enemies/ZeroZed.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "plants/AimLine.h"
#include "plants/AmmoDisplay.h"
#include "plants/HeadTurn.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = PLANT_PHASE;

// What sets the kinds apart in the base: the cost of an attack, paid once and refunded by the
// first hit of its shots; the gadget tables by gadget level - 1; the reload loops the
// added-damage upgrade saves; where the gadget glow sits.
struct PlantKind {
  // A kind that leaves this at 0 pays nothing through MakeShot and gets nothing back through
  // ImpactAmmo.
  int shotCost = 0;
  std::string_view payReason{};
  std::string_view refundReason{};
  const std::array<float, 3>* secretAddDamage = nullptr;
  const std::array<int, 3>* secretSavingChargeCount = nullptr;
  const std::array<int, 3>* secretAddAmmo = nullptr;
  int savingChargeCount = 0;
  Vector3 glowPosition{0, -0.2f, 0.2f};
  float glowScale = 1;
};

// clang-format off
const PlantKind KINDS[] = {
    /* NONE */ {},
    /* PEAS */ {.shotCost = CONST::PEAS_SHOT_AMMO_POINTS, .payReason = "PEAS SHOT", .refundReason = "PEAS HIT",
        .secretAddDamage = &CONST::PEAS_SECRET_ADD_DAMAGE, .secretSavingChargeCount = &CONST::PEAS_SECRET_SAVING_CHARGE_COUNT,
        .secretAddAmmo = &CONST::PEAS_SECRET_ADD_AMMO, .savingChargeCount = CONST::PEAS_SAVING_CHARGE_COUNT},
    /* PUMPKIN: pays and earns its own amounts and adds its gadget damage to its blast */
        {.secretSavingChargeCount = &CONST::PUMPKIN_SECRET_SAVING_CHARGE_COUNT,
         .savingChargeCount = CONST::PUMPKIN_SAVING_CHARGE_COUNT, .glowPosition = {0, 0.2f, 0.2f}, .glowScale = 1.25f},
    /* TOMATO */ {.shotCost = CONST::TOMATO_SHOT_AMMO_POINTS, .payReason = "TOMATO SHOT", .refundReason = "TOMATO HIT",
        .secretAddDamage = &CONST::TOMATO_SECRET_ADD_DAMAGE, .secretSavingChargeCount = &CONST::TOMATO_SECRET_SAVING_CHARGE_COUNT,
        .secretAddAmmo = &CONST::TOMATO_SECRET_ADD_AMMO, .savingChargeCount = CONST::TOMATO_SAVING_CHARGE_COUNT},
    /* CUCUMBER */ {.shotCost = CONST::CUCUMBER_SHOT_AMMO_POINTS, .payReason = "CUCUMBER SHOT",
        .refundReason = "CUCUMBER HIT", .secretAddDamage = &CONST::CUCUMBER_SECRET_ADD_DAMAGE,
        .secretSavingChargeCount = &CONST::CUCUMBER_SECRET_SAVING_CHARGE_COUNT,
        .secretAddAmmo = &CONST::CUCUMBER_SECRET_ADD_AMMO, .savingChargeCount = CONST::CUCUMBER_SAVING_CHARGE_COUNT},
    /* PEPPER */ {.shotCost = CONST::PEPPER_SHOT_AMMO_POINTS, .payReason = "PEPPER SHOT", .refundReason = "PEPPER HIT",
        .secretAddDamage = &CONST::PEPPER_SECRET_ADD_DAMAGE, .secretSavingChargeCount = &CONST::PEPPER_SECRET_SAVING_CHARGE_COUNT,
        .secretAddAmmo = &CONST::PEPPER_SECRET_ADD_AMMO, .savingChargeCount = CONST::PEPPER_SAVING_CHARGE_COUNT},
    /* CORN */ {.shotCost = CONST::CORN_SHOT_AMMO_POINTS, .payReason = "CORN SHOT", .refundReason = "CORN HIT",
        .secretAddDamage = &CONST::CORN_SECRET_ADD_DAMAGE, .secretSavingChargeCount = &CONST::CORN_SECRET_SAVING_CHARGE_COUNT,
        .secretAddAmmo = &CONST::CORN_SECRET_ADD_AMMO, .savingChargeCount = CONST::CORN_SAVING_CHARGE_COUNT},
    /* ERROR */ {},
    /* SUNFLOWER_AG */ {.shotCost = CONST::SUNFLOWER_SHOT_AMMO_POINTS, .payReason = "SUNFLOWER SHOT",
        .refundReason = "SUNFLOWER HIT", .secretAddDamage = &CONST::SUNFLOWER_SECRET_ADD_DAMAGE,
        .secretSavingChargeCount = &CONST::SUNFLOWER_SECRET_SAVING_CHARGE_COUNT,
        .secretAddAmmo = &CONST::SUNFLOWER_SECRET_ADD_AMMO, .savingChargeCount = CONST::SUNFLOWER_SAVING_CHARGE_COUNT},
    /* EGGPLANT: a captive, without shots or gadgets */ {},
};
// clang-format on
static_assert(std::size(KINDS) == static_cast<std::size_t>(PLANT_TYPE::TOTAL));

// Rows are found by the enum's value, so KINDS must follow the order of PLANT_TYPE; the assertion
// above checks only the number of rows. A negative value wraps to a huge index when cast and gets
// the NONE row, like any other value past the end.
const PlantKind& KindOf(PLANT_TYPE type) {
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(KINDS) ? KINDS[index] : KINDS[0];
}

// Reads a gadget table at gadget level - 1; nothing for a kind without the table.
template <class T>
T GadgetEntry(const std::array<T, 3>* table, int gadgetLevel) {
  // Level 1 reads entry 0, so callers pass a level of at least 1.
  return table ? CONST::At(*table, gadgetLevel - 1) : T{};
}

// The aim point counts only this far right of the plant and this far from the point above it.
constexpr float AIM_MIN_RIGHT = 1.2f;        // R
constexpr float AIM_MIN_DISTANCE = 2;        // R, from (x, y + R)
constexpr float AIM_ANCHOR_HEIGHT = 1;       // R
constexpr float BLEND_SHARE = 0.125f;        // of the clip's length, for cross-fades
constexpr int LAST_BUBBLE_LEVEL = 4;         // levels up to this number show a bubble at a reload
constexpr float RELOAD_BUBBLE_TIME = 15;     // seconds, when a reload starts
constexpr float RELEASE_BUBBLE_TIME = 2.5f;  // seconds, when a reloading plant is released
constexpr Vector3 BUBBLE_OFFSET{0.3f, 0.6f, 0};
// A reload loop count above this (a wrapped count) or exactly 0 becomes one loop.
constexpr int RELOAD_LOOPS_WRAPPED = 128;
constexpr float DOT_HALF_SIZE = 0.08f;  // times CONST::CHARACTER_SIZE_MULTIPLIER

// Relies on the three reload phases having neighbouring values, 6 to 8.
bool InReload(PHASE phase) {
  return phase >= PHASE::RELOAD_START && phase <= PHASE::RELOAD_END;
}

}  // namespace

// clang-format off
const std::array<std::string_view, PlantParameter::PHASE_COUNT> BasePlant::_animName{
    "idle", "at_start", "aim_loop", "at", "at_loop", "at_end", "rel_start", "rel_loop", "rel_end", "victory"};
// clang-format on

float PlantParameter::Length(PLANT_PHASE phase) const {
  const int index = static_cast<int>(phase);
  return index >= 0 && index < PHASE_COUNT ? phaseLength[static_cast<std::size_t>(index)] : 0;
}

std::string_view BasePlant::ClipName(PLANT_PHASE phase) {
  const int index = static_cast<int>(phase);
  return index >= 0 && index < PlantParameter::PHASE_COUNT ? _animName[static_cast<std::size_t>(index)]
                                                           : std::string_view{};
}

std::string_view BasePlant::MissingClip() const {
  for (PHASE phase : REQUIRED_PHASES) {
    if (!anim || !anim->GetClip(ClipName(phase))) return ClipName(phase);
  }
  return {};
}

BubleText* BasePlant::buble() const {
  return _buble.get();
}

// ---- creation ----

void BasePlant::Register() {
  const float size = CONST::CHARACTER_SIZE_MULTIPLIER * SIZE;
  transform()->SetLocalScale({size, size, size});
  const float r = CONST::CELL_RADIUS;
  _hitRect = {-1.5f * r, -0.75f * r, 2.25f * r, 2 * r};
  _aimCallback = CameraDebug::onPostRenderCallback.Subscribe([this] { ShowAim(); });
  Init();
  if (ammoInfo) ammoInfo->SetInfo(0, 0);
}

void BasePlant::InitParameters() {
  const float r = CONST::CELL_RADIUS;
  _hitRect = {-r, -0.5f * r, 1.5f * r, 1.5f * r};
}

void BasePlant::Unregister() {
  // The callback holds a bare this, so it must be gone before the plant is.
  CameraDebug::onPostRenderCallback.Unsubscribe(_aimCallback);
}

// A kind fills param before calling this, since the attack period and the load are read here. A
// phase whose clip is missing keeps its length of 0, which NextPhase takes as a phase to step
// over.
void BasePlant::Init() {
  for (int i = 0; i < PlantParameter::PHASE_COUNT; ++i) {
    const auto phase = static_cast<PHASE>(i);
    engine::AnimationState* clip = ClipState(phase);
    if (!clip) continue;
    float& length = param.phaseLength[static_cast<std::size_t>(i)];
    if (phase == PHASE::ATTACK || phase == PHASE::ATTACK_LOOP) {
      // One play of the clip fills the attack period.
      length = param.attackLoopPeriod;
      // A 1 s clip with a period of 0.25 s runs at speed 4.
      if (length > 0) clip->speed = clip->length / length;
    } else {
      length = clip->length;
    }
  }
  _ammoCount = param.ammoCount;
  AfterUpgrade();
  // From NO the first step leads into IDLE.
  NextPhase(false);
}

// Runs from Start, so after Init has made param. At least one loop is left: 3 loops with a saving
// of 1 become 2, while 1 stays 1.
void BasePlant::ApplyReloadSaving() {
  const int saving = KindOf(type()).savingChargeCount;
  if (Upgrade::IsAddDamage()) param.reloadLoopCount = std::max(1, param.reloadLoopCount - saving);
}

void BasePlant::AfterUpgrade() {
  _upgradeValue = Upgrade::GetValue(upgradeEntity);
}

// ---- the frame ----

void BasePlant::Tick() {
  UpdateDecorations();
  // Nothing below runs after a victory: the final clip is neither stopped by a pause nor followed
  // by another phase.
  if (_phase == PHASE::VICTORY) return;
  // The start of a level counts as running even while the game is paused.
  if (!GameLogic::isPause() || GameLogic::isStartingLevel()) {
    RotateHead();
    ResumeClip();
    UpdatePhase();
  } else {
    PauseClip();
  }
}

void BasePlant::UpdateDecorations() {
  constexpr int LEVEL_OF_FIRST = 1;
  for (int i = 0; i < static_cast<int>(upgrade.size()); ++i) {
    engine::Transform* decoration = upgrade[static_cast<std::size_t>(i)].get();
    // Decoration 0 needs level 1 and decoration 1 needs level 2, so at level 1 only the second is
    // shrunk away.
    if (decoration && _upgradeValue < LEVEL_OF_FIRST + i) decoration->SetLocalScale(Vector3::zero());
  }
}

// The saved time doubles as the mark that this pause has been handled: 0 or more means saved, -1
// means running. It is therefore set even when no clip was playing, and _clipWasPlaying tells the
// two cases apart.
void BasePlant::PauseClip() {
  if (_currentAnimPos >= 0) return;
  engine::AnimationState* clip = ClipState(_phase);
  _clipWasPlaying = clip && clip->enabled;
  _currentAnimPos = _clipWasPlaying ? clip->time : 0;
  if (anim) anim->Stop();
}

// Plays the current phase's clip again from the time the pause saved, when one was playing.
void BasePlant::ResumeClip() {
  if (_currentAnimPos < 0) return;
  if (_clipWasPlaying && anim && anim->Play(ClipName(_phase)))
    (*anim)[ClipName(_phase)].time = _currentAnimPos;
  _currentAnimPos = -1;
}

void BasePlant::UpdatePhase() {
  _time += engine::Time::deltaTime;
  const float length = param.Length(_phase);
  if (_time >= length) {
    // The overshoot is carried over so that the pace doesn't depend on the frame rate: 0.52 s in a
    // 0.5 s phase starts the next one at 0.02 s.
    _time -= length;
    // A repeating phase ends by entering itself again.
    if (_phase == PHASE::AIM_LOOP && !_mustShot) {
      // Stepping back one phase makes the increment in NextPhase land on the same phase again and
      // restart its clip.
      _phase = PHASE::AIM_START;
    } else if (_phase == PHASE::IDLE) {
      _phase = PHASE::NO;
    }
    NextPhase(false);
  }
  // Comes after the step, so that the fill is computed from the new phase and its remaining time.
  UpdateReload();
}

// The switch acts on the phase that just ended and may move _phase so that the increment below
// lands elsewhere; the tail then passes over phases by calling itself. A phase passed over for its
// zero length still goes through the switch, so an ATTACK without a clip fires its shot all the
// same. The recursion ends only at a phase with a length, which is why some clips are required.
void BasePlant::NextPhase(bool blend) {
  switch (_phase) {
    case PHASE::ATTACK:
      // A single shot goes straight on to ATTACK_END.
      if (param.attackLoopCount > 0) {
        // Counts the shots still to come after this one: with 2, MakeShot runs once here and twice
        // at the ends of ATTACK_LOOP, three shots in all.
        _attackLoopCount = param.attackLoopCount;
      } else {
        _phase = PHASE::ATTACK_LOOP;
      }
      // A burst spends one shot of the load and one payment, however many times it fires.
      --_ammoCount;
      if (ammoInfo) ammoInfo->SetInfo(_ammoCount, param.ammoCount);
      _mustShot = false;
      MakeShot(true);
      break;
    case PHASE::ATTACK_LOOP:
      // Going back to ATTACK makes the increment re-enter ATTACK_LOOP without running ATTACK's
      // case again, so the burst goes on without a second payment.
      if (--_attackLoopCount > 0) _phase = PHASE::ATTACK;
      MakeShot(false);
      break;
    case PHASE::RELOAD_START:
      if (param.reloadLoopCount <= 0 || Bonuses::isReload()) {
        _phase = PHASE::RELOAD_LOOP;
        // No loop will end this reload's bubble.
        HideBuble();
      } else {
        _reloadLoopCount = param.reloadLoopCount;
      }
      break;
    case PHASE::RELOAD_LOOP:
      // The bonus is asked for again after each loop, so gaining it in the middle of a reload ends
      // the looping once the current loop is over.
      if (--_reloadLoopCount > 0 && !Bonuses::isReload()) {
        _phase = PHASE::RELOAD_START;
      } else {
        HideBuble();
      }
      break;
    case PHASE::RELOAD_END:
      if (ammoInfo) ammoInfo->SetInfo(param.ammoCount, param.ammoCount);
      break;
    default:
      break;
  }
  // The normal refill happens only here, at the very end, and the bubble becomes available again
  // for the next reload.
  if (_phase == PHASE::RELOAD_END) {
    _phase = PHASE::IDLE;
    _ammoCount = param.ammoCount;
    _canBuble = true;
  } else {
    _phase = static_cast<PHASE>(static_cast<int>(_phase) + 1);
  }
  // Reached after ATTACK_END: with shots left the plant goes back to idle and the whole reload is
  // passed over.
  if (_phase == PHASE::RELOAD_START) {
    if (_ammoCount > 0) {
      _phase = PHASE::IDLE;
    } else {
      PlaySound(relSound);
      if (GameLogic::levelLocationNumber() <= LAST_BUBBLE_LEVEL) ShowBuble(RELOAD_BUBBLE_TIME);
      if (ammoInfo) ammoInfo->Reload(1);
    }
  }
  if (_phase == PHASE::AIM_LOOP && _mustShot) {
    // Released while rising: the aim loop is skipped and the attack starts.
    _mustShot = false;
    NextPhase(false);
    return;
  }
  if (param.Length(_phase) <= 0) {
    NextPhase(blend);
    return;
  }
  PlayPhaseClip(_phase, blend);
  PhaseStarted();
}

// A clip state exists only when anim does, so anim is used unchecked after the test.
void BasePlant::PlayPhaseClip(PLANT_PHASE phase, bool blend) {
  engine::AnimationState* clip = ClipState(phase);
  if (!clip) return;
  const std::string_view name = ClipName(phase);
  if (blend) {
    // For a clip 0.8 s long at speed 1 the fade takes 0.1 s.
    anim->CrossFade(name, BLEND_SHARE * clip->length * clip->speed);
  } else {
    anim->Play(name);
  }
  // The phase clock counts seconds of play and the clip has its own time: 0.1 s into an attack
  // sped up 4 times is 0.4 s of the clip.
  clip->time = _time * clip->speed;
}

// ---- the player's hand ----

bool BasePlant::HitTest(Vector2 position) const {
  if (_phase == PHASE::VICTORY) return false;
  const Vector3 own = transform()->position();
  return _hitRect.Contains(position - Vector2{own.x, own.y});
}

// A point that is too near still raises the plant, but the last accepted aim point stays in force.
// With R = 1 and the plant at the origin, (1.5, 1) is refused, being 1.5 from the anchor (0, 1),
// and (2, 1) is just accepted.
void BasePlant::Aim(Vector2 position) {
  if (_phase != PHASE::IDLE && _phase != PHASE::AIM_START && _phase != PHASE::AIM_LOOP) return;
  if (_phase == PHASE::IDLE) {
    // Time spent idling must not count towards the rise.
    _time = 0;
    NextPhase(true);
  }
  const float r = CONST::CELL_RADIUS;
  const Vector3 own = transform()->position();
  const Vector2 anchor{own.x, own.y + AIM_ANCHOR_HEIGHT * r};
  const float minDistance = AIM_MIN_DISTANCE * r;
  if (position.x - own.x >= AIM_MIN_RIGHT * r &&
      (position - anchor).SqrMagnitude() >= minDistance * minDistance)
    _aimPosition = position;
}

// A release in IDLE, during an attack or in RELOAD_END is dropped, not queued.
void BasePlant::Shot() {
  switch (_phase) {
    case PHASE::AIM_START:
      _mustShot = true;
      break;
    case PHASE::AIM_LOOP:
      _time = 0;
      NextPhase(true);
      break;
    case PHASE::RELOAD_START:
    case PHASE::RELOAD_LOOP:
      // One bubble per reload: ShowBuble clears _canBuble and the end of the reload sets it again.
      // Where NextPhase already showed the bubble at the start of the reload, a release adds none.
      if (_canBuble) ShowBuble(RELEASE_BUBBLE_TIME);
      GameLogic::IntroTutorial();
      break;
    default:
      break;
  }
}

void BasePlant::Shot(bool /*quake*/) {
  Shot();
}

// Sets the phase directly instead of stepping into it, which bypasses the check for shots left in
// NextPhase. The load is filled at RELOAD_END as in any reload.
void BasePlant::StartReload() {
  _phase = PHASE::RELOAD_START;
  _time = 0;
  PlayPhaseClip(_phase, false);
  PlaySound(relSound);
}

void BasePlant::SetInfo() {
  if (ammoInfo) ammoInfo->SetInfo(param.ammoCount, param.ammoCount);
}

// Neither Tick, Aim nor Shot leads out of VICTORY, so the clip started here is the last one they
// leave playing.
void BasePlant::Victory() {
  _phase = PHASE::VICTORY;
  _time = 0;
  PlayPhaseClip(_phase, false);
  HideBuble();
  if (ammoInfo) ammoInfo->SetInfo(0, 0);
}

// Ammo and saved loops add to those of the levels before, so these tables hold steps, not totals.
// The load is filled at once, but a reload under way runs on to its end, because the count is
// checked only when a reload would start.
void BasePlant::TakeGadget() {
  if (_gadgetLevel >= GADGET_LEVEL_MAX) return;
  ++_gadgetLevel;
  const PlantKind& kind = KindOf(type());
  // The old glow goes even when the new level has no template, so the plant carries at most one.
  if (glow) engine::Destroy(glow.get());
  glow = nullptr;
  if (engine::GameObject* original = gadgets[static_cast<std::size_t>(_gadgetLevel - 1)].get()) {
    glow = engine::Instantiate(original, transform());
    glow->transform()->SetLocalPosition(kind.glowPosition);
    glow->transform()->SetLocalScale(Vector3::one() * kind.glowScale);
    glow->SetActive(true);
  }
  param.ammoCount += GadgetEntry(kind.secretAddAmmo, _gadgetLevel);
  // From 3 loops a step of 3 leaves 0, which becomes 1 below; from 2 it leaves -1, which stays.
  param.reloadLoopCount -= GadgetEntry(kind.secretSavingChargeCount, _gadgetLevel);
  _ammoCount = param.ammoCount;
  // Kept as it stands: a negative count means no reload loops at all.
  if (param.reloadLoopCount > RELOAD_LOOPS_WRAPPED || param.reloadLoopCount == 0) param.reloadLoopCount = 1;
  // A reload that is already looping starts its count over from the new number.
  _reloadLoopCount = param.reloadLoopCount;
  // During a reload the indicator shows the fill, and RELOAD_END puts up the full load.
  if (!InReload(_phase) && ammoInfo) ammoInfo->SetInfo(_ammoCount, param.ammoCount);
}

// ---- shots ----

BaseAmmo* BasePlant::MakeShot(bool spendPoints) {
  // Only the first shot of an attack opens a new wave. The rest of a burst comes with spendPoints
  // false and shares its number, so one hit refunds the whole burst.
  if (spendPoints) {
    ++_wave;
    const PlantKind& kind = KindOf(type());
    GameLogic::AddPoints(-kind.shotCost, kind.payReason);
  }
  return MakeShot();
}

BaseAmmo* BasePlant::MakeShot() {
  if (!ammo) return nullptr;
  engine::GameObject* copy = engine::Instantiate(ammo->gameObject(), transform()->parent());
  copy->transform()->SetPosition(MouthPosition());
  copy->SetActive(true);
  auto* shot = copy->GetComponent<BaseAmmo>();
  // Any other plant's shot breaks the peas' streak of volleys that hit with every pea.
  if (type() != PLANT_TYPE::PEAS) Tovrek_Progress::ResetParam(ACHIEVEMENT::PEAS_AMMO);
  AddGadgetDamage(*shot);
  // Set after the copy is active, so code that runs on its activation must not count on the wave
  // or the plant.
  shot->wave = _wave;
  shot->plant = this;
  return shot;
}

// Takes the current level's entry alone, unlike ammo and reload loops, which add up: with a table
// of 1, 2, 3 a level 2 plant adds 2, not 3.
void BasePlant::AddGadgetDamage(BaseAmmo& shot) const {
  if (_gadgetLevel > 0) shot.AddDamage(GadgetEntry(KindOf(type()).secretAddDamage, _gadgetLevel));
}

// _waves holds the waves already refunded. A wave with at least one hit costs nothing in the end,
// and one without any keeps its cost.
void BasePlant::ImpactAmmo(int wave) {
  if (std::find(_waves.begin(), _waves.end(), wave) != _waves.end()) return;
  _waves.push_back(wave);
  const PlantKind& kind = KindOf(type());
  GameLogic::AddPoints(kind.shotCost, kind.refundReason);
}

// ---- the indicator, the bubble and the sound ----

void BasePlant::UpdateReload() {
  if (!ammoInfo || !InReload(_phase)) return;
  const float current = param.Length(_phase);
  const float start = param.Length(PHASE::RELOAD_START);
  const float loop = param.Length(PHASE::RELOAD_LOOP);
  const float end = param.Length(PHASE::RELOAD_END);
  // The fill is the share of the whole reload still to come. With start 1, loop 2, two loops and
  // end 1 the total is 6: the start runs from 1 down to 5/6, the loops down to 3/6 and 1/6, and
  // the end down to 0, without a jump between phases.
  const float total = start + loop * static_cast<float>(param.reloadLoopCount) + end;
  if (current <= 0 || total <= 0) return;
  const float left = (current - _time) / current;  // of the current phase
  float value = 0;
  if (_phase == PHASE::RELOAD_START) {
    value = 1 - (1 - left) * start / total;
  } else if (_phase == PHASE::RELOAD_LOOP) {
    // _reloadLoopCount includes the loop now playing, hence the minus 1. As the first of those two
    // loops begins, (1 + (1 + 2 - 1) * 2) / 6 gives 5/6, just where the start phase ended.
    value = (end + (left + static_cast<float>(_reloadLoopCount) - 1) * loop) / total;
  } else {
    value = left * end / total;
  }
  ammoInfo->Reload(value);
}

void BasePlant::ShowBuble(float time) {
  _buble = BubleText::Create(transform()->position() + BUBBLE_OFFSET, RELOAD_BUBBLE, time);
  _canBuble = false;
}

void BasePlant::HideBuble() {
  if (_buble) _buble->Hide();
}

// The plant has one source, made on its first sound, and each new sound takes over its clip.
void BasePlant::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  engine::AudioSource* source = _audio ? _audio.get() : AddAudio();
  source->clip = clip;
  source->Play();
}

engine::AudioSource* BasePlant::AddAudio() {
  engine::AudioSource* source = ZeroZed::AddSoundChild(transform());
  _audio = source;
  return source;
}

// ---- aiming helpers ----

engine::AnimationState* BasePlant::ClipState(PLANT_PHASE phase) const {
  // NO and ALL give an empty name and so no state.
  const std::string_view name = ClipName(phase);
  if (!anim || name.empty() || !anim->GetClip(name)) return nullptr;
  return &(*anim)[name];
}

Vector3 BasePlant::MouthPosition() const {
  return mouth ? mouth->position() : transform()->position();
}

// The aim point is taken at depth 0, so with a mouth at another depth the vector has a z part, and
// its x and y alone are shorter than 1.
Vector3 BasePlant::AimDirection() const {
  const Vector3 toAim = Vector3{_aimPosition.x, _aimPosition.y, 0} - MouthPosition();
  const float length = toAim.Magnitude();
  // The aim point lies right of the plant, so this only guards a template whose mouth sits on it.
  return length > 0 ? toAim / length : Vector3{1, 0, 0};
}

// Depth is left out: 0 points straight right, 90 straight up, and an aim point below the mouth
// gives a negative angle.
float BasePlant::AimAngle() const {
  const Vector3 from = MouthPosition();
  return std::atan2(_aimPosition.y - from.y, _aimPosition.x - from.x) * engine::Mathf::Rad2Deg;
}

// While the plant is still rising no line is drawn, though Aim already takes new points.
void BasePlant::ShowStraightAim(bool (*inside)(Vector2)) const {
  if (_phase == PHASE::AIM_LOOP) AimLine::Straight(MouthPosition(), AimDirection(), inside, DrawDot);
}

Vector2 BasePlant::ArcVelocity() const {
  return AimLine::ArcVelocity(MouthPosition(), _aimPosition);
}

void BasePlant::ShowArcAim() const {
  if (_phase == PHASE::AIM_LOOP) AimLine::Arc(MouthPosition(), ArcVelocity(), DrawDot);
}

// Must come after Init has taken the phase length from the clip, and once only, as each call
// multiplies it again. A 1 s clip gets length 3 and speed 1/3, then the phase is doubled to 6 s,
// room for two slowed plays.
void BasePlant::SlowAimLoop() {
  constexpr float SLOWER = 3, PLAYS = 2;
  float& length = param.phaseLength[static_cast<std::size_t>(PHASE::AIM_LOOP)];
  length *= SLOWER;
  if (engine::AnimationState* clip = ClipState(PHASE::AIM_LOOP); clip && length > 0)
    clip->speed = clip->length / length;
  length *= PLAYS;
}

void BasePlant::TurnHead(HEAD_AXIS axis, float target, HeadRule rule) {
  if (!head_) return;
  const auto share = [this](PHASE phase) {
    // Both shares use the current _time whatever the phase, so a rule can rely on one only while
    // at.phase is that phase; -1 means the phase has no length. 0.1 s into a 0.4 s phase gives
    // 0.25.
    const float length = param.Length(phase);
    return length > 0 ? _time / length : -1;
  };
  const HeadPhase at{
      .phase = _phase, .aimStart = share(PHASE::AIM_START), .attackEnd = share(PHASE::ATTACK_END)};
  Vector3 angles = head_->localEulerAngles();
  float& angle = axis == HEAD_AXIS::X ? angles.x : angles.y;
  angle = rule(at, angle, target);
  head_->SetLocalEulerAngles(angles);
}

void BasePlant::DrawDot(Vector2 position) {
  const std::shared_ptr<engine::Material> material = TemplateRegistry::mat();
  const float h = DOT_HALF_SIZE * CONST::CHARACTER_SIZE_MULTIPLIER;
  const auto [x, y] = position;
  // Corners and texture points run in the same order, clockwise from the lower left; reordering
  // one list alone would distort the picture.
  engine::Graphics::DrawQuad(
      material.get(), {Vector3{x - h, y - h, 0}, {x - h, y + h, 0}, {x + h, y + h, 0}, {x + h, y - h, 0}},
      {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}});
}

}  // namespace rootmire
