/*
 * Drives one battle from the parsing of its level text to the payout and the way out of the scene.
 * PreStartLevel sets the level up and enters START_LEVEL, StartLevel begins PLAY, GameOver hands
 * the result to RecordEnd, which enters END_LEVEL, and Update counts the end delay until
 * LeaveLevel returns to MENU. The static methods reach the running controller through _this, which
 * Awake sets and OnDestroy clears, and fall back to a default or do nothing without one. Score,
 * coins, kills and hint state belong to the controller and are set back at the level's start.
 */
#include "battle/GameLogic.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/BattleScreens.h"
#include "battle/Bonuses.h"
#include "battle/Enemies.h"
#include "battle/EnemyClass.h"
#include "battle/Fertilizer.h"
#include "battle/FogAnim.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "battle/PowerupButton.h"
#include "content/Discount.h"
#include "data/AllLevels.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "enemies/walkers/CarrotBox.h"
#include "enemies/walkers/PlateEnemy.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Prefs.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/BaseMenu.h"
#include "services/ApplicationStatistics.h"
#include "services/RequestsServer.h"
#include "services/Review_Tovrek.h"

namespace rootmire {

namespace {

// Index into shelfTextures for the introductory levels; the others use their location number.
constexpr int INTRO_SHELF_TEXTURE = 3;
// From the first level of the fourth location on, a win ends in the final cut-scene.
constexpr int FINAL_LEVEL_NUMBER = LevelInPlay::KING_LEVEL;
// Full black is reached after four seconds.
constexpr float FADE_PER_SECOND = 0.25f;

// Indices into musics. PlayMusic uses them unchecked, so that array needs an entry for each.
constexpr int MUSIC_LOOP = 0;
constexpr int MUSIC_WIN = 1;
constexpr int MUSIC_LOSS = 2;

// The first of a level's hint checks; the first-aid lesson comes at once.
constexpr int FIRST_CHECK = 1;

// The first-sighting hints: the class that triggers one on its level ("" for any, also the
// start of play). A hint for the first check only shows once without setting the level's flag.
struct FirstSightingHint {
  // The lookup takes the first row with the level's number, so a second row for the same level
  // would not be reached.
  int level;
  std::string_view enemyClass;
  HINT hint;
  bool firstCheckOnly;
};
// clang-format off
constexpr std::array FIRST_SIGHTING_HINTS = {
    FirstSightingHint{.level = CONST::TUTORIAL_SUNFLOWER_LEVEL_NUMBER, .enemyClass = "", .hint = HINT::SUNFLOWER, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_RELEASE_LEVEL_NUMBER, .enemyClass = "", .hint = HINT::PLANT_BOSS, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_TOMATO_LEVEL_NUMBER, .enemyClass = "", .hint = HINT::TOMATO, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_CARROT_LEVEL_NUMBER, .enemyClass = EnemyClass::CARROT, .hint = HINT::CARROT, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_PUMPKIN_LEVEL_NUMBER, .enemyClass = "", .hint = HINT::PUMPKIN, .firstCheckOnly = true},
    FirstSightingHint{.level = CONST::TUTORIAL_BOMBER_LEVEL_NUMBER, .enemyClass = "", .hint = HINT::BOMBING, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_PARACHUTE_LEVEL_NUMBER, .enemyClass = EnemyClass::PARACHUTE, .hint = HINT::AIR_SUPPORT, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_SKARVOLD_LEVEL_NUMBER, .enemyClass = EnemyClass::SKARVOLD, .hint = HINT::AIRFALL, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_PYROTECHNIST_LEVEL_NUMBER, .enemyClass = EnemyClass::PYROTECHNIST, .hint = HINT::PYROTECHNIST, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_SHAKE_LEVEL_NUMBER, .enemyClass = EnemyClass::BONUS, .hint = HINT::AVALANCHE, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_FROG_LEVEL_NUMBER, .enemyClass = EnemyClass::FROG, .hint = HINT::FROG, .firstCheckOnly = false},
    FirstSightingHint{.level = CONST::TUTORIAL_BIRD_DAMAGE_LEVEL_NUMBER, .enemyClass = EnemyClass::STURDY_FELLOW, .hint = HINT::NOSEDIVE, .firstCheckOnly = false},
    FirstSightingHint{.level = GameLogic::INTRO_LEVEL_NUMBER, .enemyClass = "", .hint = HINT::SUNFLOWER_ZERO, .firstCheckOnly = false},
};
// clang-format on

// Levels that teach a power-up instead of an enemy: from which check on, and which power-up.
struct PowerupHint {
  // A level listed here gets no first-sighting hint; ShowFirstEnemyHint leaves it to
  // ViewEnemyMagic.
  int level;
  int fromCheck;
  int powerup;
};
// clang-format off
constexpr std::array POWERUP_HINTS = {
    PowerupHint{.level = CONST::UNTOUCHABLE_LEVEL_NUMBER, .fromCheck = CONST::UNTOUCHABLE_ENEMY_NUMBER, .powerup = PowerupButton::UNTOUCHABLE},
    PowerupHint{.level = CONST::FIRS_AID_LEVEL_NUMBER, .fromCheck = FIRST_CHECK, .powerup = PowerupButton::FIRS_AID},
    PowerupHint{.level = CONST::ANNIHILATION_LEVEL_NUMBER, .fromCheck = CONST::ANNIHILATION_ENEMY_NUMBER, .powerup = PowerupButton::ANNIHILATION},
};
// clang-format on

// Kill points by the enemy's exact class; classes not listed score nothing.
struct KillScore {
  std::string_view enemyClass;
  // Added to the score as it stands. The carrot rows negate their constant, and AddPoints keeps
  // the total from falling below 0.
  int points;
  std::string_view reason;
};
// clang-format off
constexpr std::array KILL_SCORES = {
    KillScore{EnemyClass::INFANTRY, CONST::INFANTRY_DEATH_POINTS, "KILL INFANTRY"},
    KillScore{EnemyClass::HEAVY_INFANTRY, CONST::HEAVY_INFANTRY_DEATH_POINTS, "KILL HEAVY INFANTRY"},
    KillScore{EnemyClass::KAMIKAZE, CONST::KAMIKAZE_DEATH_POINTS, "KILL KAMIKAZE"},
    KillScore{EnemyClass::GRAVEDIGGER, CONST::GRAVEDIGGER_DEATH_POINTS, "KILL GRAVEDIGGER"},
    KillScore{EnemyClass::SENIOR_GRAVEDIGGER, CONST::SENIOR_GRAVEDIGGER_DEATH_POINTS, "KILL SENIOR_GRAVEDIGGER"},
    KillScore{EnemyClass::PLATE_ENEMY, CONST::PLATE_DEATH_POINTS, "KILL PLATE"},
    KillScore{EnemyClass::PYROTECHNIST, CONST::PYROTECHNIST_DEATH_POINTS, "KILL PYROTECHNIST"},
    KillScore{EnemyClass::PYROTECHNIST_ROCKET, CONST::ROCKET_DEATH_POINTS, "KILL ROCKET"},
    KillScore{EnemyClass::QUORLAN, CONST::QUORLAN_DEATH_POINTS, "KILL QUORLAN"},
    KillScore{EnemyClass::PILOT, CONST::PILOT_DEATH_POINTS, "KILL PILOT"},
    KillScore{EnemyClass::SKARVOLD, CONST::SKARVOLD_DEATH_POINTS, "KILL SKARVOLD"},
    KillScore{EnemyClass::ELUSIVE, CONST::ELUSIVE_DEATH_POINTS, "KILL ELUSIVE"},
    KillScore{EnemyClass::INTELLIGENT, CONST::INTELLIGENT_DEATH_POINTS, "KILL INTELLIGENT"},
    KillScore{EnemyClass::STURDY_FELLOW, CONST::STURDLY_FELLOW_DEATH_POINTS, "KILL STURDLY FELLOW"},
    KillScore{EnemyClass::CAPTAIN, CONST::CAPTAIN_DEATH_POINTS, "KILL CAPTAIN"},
    KillScore{EnemyClass::DRACULA, CONST::DRACULA_DEATH_POINTS, "KILL DRACULA"},
    KillScore{EnemyClass::GRENADORN, CONST::GRENADORN_DEATH_POINTS, "KILL GRENADORN"},
    KillScore{EnemyClass::SLURVANE, CONST::SLURVANE_CAPTAIN_DEATH_POINTS, "KILL SLURVANE"},
    KillScore{EnemyClass::KING_BOSS, CONST::KING_DEATH_POINTS, "KILL KING"},
    KillScore{EnemyClass::BOSS_PLANT, CONST::PLANT_DEATH_POINTS, "KILL PLANT BOX"},
    KillScore{EnemyClass::CARROT, -CONST::CARROT_DEATH_POINTS, "KILL CARROT"},
    KillScore{EnemyClass::CARROT_BOX, -CONST::CARROT_DEATH_POINTS, "KILL CARROT"},
};
// clang-format on

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

// What the player's state reads of the battle while a controller runs.
class BattleAnswers final : public LevelInPlay::Battle {
 public:
  BOSS_TYPE bossType() const override { return GameLogic::bossType(); }
  int bedPoints() const override { return Fertilizer::GetCount(); }
  int standingPlates() const override { return PlateEnemy::GetCount(); }
};
// LevelInPlay is given this object's address in Awake. It has static lifetime and no state of its
// own, so it outlives each controller that registers it.
const BattleAnswers BATTLE_ANSWERS;

}  // namespace

// --- Static queries -------------------------------------------------------------------------

bool GameLogic::isPause() {
  // Without a controller the battle counts as paused. END_LEVEL and MENU do not, so code that must
  // also stop after the end has to ask isEnd as well.
  return !_this || _this->_phase == GAME_PHASE::START_LEVEL || _this->_phase == GAME_PHASE::PAUSE;
}

bool GameLogic::isStartingLevel() {
  return !_this || _this->_phase == GAME_PHASE::START_LEVEL;
}

bool GameLogic::isEnd() {
  // Unlike isPause, this answers false without a controller. MENU counts as ended, before a
  // level's start as well as after its end delay.
  return _this && (_this->_phase == GAME_PHASE::END_LEVEL || _this->_phase == GAME_PHASE::MENU);
}

bool GameLogic::isLose() {
  // isEnd is false without a controller, which keeps _this from being read when it is null.
  return isEnd() && !_this->_win;
}

bool GameLogic::lifeSpent() {
  // UpdatePlay sets the flag on introductory levels too, without taking a life there, so they are
  // ruled out here.
  return _this && _this->_lifeSpent && !IsIntroNumber(levelLocationNumber());
}

BOSS_TYPE GameLogic::bossType() {
  return _this ? _this->curentLevel.bossType : BOSS_TYPE::NONE;
}

const BonusChanses* GameLogic::bonusChanses() {
  // Points into the controller's own level. PreStartLevel replaces the contents and the
  // destruction of the controller ends them, so the pointer should not be kept across levels.
  return _this ? &_this->curentLevel.bonusChanses : nullptr;
}

const DescentParameter* GameLogic::descentParameter() {
  return _this ? &_this->curentLevel.descentParameter : nullptr;
}

const KamikazeParameter* GameLogic::kamikazeParameter() {
  return _this ? &_this->curentLevel.kamikazeParameter : nullptr;
}

const GoodPilotParameter* GameLogic::goodPilotParameter() {
  return _this ? &_this->curentLevel.goodPilotParameter : nullptr;
}

const FrogParameter* GameLogic::frogParameter() {
  return _this ? &_this->curentLevel.frogParameter : nullptr;
}

std::span<const EnemyAppearance> GameLogic::enemyAppearances() {
  if (!_this) return {};
  // A view into curentLevel, to be fetched anew after each PreStartLevel.
  return _this->curentLevel.enemyAppearances;
}

std::span<const EnemyAppearance> GameLogic::enemyLoopAppearances() {
  // bossType answers NONE without a controller, so this test also guards the use of _this below.
  if (bossType() == BOSS_TYPE::NONE) return {};
  return _this->curentLevel.enemyLoopAppearances;
}

std::span<const ShelfPosition> GameLogic::shelfPositions() {
  if (!_this) return {};
  return _this->curentLevel.shelfPositions;
}

std::span<const ShelfStuff> GameLogic::shelfStuffs() {
  if (!_this) return {};
  return _this->curentLevel.shelfStuffs;
}

int GameLogic::carrotKillCount() {
  return _this ? _this->curentLevel.carrotKillCount : 0;
}

float GameLogic::boxPoints() {
  return _this ? _this->curentLevel.boxPoints : 0;
}

float GameLogic::currentBoxPoints() {
  return _this ? _this->_boxPoints : 0;
}

float GameLogic::slurvaneSpeed() {
  constexpr float DEFAULT_SLURVANE_SPEED = 0.1f;
  // A speed of 0 or less in the level data means that the default applies; GetBossHealth treats
  // its value the same way.
  return _this && _this->curentLevel.bossSpeed > 0 ? _this->curentLevel.bossSpeed : DEFAULT_SLURVANE_SPEED;
}

float GameLogic::GetBossHealth(BOSS_TYPE type) {
  return _this && _this->curentLevel.bossHealth > 0 ? _this->curentLevel.bossHealth
                                                    : CONST::BOSS_HEALTH(type);
}

std::optional<GameLevel> GameLogic::GetLevel(int location, int level) const {
  if (!allLevels) {
    engine::LogError("GameLogic: no level texts on the scene");
    return std::nullopt;
  }
  const std::string* text = allLevels->Text(location, level);
  if (!text) return std::nullopt;
  // Parsed into a local, so a text that fails halfway leaves curentLevel as it was.
  GameLevel parsed;
  if (!parsed.FromString(*text, AllLevels::FileName(location, level))) return std::nullopt;
  return parsed;
}

// --- Life cycle and phases ------------------------------------------------------------------

void GameLogic::Awake() {
  // Must be set before Start, because PreStartLevel calls static methods such as UnPause and
  // SetEnableEarthQuake, which would do nothing without it.
  _this = this;
  LevelInPlay::SetBattle(&BATTLE_ANSWERS);
}

void GameLogic::Start() {
  PreStartLevel(true);
}

void GameLogic::OnDestroy() {
  // A newer controller may have registered itself already; clearing the pointer then would cut
  // that one off.
  if (_this == this) {
    _this = nullptr;
    LevelInPlay::SetBattle(nullptr);
  }
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  // The introductory level started from the main menu (-31) becomes -1 once its battle is gone.
  if (IsIntroNumber(levelLocationNumber()))
    LevelInPlay::SetLevelLocationNumber(LevelOf(levelLocationNumber()));
}

// Serves the first start and a restart alike, so it puts the per-level counters and flags back
// itself. fromMainMenu only chooses the word reported when the introductory level starts.
void GameLogic::PreStartLevel(bool fromMainMenu) {
  const int n = levelLocationNumber();
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  Tovrek_Progress::ResetParamAll();
  std::optional<GameLevel> level = GetLevel(locationNumber(), levelNumber());
  if (!level) {
    // A level that is absent or does not read is not played, nor marked as played: the
    // controller stays in MENU.
    engine::LogError("GameLogic: level " + std::to_string(n) + " cannot be played");
    _unplayedLevel = n;
    return;
  }
  // Comes after the parse, so a level that could not be read is not marked.
  Tovrek_Progress::SetPlayed(locationNumber(), levelNumber());
  curentLevel = std::move(*level);
  BaseMenu::CloseOpened();
  CarrotBox::Reset();
  Tovrek_Progress::CalculateComplexity();
  const int shelfTexture = IsIntroNumber(n) ? INTRO_SHELF_TEXTURE : locationNumber();
  // A location number outside the table leaves the shelf with the texture it had.
  if (shelfMaterial && shelfTexture >= 0 && shelfTexture < SHELF_TEXTURE_COUNT)
    shelfMaterial->mainTexture = shelfTextures[static_cast<std::size_t>(shelfTexture)];
  if (plants) plants->StartLevel(curentLevel.plants);
  // Done in place on the freshly loaded level, before Bonuses starts; bonusChanses hands out the
  // normalized values from here on.
  curentLevel.bonusChanses.Normalize();
  PathClass::Generate();
  UnPause();  // a restart from the pause screen leaves PAUSE
  Enemies::StartLevel();
  Bonuses::StartLevel();
  Fertilizer::Init();
  if (gameMenu) gameMenu->SetBoss(curentLevel.bossType);
  _levelPoints = CONST::START_VALUE;
  _coinsCoins = 0;
  _showAdditionalLife = false;
  // Until StartLevel is called, isPause answers true and Update does nothing.
  SetPhase(GAME_PHASE::START_LEVEL);
  _time = 0;
  _boxPoints = 0;
  _roundTime = 0;
  _lifeSpent = false;
  if (fog) fog->Show(curentLevel.fog);
  // Counts from 1 because UpdateLevelOneHint multiplies its waiting time by it; with 0 the first
  // repeat would come at once.
  _hintNumber = 1;
  // Values from 1 up count the repeats of the tomato hint; -1 switches them off.
  _tomatoSecondHint = 1;
  ApplicationStatistics::StartLevel();
  _killEnemyCount = 0;
  _tomatoShot = false;
  _cornShot = false;
  if (n == INTRO_LEVEL_NUMBER) ApplicationStatistics::ZeroStart(fromMainMenu ? "MainMenu" : "Restart");
  // A restart may follow a level in which the earthquake bonus had switched this on.
  SetEnableEarthQuake(false);
  PlayMusic(MUSIC_LOOP, true);
}

// Ends the drop of the plants and lets play begin. Sightings counted before this call are
// forgotten, so the hint checks start from 0.
void GameLogic::StartLevel() {
  SetPhase(GAME_PHASE::PLAY);
  if (gameMenu) gameMenu->Open();
  wasShowFirstEnemy = false;
  wasShowFirstEnemyNumber = 0;
}

void GameLogic::Pause() {
  // Only PLAY can be paused. UnPause accepts only PAUSE in turn, so neither can cut short the
  // level's start or revive a level that has ended.
  if (_this && _this->_phase == GAME_PHASE::PLAY) _this->SetPhase(GAME_PHASE::PAUSE);
}

void GameLogic::UnPause() {
  if (_this && _this->_phase == GAME_PHASE::PAUSE) _this->SetPhase(GAME_PHASE::PLAY);
}

void GameLogic::TogglePause() {
  if (!_this) return;
  // isPause is also true during START_LEVEL, but UnPause then changes nothing, so a toggle cannot
  // skip the start.
  if (isPause()) {
    UnPause();
  } else {
    Pause();
  }
}

void GameLogic::SetPhase(GAME_PHASE phase) {
  if (_phase == phase) return;
  _phase = phase;
  // The phases are the level's story in a headless run's log.
  engine::Log("GAME_PHASE " + EnumName(phase));
}

void GameLogic::Update() {
  switch (_phase) {
    case GAME_PHASE::PLAY:
      UpdatePlay();
      break;
    case GAME_PHASE::END_LEVEL:
      UpdateEndLevel();
      break;
    case GAME_PHASE::MENU:
    case GAME_PHASE::START_LEVEL:
    case GAME_PHASE::PAUSE:
      break;
  }
}

void GameLogic::UpdatePlay() {
  // Grows only in PLAY, so time spent in the pause menu counts neither towards the life nor
  // towards the hints.
  _roundTime += engine::Time::deltaTime;
  if (!_lifeSpent && _roundTime >= CONST::FREE_ROUND_TIME) {
    // Set on introductory levels too, so that this branch runs once per level; only the charge
    // itself is skipped there.
    _lifeSpent = true;
    if (!IsIntroNumber(levelLocationNumber())) {
      Upgrade::SpendLife();
      engine::Log("SpendLife");
    }
  }
  if (levelLocationNumber() == CONST::TUTORIAL_RELEASE_LEVEL_NUMBER) UpdateLevelOneHint();
  if (levelLocationNumber() == CONST::TUTORIAL_TOMATO_LEVEL_NUMBER) UpdateLevelTwoHint();
  UpdateTempUpgrade();
}

// The boss hint repeats every SECOND_TUTORIAL_TIME seconds while the boss has lost less than
// SECOND_TUTORIAL_HEALTH of its health per hint so far.
void GameLogic::UpdateLevelOneHint() {
  const auto hint = static_cast<float>(_hintNumber);
  // With _hintNumber at 2, this waits for twice the interval and needs the boss to have lost no
  // more than twice the health share. If the boss is weaker than that, the number stays and no
  // hint comes.
  if (_roundTime > CONST::SECOND_TUTORIAL_TIME * hint &&
      Enemies::bossHealthPercent() >= 1 - CONST::SECOND_TUTORIAL_HEALTH * hint) {
    ++_hintNumber;
    SetHint(HINT::PLANT_BOSS);
  }
}

// The tomato hint repeats every TOMATO_TUTORIAL_TIME seconds until a tomato or corn fires.
void GameLogic::UpdateLevelTwoHint() {
  // Needed beside the time test: with -1 the product would be negative and the hint would come on
  // each frame.
  if (_tomatoSecondHint >= 1 &&
      _roundTime > CONST::TOMATO_TUTORIAL_TIME * static_cast<float>(_tomatoSecondHint)) {
    SetHint(HINT::TOMATO);
    ++_tomatoSecondHint;
  }
}

// On a few levels one plant plays at the top level as a trial from the fifteenth second on.
void GameLogic::UpdateTempUpgrade() {
  // ALL stands for no trial, so once a trial has been set this returns early for the rest of the
  // level.
  if (_roundTime <= CONST::TEMP_UPGRADE_TIME || Upgrade::tempUpgrade != UPGRADE_ENTITY::ALL) return;
  const std::optional<UPGRADE_ENTITY> trial = CONST::TempUpgradeEntity(levelLocationNumber());
  if (!trial) return;
  const UPGRADE_ENTITY entity = *trial;
  // Read before tempUpgrade is set, so this is the plant's level without the trial.
  const int value = Upgrade::GetValue(entity);
  if (value >= Upgrade::TOP_LEVEL) return;  // a plant at the top already needs no trial
  Upgrade::tempUpgrade = entity;
  if (gameMenu) gameMenu->ShowTempUpgrade(static_cast<int>(entity), value);
  // Comes after tempUpgrade is set, so that the plants are told when the trial is already in
  // force.
  AfterUpgrade();
}

void GameLogic::UpdateEndLevel() {
  const int n = levelLocationNumber();
  _time += engine::Time::deltaTime;
  // Only an introductory level or a final win fades out. The opacity follows the end clock: 0.5
  // after two seconds.
  if (((n >= FINAL_LEVEL_NUMBER && _win) || IsIntroNumber(n)) && fade)
    fade->material()->color = engine::Color(0, 0, 0, _time * FADE_PER_SECOND);
  // RecordEnd starts the clock at the full delay for an ordinary loss, so the first frame with any
  // elapsed time passes this test.
  if (_time > CONST::END_LEVEL_DELAY) LeaveLevel();
}

void GameLogic::LeaveLevel() {
  const int n = levelLocationNumber();
  // Called for its effect on the stored rate-prompt step only.
  if (_win && !IsIntroNumber(n) && Tovrek_Progress::showMoPub) Review_Tovrek::MustShow(n);
  // Set before a scene load is requested. The load is asynchronous, and in END_LEVEL the next
  // Update would call LeaveLevel again.
  SetPhase(GAME_PHASE::MENU);
  if (IsIntroNumber(n)) {
    engine::Prefs::SetInt(WAS_INTRO_KEY, 1);
    engine::SceneManager::LoadSceneAsync(GameScenes::INTRO);
  } else if (n >= FINAL_LEVEL_NUMBER && _win) {
    // Tested before the menu branch, so a final win opens neither the achievement screen nor the
    // end screen here.
    engine::SceneManager::LoadSceneAsync(GameScenes::FINAL);
  } else if (gameMenu) {
    // New achievements take the place of the end screen; only one of the two is opened here.
    if (!Tovrek_Progress::newAchievements.empty()) {
      gameMenu->ShowGotAchievement();
    } else {
      gameMenu->GameOver(_win);
    }
  }
}

void GameLogic::OnApplicationPause(bool paused) {
  engine::Log(std::string("PAuse GL ") + BoolText(paused));
  // The value of paused is only logged: leaving and returning both ask for the pause menu. While
  // the continue offer is open it is left alone.
  if (_phase == GAME_PHASE::PLAY && !_showAdditionalLife && gameMenu) gameMenu->Pause();
}

// --- Score and end of level -----------------------------------------------------------------

void GameLogic::AddPoints(int value, std::string_view /*reason*/) {
  if (!_this || value == 0) return;
  // A penalty larger than the score is not carried over: 30 points less 50 gives 0, and a later
  // gain of 20 gives 20.
  _this->_levelPoints = std::max(0, _this->_levelPoints + value);
}

void GameLogic::DeathEnemy(std::string_view enemyType, float /*pointsMul*/) {
  if (!_this) return;
  const auto score = std::find_if(KILL_SCORES.begin(), KILL_SCORES.end(),
                                  [enemyType](const KillScore& s) { return s.enemyClass == enemyType; });
  if (score != KILL_SCORES.end()) AddPoints(score->points, score->reason);
  // Counted for classes without a score row too. The total goes into the introductory level's
  // report, and DeKillEnemy takes kills back out of it.
  ++_this->_killEnemyCount;
  engine::Log("DeathEnemy " + std::string(enemyType));
}

void GameLogic::DeKillEnemy(int value) {
  if (_this) _this->_killEnemyCount -= value;
}

void GameLogic::AddBoxPoints(float value) {
  if (!_this) return;
  _this->_boxPoints += value;
  // Tested before the quota, so a total of 0 cannot win a level whose quota is 0.
  if (_this->_boxPoints <= 0) {
    _this->_boxPoints = 0;
  } else if (_this->_boxPoints >= boxPoints()) {
    // Does nothing outside PLAY or while the continue offer is open, whereas the progress display
    // is filled either way.
    GameOver(true);
    SetProgress(1);
  }
}

void GameLogic::TakeBonus(BONUS_TYPE type) {
  if (!_this) return;
  switch (type) {
    case BONUS_TYPE::RELOAD:
      Bonuses::Reload();
      break;
    case BONUS_TYPE::HEALTH:
      // The number of restored points is dropped, so this bonus adds nothing to the score;
      // ContinueAfterGameOver does reward them.
      Fertilizer::RestoreHealth();
      break;
    case BONUS_TYPE::FROZE:
      BaseEnemy::FreezeAll();
      break;
    case BONUS_TYPE::SLOW:
      BaseEnemy::SlowdownAll();
      break;
    case BONUS_TYPE::POISON:
      BaseEnemy::PoisonAll();
      break;
    case BONUS_TYPE::COIN_SILVER:
      // Only collected here. PayWin pays the coins out, so a lost level pays none of them.
      _this->_coinsCoins += CONST::COINS_SILVER;
      break;
    case BONUS_TYPE::COIN_GOLD:
      _this->_coinsCoins += CONST::COINS_GOLD;
      break;
    case BONUS_TYPE::EARTHQUAKE:
      Bonuses::canShake = true;
      SetEnableEarthQuake(true);
      break;
    case BONUS_TYPE::AEROBOMB:
    case BONUS_TYPE::TOTAL:
      break;
  }
}

// Accepts the continue offer. The phase has stayed PLAY while the offer was open, so no phase
// change is needed to go on.
void GameLogic::ContinueAfterGameOver() {
  GameLogic* self = _this;
  if (!self) return;
  if (self->gameMenu) self->gameMenu->Open();
  const int gained =
      CONST::ADDITIONAL_LIFE_ALL ? Fertilizer::RestoreAllHealth() : Fertilizer::RestoreHealth();
  // Rewards only newly promised points, as the restore answers the growth in effective health.
  AddPoints(gained * CONST::FIRST_AID_POINTS, "RESTORE HEALTH");
  // Cleared before CheckBossWin, because GameOver drops a win for as long as the flag is set.
  self->_showAdditionalLife = false;
  // A loss by a missed box quota replays the main list.
  if (Enemies::gourmetEnd) Enemies::StartWave();
  Enemies::CheckBossWin();
}

void GameLogic::ForceLose() {
  if (!_this) return;
  // Makes GameOver take the offer as already made, so the loss is recorded without one.
  _this->_showAdditionalLife = true;
  GameOver(false);
}

// An ordinary loss passes through here twice. The first call sets _showAdditionalLife, opens the
// offer and returns; declining it calls again with false, and the set flag lets the loss through
// to RecordEnd. A win reported between the two is ignored.
void GameLogic::GameOver(bool win) {
  GameLogic* self = _this;
  if (!self || self->_phase != GAME_PHASE::PLAY || (win && self->_showAdditionalLife)) return;
  BaseMenu::CloseOpened();
  engine::Log(std::string("GameOver ") + BoolText(win));
  // Levels with the SLURVANE boss and introductory levels lose at once, without an offer.
  const bool offerContinue = !win && !self->_showAdditionalLife &&
                             self->curentLevel.bossType != BOSS_TYPE::SLURVANE &&
                             !IsIntroNumber(levelLocationNumber());
  if (offerContinue) {
    self->_showAdditionalLife = true;
    // Play goes on while the offer is open. Without a continue popup nobody can answer the
    // offer, so it counts as declined at once rather than leaving the level hanging.
    if (!self->gameMenu || !self->gameMenu->ShowAdditionalLife()) GameOver(false);
    return;
  }
  self->RecordEnd(win);
}

void GameLogic::RecordEnd(bool win) {
  const int n = levelLocationNumber();
  _showAdditionalLife = false;
  // The achievements see the score before the bed bonus.
  if (!IsIntroNumber(n)) Tovrek_Progress::EndLevel(win, _levelPoints);
  // A trial upgrade ends here.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  // Called after the reset, so the plants go back to their own level.
  AfterUpgrade();
  PlayMusic(win ? MUSIC_WIN : MUSIC_LOSS, false);
  if (win) {
    PayWin();
  } else {
    RecordLoss();
  }
  // Runs after PayWin has handed the score to Tovrek_Progress, which is then asked for the level's
  // points and stars.
  ReportStatistics(win);
  engine::Log(std::string("You ") + (win ? "win" : "lose") + "!");
  SettleLife(win);
  SetPhase(GAME_PHASE::END_LEVEL);
  // The end screen follows four seconds after a win and on the next frame after a loss.
  _time = win || IsIntroNumber(n) ? 0 : CONST::END_LEVEL_DELAY;
  _win = win;
}

void GameLogic::PayWin() {
  const int n = levelLocationNumber();
  // A first win needs at least 1 point now and none stored before. It has to be worked out before
  // Tovrek_Progress::AddPoints below stores this score, and it uses the score without the bed
  // bonus.
  const bool first = _levelPoints >= 1 && Tovrek_Progress::GetLevelPoints() < 1;
  // The map walks the player's figure on to the level a first win opens.
  BattleScreens::Get().SetMapMove(first);
  if (first) Discount::Add(true, locationNumber());
  // The coin tables have rows for the ordinary levels only; a won introductory level pays none.
  const bool paid = n >= 0;
  // Introductory levels have negative numbers, which must not be used as a table index. A repeated
  // win reads the second table of each pair.
  const int perBed =
      paid ? CONST::At(first ? CONST::COINS_FERTILIZER : CONST::COINS_FERTILIZER_ANOTHER, n) : 0;
  const int levelCoins = paid ? CONST::At(first ? CONST::COINS_LEVEL : CONST::COINS_LEVEL_ANOTHER, n) : 0;
  // The points of both beds together, not the number of beds; points still promised by a restore
  // are included.
  const int beds = Fertilizer::GetCount();
  // The upgrade lesson's level makes sure the first sunflower upgrade is affordable.
  const int sunflowerPrice = CONST::PlantPrice(UPGRADE_ENTITY::SUNFLOWER, 0);
  // Tops the purse up to the price and no further: with a price of 100 and 30 coins in hand, 70
  // are added. This is separate from the level's pay, so it is neither doubled nor shown with it.
  if (n == CONST::TUTORIAL_UPGRADE_LEVEL_NUMBER && Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER) <= 0 &&
      Upgrade::GetCoins() < sunflowerPrice)
    Upgrade::AddCoins(sunflowerPrice - Upgrade::GetCoins());
  // Added before the score is handed to Tovrek_Progress, so a high score includes the beds.
  AddPoints(beds * CONST::FERTILIZER_POINTS, "FERTILIZER");
  if (plants) plants->Victory(perBed);
  BattleScreens::Get().CountWin();
  // With 5 coins picked up, 2 per bed point, 4 points and 10 for the level, this is 5 + 8 + 10 =
  // 23. Doubling applies to the whole sum and gives 46.
  int coins = _coinsCoins + perBed * beds + levelCoins;
  if (Upgrade::doubleCoins()) coins *= 2;
  const bool newHighScore = Tovrek_Progress::AddPoints(_levelPoints);
  // Only hands over the figures; LeaveLevel opens the screen when the end delay is over.
  if (gameMenu) gameMenu->PrepareGameOver(_levelPoints, coins, newHighScore);
  Upgrade::AddCoins(coins);
}

