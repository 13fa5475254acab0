#include "battle/Enemies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "battle/AeroBase.h"
#include "battle/AeroEnemy.h"
#include "battle/Bonuses.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/LevelParameters.h"
#include "enemies/BaseEnemy.h"
#include "enemies/CarrotBomber.h"
#include "enemies/bosses/Captain.h"
#include "enemies/bosses/DefaultBoss.h"
#include "enemies/walkers/PlateEnemy.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "plants/Frog.h"
#include "plants/GoodPilotBase.h"

namespace rootmire {

namespace {

constexpr int AMBIENT_SOUND_COUNT = 7;
constexpr float AMBIENT_PAUSE_MIN = 10;
constexpr float AMBIENT_PAUSE_SPREAD = 5;
// Levels that keep their own quiet.
constexpr std::array QUIET_LEVELS = {12, 28, 33, 41};

using ENEMY_SLOT = TemplateRegistry::ENEMY_SLOT;
using BOSS_SLOT = TemplateRegistry::BOSS_SLOT;
using ALLY_SLOT = TemplateRegistry::ALLY_SLOT;

// The walking boss has no timeline name: he is the type of his template's number, brought in
// once the main list is done.
constexpr auto SLURVANE_TYPE = static_cast<ENEMY_TYPE>(TemplateRegistry::Slot(ENEMY_SLOT::SLURVANE));
// Where a SECRET level's boxes stand in place of a boss.
constexpr float SECRET_BOXES_COLUMN = 10.75f;
constexpr float SECRET_BOXES_ROW = 4;
constexpr float SECRET_BOXES_DEPTH = 0.6f;
// A waiting entry holds the clock just short of its release.
constexpr float WAIT_HOLD = 0.1f;
// Without a boss, a waiting entry comes while one enemy is still alive.
constexpr int WAIT_LIMIT_WITHOUT_BOSS = 1;
constexpr int LOOP_PENALTY_MUL = 2;
// The progress of a boss that retreats stops at this share.
constexpr float RETIRE_PROGRESS_SHARE = 0.65f;

// What an entry is worth, including what the enemy brings along; indexed by ENEMY_TYPE, a line
// for each value. The plane kinds add their paratroopers from the level's descent record.
// clang-format off
constexpr auto ENEMY_POINTS = std::to_array<int>({
    0,    // UNKNOWN
    80,   // INFANTRY
    80,   // HEAVY_INFANTRY
    167,  // KAMIKAZE
    117,  // PILOT, + 80 per paratrooper
    0,    // CARROT
    0,    // WAVE
    210,  // GRAVEDIGGER
    170,  // SKARVOLD, + 80 per paratrooper
    0,    // PILOT_GOOD
    0,    // SKARVOLD_GOOD
    178,  // INTELLIGENT
    217,  // ELUSIVE
    268,  // STURDY_FELLOW
    318,  // PYROTECHNIST
    260,  // SENIOR_GRAVEDIGGER
    0,    // CARROT_BOMB
    387,  // QUORLAN
    0,    // the walking boss
    275,  // GORILLA
    358,  // GORILLA_BIG
    0, 0, 0, 0, 0, 0,  // the boxes: from CONST::PARASHUTE_BOX_POINTS
    400,  // CARROT_BOMBER_COIN
    400,  // CARROT_BOMBER_GADGET
});
// clang-format on
static_assert(ENEMY_POINTS.size() == ENEMY_TYPE_COUNT, "every ENEMY_TYPE value needs its line of points");
constexpr int PARATROOPER_POINTS = 80;

bool IsBox(ENEMY_TYPE type) {
  return type >= ENEMY_TYPE::BOX_PEPPER && type <= ENEMY_TYPE::BOX_CORN;
}

// The planes whose coming makes the captain wave for air support.
bool IsPlane(ENEMY_TYPE type) {
  return type == ENEMY_TYPE::PILOT || type == ENEMY_TYPE::SKARVOLD;
}

bool IsCrateBomber(ENEMY_TYPE type) {
  return type == ENEMY_TYPE::CARROT_BOMBER_COIN || type == ENEMY_TYPE::CARROT_BOMBER_GADGET;
}

// What the bomber's crate brings home. A template of another kind in the bomber's slot is
// reported and flies as it is.
void LoadCrate(BaseEnemy& enemy, ENEMY_TYPE type) {
  auto* bomber = enemy.GetComponent<CarrotBomber>();
  if (!bomber) {
    engine::LogError("CRITICAL ERROR!!!!");
    return;
  }
  bomber->boxType =
      type == ENEMY_TYPE::CARROT_BOMBER_GADGET ? CARROT_BOX_TYPE::GADGET : CARROT_BOX_TYPE::COINS;
}

bool HasCrateBomber(std::span<const EnemyAppearance> list) {
  return std::any_of(list.begin(), list.end(),
                     [](const EnemyAppearance& e) { return IsCrateBomber(e.enemyType); });
}

// The level's ally records; none send anything without a level.
GoodPilotParameter Pilots() {
  const GoodPilotParameter* pilots = GameLogic::goodPilotParameter();
  return pilots ? *pilots : GoodPilotParameter{};
}

FrogParameter Frogs() {
  const FrogParameter* frogs = GameLogic::frogParameter();
  return frogs ? *frogs : FrogParameter{};
}

// The template of each boss that stands from the level start.
std::optional<BOSS_SLOT> BossSlot(BOSS_TYPE type) {
  switch (type) {
    case BOSS_TYPE::DEFAULT:
      return BOSS_SLOT::CAPTAIN;
    case BOSS_TYPE::TOMATO:
    case BOSS_TYPE::CORN:
    case BOSS_TYPE::EGGPLANT:
    case BOSS_TYPE::PUMPKIN:
    case BOSS_TYPE::CUCUMBER:
    case BOSS_TYPE::PEPPER:
    case BOSS_TYPE::PEAS:
    case BOSS_TYPE::FROGGY:
      return BOSS_SLOT::PLANT_BOSS;
    case BOSS_TYPE::GRENADORN:
      return BOSS_SLOT::GRENADORN;
    case BOSS_TYPE::KING:
      return BOSS_SLOT::KING;
    case BOSS_TYPE::DRACULA:
      return BOSS_SLOT::DRACULA;
    case BOSS_TYPE::NONE:
    case BOSS_TYPE::SLURVANE:
    case BOSS_TYPE::SECRET:
      break;
  }
  return std::nullopt;
}

}  // namespace

void Enemies::Awake() {
  _this = this;
}

void Enemies::OnDestroy() {
  if (_this == this) _this = nullptr;
}

// --- Level start ----------------------------------------------------------------------------

void Enemies::StartLevel() {
  if (_this) _this->Prepare();
}

void Enemies::Prepare() {
  pointsMul = 1;
  for (engine::Transform* child : transform()->children()) engine::Destroy(child->gameObject());
  _boss = nullptr;  // its destruction takes effect at the end of the frame
  _time = 0;
  _soundTime = 0;
  _appearanceTime = 0;
  _currentAppearanceEnemy = 0;
  _currentAppearanceLoopEnemy = 0;
  _currentEnemyAppearance.reset();
  _slurvaneCalled = false;
  _carrotKillCount = GameLogic::carrotKillCount();
  const GoodPilotParameter pilots = Pilots();
  const FrogParameter frogs = Frogs();
  _timePilot = 0;
  _timeBaron = engine::Random::Range(pilots.baronMinTime, pilots.baronMaxTime);
  _isGoodPilot = pilots.pilotMaxTime > 0;
  _isGoodBaron = pilots.baronMaxTime > 0;
  _wasntFirstGoodPilot = true;
  _timeFrog = engine::Random::Range(frogs.frogMinTime, frogs.frogMaxTime);
  _isFrog = frogs.frogCount > 0 && frogs.frogMaxTime > 0;
  PlaceBoss();
  InitWaves();
  SetEnabled(true);
  const auto main = GameLogic::enemyAppearances();
  _carrotCount = _carrotKillCount > 0
                     ? static_cast<int>(std::count_if(
                           main.begin(), main.end(),
                           [](const EnemyAppearance& e) { return e.enemyType == ENEMY_TYPE::CARROT; }))
                     : 0;
  gourmetEnd = false;
}

void Enemies::PlaceBoss() {
  const BOSS_TYPE type = GameLogic::bossType();
  if (type == BOSS_TYPE::SECRET ||
      (type == BOSS_TYPE::SLURVANE && (HasCrateBomber(GameLogic::enemyAppearances()) ||
                                       HasCrateBomber(GameLogic::enemyLoopAppearances())))) {
    PlaceSecretBoxes();
    return;
  }
  const std::optional<BOSS_SLOT> slot = BossSlot(type);
  if (!slot) return;
  const DefaultBoss* original =
      TemplateRegistry::Entry(TemplateRegistry::bossTemplates(), *slot, "bossTemplates");
  if (!original) return;
  // The boss places itself on its first frame.
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), transform());
  copy->SetActive(true);
  _boss = copy->GetComponent<DefaultBoss>();
}

