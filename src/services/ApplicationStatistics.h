#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/Singleton.h"
#include "engine/Reset.h"
#include "services/IF_MENU_ID.h"

namespace rootmire {

// The local usage-statistics recorder. For every report it composes the statements for its two
// tables (wins and losses per level, counts of named events) and a set of named text parameters.
// Its executors perform nothing: the database file is created empty and stays empty, every count
// reads back as 0, and the parameter sets are dropped. Callers see calls that return at once.
class ApplicationStatistics : public Singleton<ApplicationStatistics> {
 public:
  enum class TABLE { LEVELS = 0, EVENT_COUNT = 1 };

  // One SQL statement with ? placeholders and the values bound to them, in order. Values never
  // become part of the text.
  struct Statement {
    std::string text;
    std::vector<std::variant<std::int64_t, std::string>> parameters;
    bool operator==(const Statement&) const = default;
  };
  using Query = std::vector<Statement>;
  using Parameters = std::map<std::string, std::string>;

  static constexpr std::string_view DATABASE_FILE = "ApplicationStatistics.db";

  // The statements the reports compose. Ids and numbers are bound, never written into the text.
  struct Statements {
    static Query Schema();
    static Query LevelResult(bool win, int number);
    static Query LevelCount(bool win, int number);
    static Query HighestLevel();
    static Query EventCount(const std::string& id);
    // column is "Count" or "CountPerSession".
    static Query EventColumn(const char* column, const std::string& id);
    static Query CountOfEvent(const std::string& id);
    static Query PerRunReset();
  };

  // The database file in the data folder; empty without one, and then no file is made.
  const std::string& pathDB() const { return _pathDB; }

  // The executors: nothing is executed, every scalar is 0.
  void Execute(const Query& query);
  int ExecuteScalar(const Query& query);

  static int GetMaxLevel();
  static int GetWinLoseCount(bool win, int number);
  static int GetWinCount(int number);
  static int GetLoseCount(int number);

  // Level reports.
  static void StartLevel();
  static void WinLoseLevel(bool win, int number, bool passAll, int fertelizerCount, int starForLevel,
                           int starForLocation, int starTotal);
  static void WinLevel(int number, bool passAll, int fertelizerCount, int starForLevel, int starForLocation,
                       int starTotal);
  static void LoseLevel(int number, bool passAll, int fertelizerCount);
  static void ZeroStart(const std::string& reason);
  static void ZeroEnd(int killEnemyCount, bool tomatoShot, bool cornShot);
  // The power-ups used in the level in play, each name followed by a blank.
  static std::string UsedSpecText();

  // Counted events.
  static void CountedEvent(const std::string& eventId, Parameters parameters, bool needMaxLevel);
  static void ClickBuyContinue(int number);
  static void BoughtContinue(const std::string& from, int number);
  static void UseSpec(int id, int level);
  static void OpenLocation(const std::string& reason, int number);
  static void RestoreLifes(const std::string& reason);
  static void RestartLevel(const std::string& reason, int number);
  static void OpenOfferWall();
  static void OpenNotEnought(const std::string& reason);
  static void NoMoreLives(const std::string& reason);
  static void ClickBuyUpgrade(const std::string& what);
  static void BoughtUpgrade(const std::string& what);
  static void ClickBuyBonus(const std::string& what, const std::string& from);
  static void BoughtBonus(const std::string& what, const std::string& from);
  static void ClickBuyCoins(const std::string& what, const std::string& from);
  static void BoughtCoins(const std::string& what, const std::string& from);
  static void ToggleSound(int value);
  static void GoToShop(const std::string& way);
  static void OpenMenu(IF_MENU_ID activeID, IF_MENU_ID activePopupID, IF_MENU_ID wasActiveID,
                       IF_MENU_ID wasActivePopupID);
  static void FirstBuy(const std::string& what);
  static void Click(IF_ACTION action, int value, IF_MENU_ID menuId, int number);

 protected:
  void Register() override;
  void Unregister() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static constexpr int SPEC_KINDS = 3;

  static void GoOut(const std::string& reason);
  static void CountWithLevel(const std::string& eventId, Parameters parameters, int number);

  // Empty when the application has no data folder (tests): then no file is created.
  std::string _pathDB;

  static constexpr std::array<std::string_view, SPEC_KINDS> _specNames = {"Airstrike", "Untouchable",
                                                                          "First_Aid"};
  static inline std::array<int, SPEC_KINDS> _specCount{};
  static inline IF_MENU_ID _activeID = IF_MENU_ID::NONE;
  static inline IF_MENU_ID _activePopupID = IF_MENU_ID::NONE;
  static inline const bool _reset = engine::OnReset([] {
    _specCount = {};
    _activeID = IF_MENU_ID::NONE;
    _activePopupID = IF_MENU_ID::NONE;
  });
};

}  // namespace rootmire