void GameLogic::RecordLoss() {
  if (plants) plants->Lose();
  if (IsIntroNumber(levelLocationNumber())) {
    // The end clock darkens it from here.
    if (fade) {
      fade->gameObject()->SetActive(true);
      fade->material()->color = engine::Color(0, 0, 0, 0);
    }
  } else {
    // A loss shows no score and no coins, whatever was collected.
    if (gameMenu) gameMenu->PrepareGameOver(0, 0, false);
    BattleScreens::Get().CountLoss();
    // An offer may soften a loss that left no life.
    if (Upgrade::GetLifes() < 1) Discount::Add(false, locationNumber());
  }
}

void GameLogic::ReportStatistics(bool win) const {
  const int n = levelLocationNumber();
  if (IsIntroNumber(n)) {
    // The introductory level has its own report and skips the star counts, the complexity record
    // and the login below.
    ApplicationStatistics::ZeroEnd(_killEnemyCount, _tomatoShot, _cornShot);
    return;
  }
  constexpr int LAST = LevelInPlay::LAST_REGULAR_LEVEL;
  // Points on the last regular level stand for having passed them all.
  const bool passAll = Tovrek_Progress::GetLevelPoints(LocationOf(LAST), LevelOf(LAST)) > 0;
  // The fourth argument is the number of bed points missing at the end: the full total less what
  // is left or promised.
  ApplicationStatistics::WinLoseLevel(win, n, passAll, CONST::ALL_BED_POINTS - Fertilizer::GetCount(),
                                      Tovrek_Progress::GetLevelStars(locationNumber(), levelNumber()),
                                      Tovrek_Progress::GetLocationStars(locationNumber()),
                                      Tovrek_Progress::GetStarCount());
  Tovrek_Progress::SaveComplexityStatistic(win, Fertilizer::GetDeathFertilizerCount());
  if (RequestsServer* server = RequestsServer::Instance()) server->Login(false, false);
}