DefaultBoss* Enemies::StandingBoss() const {
  return _boss ? _boss->GetComponent<DefaultBoss>() : nullptr;
}

void Enemies::PlaceSecretBoxes() {
  if (!secretBoxes) {
    engine::LogError("Enemies: no secret boxes on the scene");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(secretBoxes->gameObject(), transform());
  copy->transform()->SetPosition({PathClass::XToCellCenterX(SECRET_BOXES_COLUMN),
                                  PathClass::YToCellBottomY(SECRET_BOXES_ROW), SECRET_BOXES_DEPTH});
  copy->transform()->SetLocalScale(engine::Vector3::one() * CONST::CHARACTER_SIZE_MULTIPLIER);
  copy->SetActive(true);
}

// The wave marks: the running time up to each WAVE entry, then the whole level's time.
void Enemies::InitWaves() {
  std::vector<float> marks;
  levelTime = 0;
  for (const EnemyAppearance& entry : GameLogic::enemyAppearances()) {
    levelTime += entry.deltaTime;
    if (entry.enemyType == ENEMY_TYPE::WAVE) marks.push_back(levelTime);
  }
  marks.push_back(levelTime);
  GameLogic::InitWaves(marks);
}

// --- Creating enemies -----------------------------------------------------------------------

BaseEnemy* Enemies::NewEnemy(ENEMY_TYPE type, bool notDescent, float speedScale) {
  if (type == ENEMY_TYPE::WAVE) {
    if (attack) attack->Play();
    PlaySound(WAVE_SOUND);
    return nullptr;
  }
  const BaseEnemy* original = TemplateRegistry::Entry(TemplateRegistry::enemyTemplates(),
                                                      TemplateRegistry::EnemySlot(type), "enemyTemplates");
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), transform());
  copy->SetActive(true);  // templates are inactive prototypes: the enemy registers here
  auto* enemy = copy->GetComponent<BaseEnemy>();
  if (auto* drop = copy->GetComponent<AeroEnemy>())
    drop->SetId(static_cast<int>(type) - static_cast<int>(ENEMY_TYPE::BOX_PEPPER));
  enemy->pointsMul = pointsMul;
  enemy->speedScale = speedScale;
  if (IsCrateBomber(type)) LoadCrate(*enemy, type);
  if (notDescent) GameLogic::ViewEnemyMagic();
  return enemy;
}

