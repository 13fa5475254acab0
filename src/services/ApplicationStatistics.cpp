/*
 * Turns game reports into SQL statements and text parameters for a usage record. Most event
 * reports pass through CountedEvent, which raises the event's count, reads it back and completes
 * the parameters. The reports are static and look up the registered instance; without one they
 * write nothing and the readers return 0. The menu last opened and the power-ups used are kept in
 * static fields, which GoOut and UsedSpecText read later. Since the executors do nothing, every
 * branch that depends on a stored count sees 0.
 */
#include "services/ApplicationStatistics.h"

#include <filesystem>
#include <utility>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/platform/Network.h"

namespace rootmire {

namespace {

using Query = ApplicationStatistics::Query;
using TABLE = ApplicationStatistics::TABLE;

// The stored start count up to which an introductory start counts as the first; it includes the
// start being reported.
constexpr int UNIQUE_START_COUNT = 1;
// The RESTART values that Click takes as a resume on the pause menu.
constexpr int PAUSE_RESUME_VALUES[] = {100, 101};

std::string TableName(TABLE table) {
  return table == TABLE::LEVELS ? "LEVELS" : "EVENT_COUNT";
}

// The column name goes into the SQL text, as a name cannot be bound to a placeholder; it comes
// from these two literals and not from a caller.
const char* ResultColumn(bool win) {
  return win ? "WinCount" : "LoseCount";
}

// Levels are numbered from 0 in the code and from 1 in the reports, so level 4 is reported as "5".
std::string Lvl(int number) {
  return std::to_string(number + 1);
}

// A failure is logged and goes no further, so the recorder still registers without its file.
void CreateEmptyFile(const std::string& path) {
  std::string error;
  if (!engine::files::PreparePrivate(path, &error))
    engine::LogWarning("ApplicationStatistics: cannot create " + path + ": " + error);
}

}  // namespace

// ---- statements ----

Query ApplicationStatistics::Statements::Schema() {
  // The UNIQUE columns matter to the other statements: INSERT OR IGNORE relies on them to leave an
  // existing row and its counts alone.
  return {{"CREATE TABLE IF NOT EXISTS " + TableName(TABLE::LEVELS) +
               " (Level\t\t\t\tinteger NOT NULL UNIQUE,LoseCount\t\t\tinteger NOT NULL DEFAULT 0,"
               "WinCount\t\t\tinteger NOT NULL DEFAULT 0)",
           {}},
          {"CREATE TABLE IF NOT EXISTS " + TableName(TABLE::EVENT_COUNT) +
               " (Id\t\t\t\t\tvarchar(30)\tNOT NULL UNIQUE,Count\t\t\t\tinteger\t\tNOT NULL DEFAULT 0,"
               "CountPerSession\tinteger\t\tNOT NULL DEFAULT 0)",
           {}}};
}

// The insert comes first so that the update has a row to change. For a first win on level 4 it
// makes a row with both counts 0, then WinCount becomes 1; on a later win the insert is ignored
// and the update adds 1.
Query ApplicationStatistics::Statements::LevelResult(bool win, int number) {
  const std::string column = ResultColumn(win);
  return {
      {"INSERT OR IGNORE INTO " + TableName(TABLE::LEVELS) + " (Level) VALUES (?)", {std::int64_t{number}}},
      {"UPDATE " + TableName(TABLE::LEVELS) + " SET " + column + " = " + column + " + 1 WHERE Level = ?",
       {std::int64_t{number}}}};
}

Query ApplicationStatistics::Statements::LevelCount(bool win, int number) {
  return {
      {std::string("SELECT ") + ResultColumn(win) + " FROM " + TableName(TABLE::LEVELS) + " WHERE Level = ?",
       {std::int64_t{number}}}};
}

// On an empty table max gives NULL, which COALESCE turns into 0, so no result and a result on
// level 0 read the same.
Query ApplicationStatistics::Statements::HighestLevel() {
  return {{"SELECT COALESCE(max(Level), 0) FROM " + TableName(TABLE::LEVELS), {}}};
}

// The same insert-then-update pair as in LevelResult; one report raises both the lasting count and
// the one for the session.
Query ApplicationStatistics::Statements::EventCount(const std::string& id) {
  return {{"INSERT OR IGNORE INTO " + TableName(TABLE::EVENT_COUNT) + " (Id) VALUES (?)", {id}},
          {"UPDATE " + TableName(TABLE::EVENT_COUNT) +
               " SET Count = Count + 1, CountPerSession = CountPerSession + 1 WHERE Id = ?",
           {id}}};
}

// The column becomes part of the text, so it has to be a fixed column name, while the id is bound.
Query ApplicationStatistics::Statements::EventColumn(const char* column, const std::string& id) {
  return {
      {std::string("SELECT ") + column + " FROM " + TableName(TABLE::EVENT_COUNT) + " WHERE Id = ?", {id}}};
}

// Counts rows and not occurrences: Id is unique, so the answer is 1 for an event ever recorded and
// 0 otherwise, however high its Count is.
Query ApplicationStatistics::Statements::CountOfEvent(const std::string& id) {
  return {{"SELECT count(count) FROM `" + TableName(TABLE::EVENT_COUNT) + "` WHERE Id = ?", {id}}};
}

// Without a WHERE it clears the session count of every event; the lasting Count is kept.
Query ApplicationStatistics::Statements::PerRunReset() {
  return {{"UPDATE " + TableName(TABLE::EVENT_COUNT) + " SET CountPerSession = 0", {}}};
}

// ---- executors and life ----

void ApplicationStatistics::Execute(const Query& /*query*/) {}

// With 0 for every read, GetMaxLevel gives 0 and the "lvl" parameter built from it is "1".
int ApplicationStatistics::ExecuteScalar(const Query& /*query*/) {
  return 0;
}

void ApplicationStatistics::Register() {
  const std::string& folder = engine::Application::persistentDataPath;
  _pathDB = folder.empty() ? "" : (std::filesystem::path(folder) / DATABASE_FILE).string();
  Singleton::Register();
  // An object that did not become the registered instance stops here and leaves the file and the
  // tables alone.
  if (Instance() != this) return;
  if (!_pathDB.empty()) CreateEmptyFile(_pathDB);
  Execute(Statements::Schema());
}

void ApplicationStatistics::Unregister() {
  // The reset runs before the base call, while Instance can still find the recorder.
  if (ApplicationStatistics* recorder = Instance()) recorder->Execute(Statements::PerRunReset());
  Singleton::Unregister();
}

void ApplicationStatistics::OnApplicationPause(bool paused) {
  // Leaving for the background is reported; coming back is not.
  if (paused) GoOut("hide");
}

void ApplicationStatistics::OnApplicationQuit() {
  GoOut("quit");
}

// Names the screen and popup last passed to OpenMenu, or NONE for both before its first change.
void ApplicationStatistics::GoOut(const std::string& reason) {
  CountedEvent("Go_Out",
               {{"way", EnumName(_activeID)}, {"popup", EnumName(_activePopupID)}, {"reason", reason}},
               false);
}

int ApplicationStatistics::GetMaxLevel() {
  ApplicationStatistics* recorder = Instance();
  return recorder != nullptr ? recorder->ExecuteScalar(Statements::HighestLevel()) : 0;
}

int ApplicationStatistics::GetWinLoseCount(bool win, int number) {
  ApplicationStatistics* recorder = Instance();
  return recorder != nullptr ? recorder->ExecuteScalar(Statements::LevelCount(win, number)) : 0;
}

int ApplicationStatistics::GetWinCount(int number) {
  return GetWinLoseCount(true, number);
}

int ApplicationStatistics::GetLoseCount(int number) {
  return GetWinLoseCount(false, number);
}

void ApplicationStatistics::StartLevel() {
  // Clearing the counts at the start of a level limits UsedSpecText to that level.
  _specCount = {};
}

void ApplicationStatistics::WinLoseLevel(bool win, int number, bool /*passAll*/, int /*fertelizerCount*/,
                                         int /*starForLevel*/, int /*starForLocation*/, int /*starTotal*/) {
  ApplicationStatistics* recorder = Instance();
  if (recorder == nullptr) return;
  // The number is stored as it comes, counted from 0; the shift by one is made for text parameters
  // alone.
  recorder->Execute(Statements::LevelResult(win, number));
  if (win) {
    // Composed like every report's parameters, and dropped the same way: nothing sends it.
    [[maybe_unused]] const std::string usedSpecs = UsedSpecText();
  }
}

void ApplicationStatistics::WinLevel(int number, bool /*passAll*/, int /*fertelizerCount*/,
                                     int /*starForLevel*/, int /*starForLocation*/, int /*starTotal*/) {
  // WinLoseLevel reads just the result and the number, so the other arguments are filled with
  // constants.
  WinLoseLevel(true, number, false, 0, 0, 0, 0);
}

void ApplicationStatistics::LoseLevel(int number, bool /*passAll*/, int /*fertelizerCount*/) {
  WinLoseLevel(false, number, false, 0, 0, 0, 0);
}

std::string ApplicationStatistics::UsedSpecText() {
  std::string text;
  for (std::size_t id = 0; id < _specNames.size(); ++id) {
    // Each name appears once whatever its count: counts of 2, 0 and 1 give "Airstrike First_Aid "
    // with the blank at the end.
    if (_specCount[id] > 0) text += std::string(_specNames[id]) + " ";
  }
  return text;
}

void ApplicationStatistics::ZeroStart(const std::string& reason) {
  ApplicationStatistics* recorder = Instance();
  if (recorder == nullptr) return;
  const std::string id = "LevelZero_Start";
  recorder->Execute(Statements::EventCount(id));
  // Read after the increment, so a stored first start would give 1 and still be "Uniq"; the
  // executor's 0 gives "Uniq" as well.
  const int count = recorder->ExecuteScalar(Statements::EventColumn("Count", id));
  // The parameter set is built and dropped: nothing stores or sends it.
  [[maybe_unused]] const Parameters parameters = {{"Count", count <= UNIQUE_START_COUNT ? "Uniq" : "Other"},
                                                  {"Reason", reason}};
}

void ApplicationStatistics::ZeroEnd(int /*killEnemyCount*/, bool /*tomatoShot*/, bool /*cornShot*/) {}

void ApplicationStatistics::CountedEvent(const std::string& eventId, Parameters parameters,
                                         bool needMaxLevel) {
  ApplicationStatistics* recorder = Instance();
  if (recorder == nullptr) return;
  // The count is raised before it is read, so the values reported include this event.
  recorder->Execute(Statements::EventCount(eventId));
  const int count = recorder->ExecuteScalar(Statements::EventColumn("Count", eventId));
  const int countPerSession = recorder->ExecuteScalar(Statements::EventColumn("CountPerSession", eventId));
  // These keys overwrite entries of the same name that the caller passed in.
  parameters["count"] = std::to_string(count);
  parameters["countPerSession"] = std::to_string(countPerSession);
  // Callers that bring their own level pass false, or it would be replaced by the highest level.
  if (needMaxLevel) parameters["lvl"] = Lvl(GetMaxLevel());
  // The parameter set is not passed on: nothing stores or sends it.
}

void ApplicationStatistics::CountWithLevel(const std::string& eventId, Parameters parameters, int number) {
  parameters["lvl"] = Lvl(number);
  CountedEvent(eventId, std::move(parameters), false);
}

void ApplicationStatistics::ClickBuyContinue(int number) {
  CountWithLevel("Click_buy_game_continue", {}, number);
  FirstBuy("Continue");
}

void ApplicationStatistics::BoughtContinue(const std::string& from, int number) {
  CountWithLevel("Bought_game_continue", {{"from", from}}, number);
  FirstBuy("Game_continue");
}

void ApplicationStatistics::UseSpec(int id, int level) {
  // The id indexes both arrays below, so a value outside 0 to 2 is logged and dropped before
  // either is touched.
  if (id < 0 || id >= SPEC_KINDS) {
    engine::LogError("ApplicationStatistics: no power-up " + std::to_string(id));
    return;
  }
  // The tally is static and is raised even when no recorder is registered, unlike the event count
  // that follows.
  _specCount[static_cast<std::size_t>(id)] += 1;
  CountWithLevel("Bonus_use_" + std::string(_specNames[static_cast<std::size_t>(id)]), {}, level);
}

void ApplicationStatistics::OpenLocation(const std::string& reason, int number) {
  CountedEvent("Open_location", {{"method", reason}, {"number", Lvl(number)}}, false);
}

void ApplicationStatistics::RestoreLifes(const std::string& reason) {
  CountedEvent("Restore_lifes", {{"method", reason}}, true);
}

void ApplicationStatistics::RestartLevel(const std::string& reason, int number) {
  CountWithLevel("Restart_level", {{"method", reason}}, number);
}

void ApplicationStatistics::OpenOfferWall() {
  const auto reachability = engine::platform::Network::Get().internetReachability();
  CountedEvent("OpenOfferWall",
               {{"internet", std::string(engine::platform::NetworkReachabilityName(reachability))}}, true);
}

void ApplicationStatistics::OpenNotEnought(const std::string& reason) {
  CountedEvent("Shown_popup_not_enought", {{"reason", reason}}, true);
}

void ApplicationStatistics::NoMoreLives(const std::string& reason) {
  CountedEvent("Shown_no_more_lives", {{"reason", reason}}, true);
}

void ApplicationStatistics::ClickBuyUpgrade(const std::string& what) {
  CountedEvent("Click_buy_upgrade", {{"what", what}}, true);
}

void ApplicationStatistics::BoughtUpgrade(const std::string& what) {
  CountedEvent("Bought_upgrade", {{"what", what}}, true);
  // The purchase itself is counted first; FirstBuy then decides whether it is also the first one
  // after a coin pack.
  FirstBuy(what);
}

void ApplicationStatistics::ClickBuyBonus(const std::string& what, const std::string& from) {
  CountedEvent("Click_buy_bonus", {{"what", what}, {"from", from}}, true);
}

void ApplicationStatistics::BoughtBonus(const std::string& what, const std::string& from) {
  CountedEvent("Bought_bonus", {{"what", what}, {"from", from}}, true);
  FirstBuy(what);
}

void ApplicationStatistics::ClickBuyCoins(const std::string& what, const std::string& from) {
  CountedEvent("Click_buy_coins", {{"what", what}, {"from", from}}, true);
}

void ApplicationStatistics::BoughtCoins(const std::string& what, const std::string& from) {
  // No FirstBuy here: this is the event FirstBuy looks for, and buying coins is not itself a
  // purchase made with them.
  CountedEvent("Bought_coins", {{"what", what}, {"from", from}}, true);
}

void ApplicationStatistics::ToggleSound(int value) {
  // Just the value 1 is reported as ON; every other value is OFF.
  CountedEvent("Settings_changed_sound", {{"value", value == 1 ? "ON" : "OFF"}}, true);
}

void ApplicationStatistics::GoToShop(const std::string& way) {
  CountedEvent("Go_Shop", {{"way", way}}, false);
}

void ApplicationStatistics::OpenMenu(IF_MENU_ID activeID, IF_MENU_ID activePopupID, IF_MENU_ID wasActiveID,
                                     IF_MENU_ID wasActivePopupID) {
  // A call that changes neither the screen nor the popup is ignored, so a repeat does not count a
  // second quit.
  if (activeID == wasActiveID && activePopupID == wasActivePopupID) return;
  _activeID = activeID;
  _activePopupID = activePopupID;
  // QUIT may arrive as a screen or as a popup, and both count when the screen left was the main
  // menu.
  const bool quitFromMainMenu = wasActiveID == IF_MENU_ID::MAIN_MENU &&
                                (activeID == IF_MENU_ID::QUIT || activePopupID == IF_MENU_ID::QUIT);
  if (quitFromMainMenu) CountedEvent("Go_from_MainMenu", {{"button", "QUIT"}}, false);
}

void ApplicationStatistics::FirstBuy(const std::string& what) {
  ApplicationStatistics* recorder = Instance();
  if (recorder == nullptr) return;
  // The first purchase after a bought coin pack; with nothing stored it never counts.
  const int coinPurchases = recorder->ExecuteScalar(Statements::CountOfEvent("Bought_coins"));
  const int firstBuys = recorder->ExecuteScalar(Statements::CountOfEvent("First_buy_after_purchase"));
  // Once stored, this event would make firstBuys 1, so it could not be counted again.
  if (coinPurchases > 0 && firstBuys == 0) CountedEvent("First_buy_after_purchase", {{"what", what}}, false);
}

void ApplicationStatistics::Click(IF_ACTION action, int value, IF_MENU_ID menuId, int number) {
  // The main menu buttons share one event and differ in its "button" parameter.
  const auto mainMenuButton = [](const char* button, bool needMaxLevel) {
    CountedEvent("Go_from_MainMenu", {{"button", button}}, needMaxLevel);
  };
  switch (menuId) {
    case IF_MENU_ID::MAIN_MENU:
      // One action serves several buttons here, told apart by value: RESTART with 0 is PLAY, with
      // 1 ACHIEVEMENTS and with 3 ABOUT. Other values match no line and report nothing.
      if (action == IF_ACTION::RESTART && value == 0) mainMenuButton("PLAY", false);
      if (action == IF_ACTION::RESTART && value == 1) mainMenuButton("ACHIEVEMENTS", true);
      if (action == IF_ACTION::RESTART && value == 3) mainMenuButton("ABOUT", false);
      if (action == IF_ACTION::SHOP && value == 0) mainMenuButton("SHOP", false);
      if (action == IF_ACTION::SOUND) mainMenuButton("SOUND", false);
      if (action == IF_ACTION::SCORES && value == 2) mainMenuButton("FACEBOOK", false);
      return;
    case IF_MENU_ID::PAUSE: {
      const bool resumeRestart = action == IF_ACTION::RESTART &&
                                 (value == PAUSE_RESUME_VALUES[0] || value == PAUSE_RESUME_VALUES[1]);
      // The clicks accepted here share one report with the button text RESUME; a RESTART with a
      // value other than 100 or 101 is not among them.
      if (action == IF_ACTION::PAUSE || action == IF_ACTION::SHOP || action == IF_ACTION::SOUND ||
          resumeRestart) {
        CountWithLevel("Pause", {{"button", "RESUME"}}, number);
      }
      return;
    }
    case IF_MENU_ID::LOCATION_SELECT:
      if (action == IF_ACTION::SCORES && value == 0) CountedEvent("FB_connect", {}, true);
      return;
    // The cases above return, so a share is counted from the remaining menus alone.
    default:
      if (action == IF_ACTION::TWITTER) CountedEvent("Share", {{"way", "TWITTER"}}, true);
      if (action == IF_ACTION::FACEBOOK) CountedEvent("Share", {{"way", "FACEBOOK"}}, true);
      return;
  }
}

}  // namespace rootmire