// A level spends one life: after ten seconds of play or at a loss before that; a win after the
// ten seconds gives it back.
void GameLogic::SettleLife(bool win) {
  // A win after six seconds costs nothing and a loss then costs a life. After a minute the life is
  // already gone, so a win returns it and a loss takes no second one.
  if (!_lifeSpent) {
    _lifeSpent = true;
    if (!win) Upgrade::SpendLife();
    engine::Log("SpendLife");
  } else if (win) {
    Upgrade::UnSpendLife(1, false);
    engine::Log("UnSpendLife");
  }
}

void GameLogic::PlayMusic(int index, bool loop) {
  engine::AudioSource* source = audioSource();
  if (!source) return;
  source->clip = musics[static_cast<std::size_t>(index)];
  source->loop = loop;
  source->Play();
}

engine::AudioSource* GameLogic::audioSource() const {
  return GetComponent<engine::AudioSource>();
}

// --- Forwarding -----------------------------------------------------------------------------

void GameLogic::SetHint(HINT hint) {
  // With the menu closed a hint is dropped, not kept for later.
  if (_this && _this->gameMenu && _this->gameMenu->gameObject()->activeSelf()) _this->gameMenu->SetHint(hint);
}

void GameLogic::SetProgress(float value) {
  if (_this && _this->gameMenu) _this->gameMenu->SetProgress(value);
}