BaseEnemy* Enemies::DescentEnemy(ENEMY_TYPE type) {
  return _this ? _this->NewEnemy(type, false, 1) : nullptr;
}

int Enemies::GetEnemyPoints(ENEMY_TYPE type) {
  const int index = static_cast<int>(type);
  if (index < 1 || index >= static_cast<int>(ENEMY_POINTS.size())) return 0;
  if (IsBox(type))
    return CONST::At(CONST::PARASHUTE_BOX_POINTS, index - static_cast<int>(ENEMY_TYPE::BOX_PEPPER));
  int points = ENEMY_POINTS[static_cast<std::size_t>(index)];
  if (const DescentParameter* descent = GameLogic::descentParameter()) {
    if (type == ENEMY_TYPE::PILOT) points += PARATROOPER_POINTS * descent->countPilot;
    if (type == ENEMY_TYPE::SKARVOLD) points += PARATROOPER_POINTS * descent->countBaron;
  }
  return points;
}

// --- Per frame ------------------------------------------------------------------------------

void Enemies::Update() {
  if (GameLogic::isPause() || GameLogic::isEnd()) return;
  const float dt = engine::Time::deltaTime;
  _time += dt;
  _timePilot -= dt;
  _timeBaron -= dt;
  _soundTime -= dt;
  _timeFrog -= dt;
  PlayAmbientSound();
  if (_currentAppearanceEnemy < static_cast<int>(GameLogic::enemyAppearances().size())) UpdateMainList();
  if (_currentAppearanceEnemy >= static_cast<int>(GameLogic::enemyAppearances().size()))
    UpdateAfterMainList();
  SendAllies();
  UpdateProgress();
}

