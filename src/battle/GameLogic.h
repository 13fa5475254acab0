#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "battle/GAME_PHASE.h"
#include "battle/HINT.h"
#include "data/BONUS_TYPE.h"
#include "data/BOSS_TYPE.h"
#include "data/CONST.h"
#include "data/GameLevel.h"
#include "data/LevelInPlay.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class AudioClip;
class AudioSource;
class Material;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace rootmire {

class AllLevels;
class FogAnim;
class GameMenu;
class PlantControl;

// The controller of the battle scene. It holds the number of the level to play across scene
// loads, prepares a level (reads its text, resets the per-level counters, builds the board,
// starts the timeline and the beds), runs the phase machine with the play clock and its timed
// rules, keeps the score and ends the level. Its statics answer neutral values while no battle
// runs, so plants, enemies and menus may ask them at any time.
class GameLogic : public engine::Behaviour {
 public:
  // One shelf atlas per location 0..2, and [3] for the introductory level.
  static constexpr int SHELF_TEXTURE_COUNT = 4;
  // 0 the level loop, 1 the win jingle, 2 the loss jingle.
  static constexpr int MUSIC_COUNT = 3;
  // Stored once the introductory level has been played, so that the main menu opens the map.
  static constexpr const char* WAS_INTRO_KEY = "was_intro";

  // Set on the scene.
  engine::Ref<PlantControl> plants;
  engine::Ref<AllLevels> allLevels;
  std::array<std::shared_ptr<engine::Texture>, SHELF_TEXTURE_COUNT> shelfTextures;
  std::shared_ptr<engine::Material> shelfMaterial;  // the shelves' material; its texture is set per level
  engine::Ref<GameMenu> gameMenu;
  engine::Ref<FogAnim> fog;
  engine::Ref<engine::MeshRenderer> fade;  // a full-screen quad that darkens the end of some levels
  std::array<std::shared_ptr<engine::AudioClip>, MUSIC_COUNT> musics;

  // The parsed level in play.
  GameLevel curentLevel;
  // This level's first-sighting or power-up hint has been shown, and how often they were checked.
  bool wasShowFirstEnemy = false;
  int wasShowFirstEnemyNumber = 0;

  // The level numbering, as the player's state keeps it (LevelInPlay).
  static constexpr int LevelLocationNumber(int level, int location) {
    return LevelInPlay::LevelLocationNumber(level, location);
  }
  static constexpr int LevelOf(int n) { return LevelInPlay::LevelOf(n); }
  static constexpr int LocationOf(int n) { return LevelInPlay::LocationOf(n); }
  // The main menu starts the introductory level as level -1 of location -1; once its battle is
  // gone the number reads -1.
  static constexpr int INTRO_LEVEL = -1;
  static constexpr int INTRO_LOCATION = -1;
  static constexpr int INTRO_LEVEL_NUMBER = LevelInPlay::LevelLocationNumber(INTRO_LEVEL, INTRO_LOCATION);
  // The introductory level as the main menu starts it: a number below -29.
  static constexpr bool IsIntroNumber(int n) { return n <= -CONST::LEVEL_COUNT; }

  // The level to play, set by the menus before the battle scene loads; kept across scene loads
  // by the player's state (LevelInPlay), which reads it too.
  static int levelLocationNumber() { return LevelInPlay::levelLocationNumber(); }
  static void SetLevelLocationNumber(int level, int location) {
    LevelInPlay::SetLevelLocationNumber(LevelLocationNumber(level, location));
  }
  static int levelNumber() { return LevelInPlay::levelNumber(); }
  static int locationNumber() { return LevelInPlay::locationNumber(); }

  // The running controller, or null.
  static GameLogic* instance() { return _this; }
  // A controller exists.
  static bool inGame() { return _this != nullptr; }
  // The number of the last level this run could not play (its text absent or unreadable).
  static std::optional<int> unplayedLevel() { return _unplayedLevel; }
  // The start and pause phases, or no controller: nothing of the battle moves.
  static bool isPause();
  static bool isStartingLevel();
  // The end and menu phases: the timeline and the plant control stop.
  static bool isEnd();
  static bool isLose();
  static bool lifeSpent();