void GameLogic::InitWaves(std::span<const float> waves) {
  if (_this && _this->gameMenu) _this->gameMenu->InitWaves(waves);
}

void GameLogic::SetCarrotKillCount(bool kill) {
  if (_this && _this->gameMenu) _this->gameMenu->SetCarrotKillCount(kill);
}

void GameLogic::SetEnableEarthQuake(bool value) {
  if (_this && _this->gameMenu) _this->gameMenu->SetEnableEarthQuake(value);
}

void GameLogic::Annihilation() {
  if (_this && _this->plants) _this->plants->Annihilation();
}

bool GameLogic::CanAnnihilation() {
  return _this && _this->plants && _this->plants->CanAnnihilation();
}

void GameLogic::AfterUpgrade() {
  // Called when a trial upgrade begins and again when the level's end takes it back.
  if (_this && _this->plants) _this->plants->AfterUpgrade();
}

void GameLogic::Quake() {
  if (_this && _this->plants) _this->plants->Quake();
}

void GameLogic::Earthquake() {
  if (_this && _this->plants) _this->plants->Earthquake();
}

void GameLogic::TakeGadget(int index) {
  if (_this && _this->plants) _this->plants->TakeGadget(index);
}

// --- Tutorial hints -------------------------------------------------------------------------

bool GameLogic::ViewEnemy(std::string_view enemyType) {
  // The answer is false whether or not a hint was shown, so callers learn nothing from it.
  if (_this) _this->ShowFirstEnemyHint(enemyType);
  return false;
}