void Enemies::PlayAmbientSound() {
  engine::AudioSource* source = audioSource();
  if (_soundTime > 0 || !source || source->isPlaying()) return;
  _soundTime = AMBIENT_PAUSE_MIN + AMBIENT_PAUSE_SPREAD * engine::Random::value();
  const auto index = static_cast<std::size_t>(std::floor(AMBIENT_SOUND_COUNT * engine::Random::value()));
  if (index >= sounds.size()) return;
  source->clip = sounds[index];
  const int n = GameLogic::levelLocationNumber();
  if (std::find(QUIET_LEVELS.begin(), QUIET_LEVELS.end(), n) == QUIET_LEVELS.end()) source->Play();
}

void Enemies::UpdateMainList() {
  const BOSS_TYPE bossType = GameLogic::bossType();
  if (_currentEnemyAppearance) {
    const EnemyAppearance& last = *_currentEnemyAppearance;
    // A boss below the entry's health share lets the next entry come now.
    if (bossType != BOSS_TYPE::NONE && last.bossHealth > 0 &&
        (!_boss || bossHealthPercent() < last.bossHealth))
      _time = _appearanceTime;
    // A waiting entry holds the clock until few enough enemies are left; its own delay no
    // longer counts.
    if (last.waitForDeath) {
      const int limit = bossType == BOSS_TYPE::NONE ? WAIT_LIMIT_WITHOUT_BOSS : 0;
      _time = LivingCount() > limit ? _appearanceTime - WAIT_HOLD : _appearanceTime;
    }
  }
  ReleaseMainEntries();
  if (_currentAppearanceEnemy >= static_cast<int>(GameLogic::enemyAppearances().size())) pointsMul *= 0.5f;
}

void Enemies::ReleaseMainEntries() {
  const auto main = GameLogic::enemyAppearances();
  const BOSS_TYPE bossType = GameLogic::bossType();
  while (_time >= _appearanceTime && _currentAppearanceEnemy < static_cast<int>(main.size())) {
    // The entry that waited for the boss's health lets the boss show its thought.
    if (_currentEnemyAppearance && _currentEnemyAppearance->bossHealth > 0) {
      if (DefaultBoss* boss = StandingBoss()) boss->HaveProblem();
    }
    const EnemyAppearance& entry = main[static_cast<std::size_t>(_currentAppearanceEnemy++)];
    _currentEnemyAppearance = entry;
    _appearanceTime += entry.deltaTime;
    if (BaseEnemy* enemy = NewEnemy(entry.enemyType, true, entry.speedScale)) enemy->Appearance();
    if (IsPlane(entry.enemyType) && bossType != BOSS_TYPE::NONE) Captain::AirHelp();
  }
}

void Enemies::UpdateAfterMainList() {
  // The walking boss comes once a level: a level whose scene lacks him logs that once.
  if (GameLogic::bossType() == BOSS_TYPE::SLURVANE && !_slurvaneCalled) {
    _slurvaneCalled = true;
    _boss = NewEnemy(SLURVANE_TYPE, true, 1);
    if (_boss) _boss->Appearance();
  }
  // A boss that waits for the main list (the King of the introductory level) joins in now.
  if (_boss && !_boss->enabled()) _boss->SetEnabled(true);
  if (!GameLogic::enemyLoopAppearances().empty()) {
    ReleaseLoopEntries();
    return;
  }
  const BonusChanses* bonuses = GameLogic::bonusChanses();
  // A level with a drop quota is ended by its drops, never here.
  if (LivingCount() < 1 && bonuses && bonuses->totalCount < 1 && !gourmetEnd) {
    const float quota = GameLogic::boxPoints();
    GameLogic::GameOver(quota <= 0 || GameLogic::currentBoxPoints() >= quota);
    gourmetEnd = quota > 0;
  }
}