  // The level's records; empty or null without a controller.
  static BOSS_TYPE bossType();
  static const BonusChanses* bonusChanses();
  static const DescentParameter* descentParameter();
  static const KamikazeParameter* kamikazeParameter();
  static const GoodPilotParameter* goodPilotParameter();
  static const FrogParameter* frogParameter();
  static std::span<const EnemyAppearance> enemyAppearances();
  // The loop list of a boss level; empty otherwise.
  static std::span<const EnemyAppearance> enemyLoopAppearances();
  static std::span<const ShelfPosition> shelfPositions();
  static std::span<const ShelfStuff> shelfStuffs();
  static int carrotKillCount();
  static float boxPoints();
  static float currentBoxPoints();
  static float slurvaneSpeed();
  static float GetBossHealth(BOSS_TYPE type);

  // The level text of a location and level (the introductory one for a negative level), parsed;
  // empty, with a log line, when it is absent or does not read.
  std::optional<GameLevel> GetLevel(int location, int level) const;

  // Prepares and (re)starts the level n: the first frame passes true, a restart false.
  void PreStartLevel(bool fromMainMenu);
  // The plant control calls it once the plants have landed: play begins.
  void StartLevel();
  static void Pause();
  static void UnPause();
  // Resumes a paused level, else pauses it. Nothing in the game calls it; it is kept for a control
  // that a scene may bind to it.
  static void TogglePause();

  // Score and end of level.
  static void AddPoints(int value, std::string_view reason);
  // An enemy of the named class died or retired: its kill points and one kill.
  static void DeathEnemy(std::string_view enemyType, float pointsMul);
  // The ally bombs undo kills. Needs a controller.
  static void DeKillEnemy(int value);
  // Box points of a parachuted target box, negative for a wrong hit; a level is won once they
  // reach its quota.
  static void AddBoxPoints(float value);
  // A picked-up bonus, a carrot box that reached home, or the untouchable power-up.
  static void TakeBonus(BONUS_TYPE type);
  static void GameOver(bool win);
  // The continue offer was taken: the display returns, the beds are restored and the level
  // goes on. Needs a controller.
  static void ContinueAfterGameOver();
  // A loss without the continue offer.
  static void ForceLose();

  // Forwarded to the display and the plant control; nothing without a controller.
  static void SetHint(HINT hint);
  static void SetProgress(float value);
  static void InitWaves(std::span<const float> waves);
  static void SetCarrotKillCount(bool kill);
  static void SetEnableEarthQuake(bool value);
  static void Annihilation();
  static bool CanAnnihilation();
  // Every plant re-reads its upgrade level.
  static void AfterUpgrade();
  // A boss stomp on the plants.
  static void Quake();
  // The earthquake's rain of rocks, when the bonus armed it.
  static void Earthquake();
  // A carrot box's gadget for the plant in slot index.
  static void TakeGadget(int index);

  // Tutorial hints. enemyType is the class that came into view; empty when play begins.
  static bool ViewEnemy(std::string_view enemyType);
  static void ViewEnemyMagic();
  static bool KamikazeHint(bool destroy);
  static void IntroTutorial();
  static void ShotTomato(bool tomato);

  GAME_PHASE phase() const { return _phase; }
  int levelPoints() const { return _levelPoints; }
  float roundTime() const { return _roundTime; }
  int killEnemyCount() const { return _killEnemyCount; }
  int coinsCoins() const { return _coinsCoins; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void SetPhase(GAME_PHASE phase);
  void UpdatePlay();
  void UpdateEndLevel();
  void LeaveLevel();
  void UpdateLevelOneHint();
  void UpdateLevelTwoHint();
  void UpdateTempUpgrade();
  void ShowFirstEnemyHint(std::string_view enemyType);
  void RecordEnd(bool win);
  void PayWin();
  void RecordLoss();
  void ReportStatistics(bool win) const;
  void SettleLife(bool win);
  void PlayMusic(int index, bool loop);
  engine::AudioSource* audioSource() const;

  GAME_PHASE _phase = GAME_PHASE::MENU;
  float _time = 0;       // the end-of-level clock
  float _roundTime = 0;  // seconds of play since the level started
  bool _lifeSpent = false;
  int _hintNumber = 1;
  int _tomatoSecondHint = 1;
  int _killEnemyCount = 0;
  bool _tomatoShot = false;
  bool _cornShot = false;
  float _boxPoints = 0;
  bool _win = false;
  bool _showAdditionalLife = false;
  int _levelPoints = 0;
  int _coinsCoins = 0;

  static inline GameLogic* _this = nullptr;
  static inline std::optional<int> _unplayedLevel;
  static inline const bool _reset = engine::OnReset([] {
    _this = nullptr;
    _unplayedLevel.reset();
  });
};

}  // namespace rootmire