void GameLogic::ShowFirstEnemyHint(std::string_view enemyType) {
  const int n = levelLocationNumber();
  const bool powerupLevel = std::any_of(POWERUP_HINTS.begin(), POWERUP_HINTS.end(),
                                        [n](const PowerupHint& h) { return h.level == n; });
  // Returns before counting, which leaves the counter to ViewEnemyMagic on the power-up levels.
  if (wasShowFirstEnemy || powerupLevel) return;
  ++wasShowFirstEnemyNumber;
  const auto hint = std::find_if(FIRST_SIGHTING_HINTS.begin(), FIRST_SIGHTING_HINTS.end(),
                                 [n](const FirstSightingHint& h) { return h.level == n; });
  if (hint == FIRST_SIGHTING_HINTS.end()) return;
  // The flag stays unset on a mismatch, so later sightings are tried until the right class
  // appears.
  if (!hint->enemyClass.empty() && hint->enemyClass != enemyType) return;
  // The first sighting has counter value 1 and shows the hint; from 2 on it is refused here. The
  // shared flag stays free, so KamikazeHint can still use it.
  if (hint->firstCheckOnly && wasShowFirstEnemyNumber != FIRST_CHECK) return;
  if (!hint->firstCheckOnly) wasShowFirstEnemy = true;
  SetHint(hint->hint);
}