void Enemies::ReleaseLoopEntries() {
  const auto loop = GameLogic::enemyLoopAppearances();
  const bool slurvane = GameLogic::bossType() == BOSS_TYPE::SLURVANE;
  float loopTime = 0;
  for (const EnemyAppearance& entry : loop) loopTime += entry.deltaTime;
  // A loop whose entries take no time would never let the clock catch up: one pass per frame.
  int releasesLeft = loopTime > 0 ? -1 : static_cast<int>(loop.size());
  while (_time >= _appearanceTime && releasesLeft-- != 0) {
    const EnemyAppearance& entry = loop[static_cast<std::size_t>(_currentAppearanceLoopEnemy)];
    if (++_currentAppearanceLoopEnemy >= static_cast<int>(loop.size())) {
      _currentAppearanceLoopEnemy = 0;
      pointsMul *= 0.5f;
    }
    _appearanceTime += entry.deltaTime;
    BaseEnemy* enemy = NewEnemy(entry.enemyType, true, entry.speedScale);
    if (!enemy) continue;
    if (!slurvane)
      GameLogic::AddPoints(-LOOP_PENALTY_MUL * GetEnemyPoints(entry.enemyType),
                           "LOOP PENALTY " + EnumName(entry.enemyType));
    enemy->Appearance();
    if (IsPlane(entry.enemyType) && GameLogic::bossType() != BOSS_TYPE::NONE) Captain::AirHelp();
  }
}

void Enemies::SendAllies() {
  const GoodPilotParameter pilots = Pilots();
  if (_isGoodPilot && _timePilot < 0)
    SendGoodPilot(ALLY_SLOT::PILOT, pilots.pilotMinTime, pilots.pilotMaxTime, _timePilot);
  if (_isGoodBaron && _timeBaron < 0)
    SendGoodPilot(ALLY_SLOT::SKARVOLD, pilots.baronMinTime, pilots.baronMaxTime, _timeBaron);
  if (!_isFrog || _timeFrog >= 0) return;
  const FrogParameter frogs = Frogs();
  _timeFrog = engine::Random::Range(frogs.frogMinTime, frogs.frogMaxTime);
  // The limit counts every frog, a caged one too.
  if (Frog::Count() >= frogs.frogCount || !frogTemplate) return;
  engine::GameObject* copy = engine::Instantiate(frogTemplate->gameObject(), transform());
  copy->SetActive(true);
  copy->GetComponent<Frog>()->Appearance();
}

// The first ally plane of a level enters from the left.
void Enemies::SendGoodPilot(TemplateRegistry::ALLY_SLOT kind, float minTime, float maxTime, float& timer) {
  timer = engine::Random::Range(minTime, maxTime);
  const GoodPilotBase* original =
      TemplateRegistry::Entry(TemplateRegistry::goodPilotBase(), kind, "goodPilotBase");
  if (!original) return;
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), transform());
  copy->SetActive(true);
  copy->GetComponent<GoodPilotBase>()->Appearance(_wasntFirstGoodPilot);
  _wasntFirstGoodPilot = false;
}

void Enemies::UpdateProgress() const {
  const BOSS_TYPE bossType = GameLogic::bossType();
  const BonusChanses* bonuses = GameLogic::bonusChanses();
  float value = 0;
  if (GameLogic::boxPoints() > 0) {
    value = GameLogic::currentBoxPoints() / GameLogic::boxPoints();
  } else if (bossType != BOSS_TYPE::NONE && bossType != BOSS_TYPE::SECRET) {
    if (_boss && _boss->healthMax() > 0) {
      value = (_boss->healthMax() - _boss->health()) / _boss->healthMax();
      if (CONST::MUST_BOSS_RETIRE(BOSS_TYPE::NONE, GameLogic::locationNumber(), GameLogic::levelNumber()))
        value *= RETIRE_PROGRESS_SHARE;
    }
  } else if (!bonuses || bonuses->totalCount < 1) {
    value = levelTime > 0 ? _time / levelTime : 0;
  } else {
    // A drop-quota level counts the parachutes dropped against the quota and those still falling.
    value = static_cast<float>(Bonuses::count) /
            static_cast<float>(bonuses->totalCount + static_cast<int>(AeroBase::all().size()));
  }
  GameLogic::SetProgress(value);
}

int Enemies::LivingCount() {
  return static_cast<int>(BaseEnemy::all().size()) - static_cast<int>(PlateEnemy::all().size());
}

// --- Ends and carrots -----------------------------------------------------------------------

void Enemies::StartWin() {
  if (!_this) return;
  BaseEnemy::all().ForEach([](BaseEnemy& enemy) { enemy.StartRetire(); });  // retreats may end enemies
  const BOSS_TYPE bossType = GameLogic::bossType();
  engine::Log("StartWin " + EnumName(bossType));
  if (bossType != BOSS_TYPE::SLURVANE) {
    const auto main = GameLogic::enemyAppearances();
    while (_this->_currentAppearanceEnemy < static_cast<int>(main.size())) {
      const EnemyAppearance& entry = main[static_cast<std::size_t>(_this->_currentAppearanceEnemy++)];
      _this->_currentEnemyAppearance = entry;
      GameLogic::AddPoints(GetEnemyPoints(entry.enemyType), "EARLY END " + EnumName(entry.enemyType));
    }
  }
  _this->SetEnabled(false);
}

void Enemies::StartWave() {
  if (!_this) return;
  _this->_currentAppearanceEnemy = 0;
  _this->_time = 0;
  _this->_appearanceTime = 0;
  gourmetEnd = false;
}

void Enemies::ApplyDamageBoss(float value) {
  const BOSS_TYPE bossType = GameLogic::bossType();
  if (!_this || bossType == BOSS_TYPE::NONE || bossType == BOSS_TYPE::SLURVANE) return;
  if (DefaultBoss* boss = _this->StandingBoss()) boss->ApplyDamageBoss(value);
}

float Enemies::bossHealthPercent() {
  if (!_this || !_this->_boss || _this->_boss->healthMax() <= 0) return 0;
  return _this->_boss->health() / _this->_boss->healthMax();
}

void Enemies::CheckBossWin() {
  if (!_this) return;
  const BOSS_TYPE bossType = GameLogic::bossType();
  const bool bossGone = bossType != BOSS_TYPE::NONE && bossType != BOSS_TYPE::SECRET &&
                        (!_this->_boss || _this->_boss->health() <= 0);
  const bool carrotsThrough = GameLogic::carrotKillCount() > 0 && _this->_carrotCount <= 0;
  if (bossGone || carrotsThrough) GameLogic::GameOver(true);
}

// Only a level with a carrot rule is won or lost by its carrots: elsewhere a carrot's death or
// homecoming decides nothing.
void Enemies::KillCarrot() {
  if (!_this) return;
  --_this->_carrotCount;
  if (_this->_carrotKillCount <= 0) return;
  --_this->_carrotKillCount;
  GameLogic::SetCarrotKillCount(true);
  if (_this->_carrotKillCount <= 0) {
    GameLogic::ForceLose();
  } else if (_this->_carrotCount <= 0) {
    StartWin();
    GameLogic::GameOver(true);
  }
}

void Enemies::ReachCarrot() {
  if (!_this) return;
  GameLogic::SetCarrotKillCount(false);
  if (--_this->_carrotCount <= 0 && GameLogic::carrotKillCount() > 0) {
    StartWin();
    GameLogic::GameOver(true);
  }
}

void Enemies::Untouchable() {
  if (_this) _this->PlaySound(UNTOUCHABLE_SOUND);
}

engine::Transform* Enemies::GetTransform() {
  return _this ? _this->transform() : nullptr;
}

void Enemies::PlaySound(int index) {
  engine::AudioSource* source = audioSource();
  if (!source || index < 0 || static_cast<std::size_t>(index) >= sounds.size()) return;
  source->clip = sounds[static_cast<std::size_t>(index)];
  source->Play();
}

engine::AudioSource* Enemies::audioSource() const {
  return GetComponent<engine::AudioSource>();
}

}  // namespace rootmire