void GameLogic::ViewEnemyMagic() {
  GameLogic* self = _this;
  if (!self || self->wasShowFirstEnemy) return;
  // Shares its counter with ShowFirstEnemyHint. It goes up on levels without a power-up hint too,
  // since the table is searched only afterwards.
  const int check = ++self->wasShowFirstEnemyNumber;
  const int n = levelLocationNumber();
  const auto hint =
      std::find_if(POWERUP_HINTS.begin(), POWERUP_HINTS.end(),
                   [n, check](const PowerupHint& h) { return h.level == n && check >= h.fromCheck; });
  if (hint == POWERUP_HINTS.end()) return;
  // A level won before has stored points and gets no hint.
  if (Tovrek_Progress::GetLevelPoints() <= 0 && self->gameMenu) self->gameMenu->SetPowerupHint(hint->powerup);
  // Also on a level won before, so that the check stops.
  self->wasShowFirstEnemy = true;
}

// Answers true only when it asked for the hint. A call with destroy set shows nothing and ends the
// hints for this level.
bool GameLogic::KamikazeHint(bool destroy) {
  GameLogic* self = _this;
  const int n = levelLocationNumber();
  if (!self || self->wasShowFirstEnemy ||
      (n != CONST::TUTORIAL_KAMIKAZE_1_LEVEL_NUMBER && n != CONST::TUTORIAL_KAMIKAZE_2_LEVEL_NUMBER))
    return false;
  // The first kamikaze level shows the hint at every lit wick until one is tapped, the second
  // only once.
  if (n == CONST::TUTORIAL_KAMIKAZE_2_LEVEL_NUMBER) self->wasShowFirstEnemy = true;
  if (!destroy) {
    SetHint(HINT::KAMIKAZE);
    return true;
  }
  self->wasShowFirstEnemy = true;
  return false;
}

void GameLogic::IntroTutorial() {
  // Shown once, and not at all after a tomato or corn has fired, since both set the counter to -1.
  // The number must match exactly; another number that IsIntroNumber accepts is not enough.
  if (_this && _this->_tomatoSecondHint > 0 && levelLocationNumber() == INTRO_LEVEL_NUMBER) {
    SetHint(HINT::TOMATO_ZERO);
    _this->_tomatoSecondHint = -1;
  }
}

void GameLogic::ShotTomato(bool tomato) {
  if (!_this) return;
  // Either plant stops the repeats of the tomato hint. The two flags below only record which has
  // fired, for the introductory level's report.
  _this->_tomatoSecondHint = -1;
  if (tomato) {
    _this->_tomatoShot = true;
  } else {
    _this->_cornShot = true;
  }
}

}  // namespace rootmire
