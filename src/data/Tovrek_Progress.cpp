/*
 * Keeps the player's points, stars, difficulty and achievements on top of the preference store.
 * Stars are worked out from the stored points on demand, and the difficulty from the losses and
 * bags that SaveComplexityStatistic recorded for earlier attempts. During a level IncParam counts
 * events in the achievement records; EndLevel turns these counts into progress through
 * UnlockAchievement, which also pays the coins. Much of this takes the current level from
 * LevelInPlay, which must therefore still describe the level just played when its result is
 * reported.
 */
#include "data/Tovrek_Progress.h"

#include <algorithm>
#include <cstdint>

#include "data/CONST.h"
#include "data/LevelInPlay.h"
#include "data/PlayerServices.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/Text.h"

namespace rootmire {

namespace {

constexpr std::string_view KEY_POINTS = "points";
constexpr std::string_view KEY_COMPLEXITY = "tovrek_complexity";
constexpr std::string_view KEY_MOPUB_WAS_FIRST = "MoPubWasFirst";
constexpr int STAR_LOCATIONS = 4;  // the star table holds the fourth location too
constexpr float EARNED_PROGRESS = 99;
constexpr int CEMETERY_PLATES = 3;  // more plates than this on the board count

// The count is the number of events that completes the achievement: within one level for LEVEL,
// added up over won levels for GAME. INSTANT rows hold 0, which is not passed on to their records.
struct AchievementDesc {
  ACHIEVEMENT_TYPE type;
  int count;
  // The identifier the game-services platform knows it by on the main store edition.
  std::string_view playId;
};

// By ACHIEVEMENT, as achievementFileName.
constexpr std::array<AchievementDesc, ACHIEVEMENT_COUNT> ACHIEVEMENTS = {{
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000000"},  // TOMATO
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000001"},  // PUMPKIN
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000002"},  // CUCUMBER
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000003"},  // CORN
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000004"},  // CAPTAIN
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000005"},  // GRENADORN
    {ACHIEVEMENT_TYPE::INSTANT, 0, "XXXXXXXXXXXXXXXXXA"},  // SLURVANE
    {ACHIEVEMENT_TYPE::INSTANT, 0, "XXXXXXXXXXXXXXXXXB"},  // KING
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000008"},  // DRACULA
    {ACHIEVEMENT_TYPE::LEVEL, 30, "XXXXXXXXXXXXXXXXXC"},   // BONUS
    {ACHIEVEMENT_TYPE::LEVEL, 7, "ROOTMIREACH0000010"},    // PEAS_AMMO
    {ACHIEVEMENT_TYPE::LEVEL, 5, "ROOTMIREACH0000011"},    // EARTHQUAKE
    {ACHIEVEMENT_TYPE::LEVEL, 1, "ROOTMIREACH0000012"},    // RED_PUMPKIN
    {ACHIEVEMENT_TYPE::LEVEL, 3, "ROOTMIREACH0000013"},    // HEALTH
    {ACHIEVEMENT_TYPE::GAME, 10, "ROOTMIREACH0000014"},    // INFANTRY_GRENADE
    {ACHIEVEMENT_TYPE::GAME, 5, "ROOTMIREACH0000015"},     // PILOT_SLOW
    {ACHIEVEMENT_TYPE::GAME, 15, "ROOTMIREACH0000016"},    // GODLIKE
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000017"},  // LAST_HERO
    {ACHIEVEMENT_TYPE::GAME, 75, "ROOTMIREACH0000018"},    // INVINCIBLE
    {ACHIEVEMENT_TYPE::GAME, 15, "ROOTMIREACH0000019"},    // FAST_QUORLAN
    {ACHIEVEMENT_TYPE::GAME, 5, "XXXXXXXXXXXXXXXXXD"},     // CUT_LIANE
    {ACHIEVEMENT_TYPE::GAME, 30, "ROOTMIREACH0000021"},    // DESCENT
    {ACHIEVEMENT_TYPE::GAME, 10, "ROOTMIREACH0000022"},    // NOSEDIVE
    {ACHIEVEMENT_TYPE::LEVEL, 10, "ROOTMIREACH0000023"},   // POISON
    {ACHIEVEMENT_TYPE::LEVEL, 1, "ROOTMIREACH0000024"},    // CEMETERY
    {ACHIEVEMENT_TYPE::GAME, 10, "ROOTMIREACH0000025"},    // THRILLER
    {ACHIEVEMENT_TYPE::GAME, 5, "ROOTMIREACH0000026"},     // FIREWORK
    {ACHIEVEMENT_TYPE::GAME, 1, "ROOTMIREACH0000027"},     // ICE_GRAVE
    {ACHIEVEMENT_TYPE::GAME, 1, "ROOTMIREACH0000028"},     // SLOW_QUICK
    {ACHIEVEMENT_TYPE::GAME, 3, "ROOTMIREACH0000029"},     // PRIDE
    {ACHIEVEMENT_TYPE::GAME, 5, "ROOTMIREACH0000030"},     // WICK
    {ACHIEVEMENT_TYPE::INSTANT, 0, "ROOTMIREACH0000031"},  // POLKAN
}};

// The achievement a won boss level gives; the bosses that can retreat give theirs only where
// they must die.
struct BossAchievement {
  BOSS_TYPE boss;
  ACHIEVEMENT achievement;
  bool onlyWhenMustDie;
};

constexpr std::array<BossAchievement, 9> BOSS_ACHIEVEMENTS = {{
    {BOSS_TYPE::TOMATO, ACHIEVEMENT::TOMATO, false},
    {BOSS_TYPE::PUMPKIN, ACHIEVEMENT::PUMPKIN, false},
    {BOSS_TYPE::CUCUMBER, ACHIEVEMENT::CUCUMBER, false},
    {BOSS_TYPE::CORN, ACHIEVEMENT::CORN, false},
    {BOSS_TYPE::DEFAULT, ACHIEVEMENT::CAPTAIN, true},
    {BOSS_TYPE::GRENADORN, ACHIEVEMENT::GRENADORN, true},
    {BOSS_TYPE::SLURVANE, ACHIEVEMENT::SLURVANE, true},
    {BOSS_TYPE::KING, ACHIEVEMENT::KING, true},
    {BOSS_TYPE::DRACULA, ACHIEVEMENT::DRACULA, true},
}};
// clang-format on

std::string PointsKey(int location, int level) {
  // The level is not padded here, unlike in StatisticKey: location 1, level 5 gives "points_1_5",
  // but "tovrek_1_05_lose" there. Changing either form would lose sight of values already stored.
  return "points_" + std::to_string(location) + "_" + std::to_string(level);
}

// "tovrek_" + location (at least one digit) + "_" + level (at least two digits) + suffix.
std::string StatisticKey(int levelLocationNumber, std::string_view suffix) {
  return "tovrek_" + GemtrixExtensions::ToStringMy(LevelInPlay::LocationOf(levelLocationNumber), "0") + "_" +
         GemtrixExtensions::ToStringMy(LevelInPlay::LevelOf(levelLocationNumber), "00") + std::string(suffix);
}

int LoseCount(int levelLocationNumber) {
  return engine::Prefs::GetInt(StatisticKey(levelLocationNumber, "_lose"), 0);
}

int BagCount(int levelLocationNumber) {
  return engine::Prefs::GetInt(StatisticKey(levelLocationNumber, "_bags"), 0);
}

bool IsIgnoredLevel(int levelLocationNumber) {
  return std::ranges::find(CONST::COMPLEXITY_IGNORE_LEVELS, levelLocationNumber) !=
         CONST::COMPLEXITY_IGNORE_LEVELS.end();
}

// The nearest level number below n that the difficulty rule counts.
int PreviousCountedLevel(int n) {
  // Several ignored levels in a row are all stepped over, so the result may lie more than one
  // below n.
  int previous = n - 1;
  while (IsIgnoredLevel(previous)) --previous;
  return previous;
}

int LowerComplexity(int value) {
  return std::max(CONST::MIN_COMPLEXITY, value - 1);
}

int RaiseComplexity(int value) {
  return std::min(CONST::MAX_COMPLEXITY, value + 1);
}

// Progress in proportion to the count, capped at FULL_PROGRESS: 10 of 30 gives a third of it, 45
// of 30 the whole. criticalParam must not be 0, so callers come here only for LEVEL and GAME
// achievements.
float ShareOf(int count, int criticalParam) {
  constexpr auto FULL = static_cast<float>(Tovrek_Progress::FULL_PROGRESS);
  return std::min(static_cast<float>(count) * FULL / static_cast<float>(criticalParam), FULL);
}

}  // namespace

// clang-format off
constinit const std::array<std::string_view, ACHIEVEMENT_COUNT> Tovrek_Progress::achievementFileName = {
    "boec", "gryppa", "otryad", "armia", "demobilizacia", "borodino", "nokaut", "posledniyboy",
    "ohotniknavampirov", "speshka", "masterdrobovika", "lavina", "bogatuyyrogay", "popolnenie",
    "naposledneysekynde", "chistoenebo", "bogopodobnuy", "posledniygeroy", "nepobedimuy",
    "lynnayapohodka", "perereglianny", "dosvidaniyamerry", "krytoepike", "otrava", "klabische",
    "triller", "salut", "ledushki", "oglyshenisieden", "gordunya", "fitil", "polkovodec",
};
// clang-format on

bool Tovrek_Progress::WasPlayed(int location, int level) {
  // The presence of the key is what counts, not its value: a level played without scoring holds 0
  // and still counts as played.
  return engine::Prefs::HasKey(PointsKey(location, level));
}

void Tovrek_Progress::SetPlayed(int location, int level) {
  const std::string key = PointsKey(location, level);
  // Writing 0 over an existing key would wipe the level's best points, so only a missing key is
  // created.
  if (engine::Prefs::HasKey(key)) return;
  engine::Prefs::SetInt(key, 0);
  engine::Prefs::Save();
}

int Tovrek_Progress::GetPoints() {
  return engine::Prefs::GetInt(KEY_POINTS, 0);
}

int Tovrek_Progress::GetLevelPoints(int location, int level) {
  return engine::Prefs::GetInt(PointsKey(location, level), 0);
}

int Tovrek_Progress::GetLevelPoints() {
  return GetLevelPoints(LevelInPlay::locationNumber(), LevelInPlay::levelNumber());
}

// Keeps the best result of the current level and moves the total by the difference only. With 300
// stored, a result of 500 sets the level to 500 and adds 200 to the total; a later 400 changes
// nothing and returns false.
bool Tovrek_Progress::AddPoints(int value) {
  const int old = GetLevelPoints();
  if (old >= value) {
    // Saved even without a new best, so that values set earlier and not yet saved reach the store.
    engine::Prefs::Save();
    return false;
  }
  engine::Prefs::SetInt(PointsKey(LevelInPlay::locationNumber(), LevelInPlay::levelNumber()), value);
  // The sum is made in 64 bits and then clamped, because the total plus a large result could
  // overflow an int.
  engine::Prefs::SetInt(KEY_POINTS, engine::Mathf::ClampToInt(std::int64_t{GetPoints()} + value - old));
  engine::Prefs::Save();
  return true;
}

int Tovrek_Progress::GetLevelStars(int location, int level) {
  if (location < 0 || location >= STAR_LOCATIONS || level < 0 || level >= CONST::LEVEL_COUNT) return 0;
  const int points = GetLevelPoints(location, level);
  const auto& prices = CONST::STAR_PRICE[static_cast<std::size_t>(location)][static_cast<std::size_t>(level)];
  // Tried from the dearest star down, so the first price reached decides: points that reach
  // prices[1] but not prices[2] give 2 stars. This needs the prices of a level to rise with the
  // index.
  for (int star = 2; star >= 0; --star) {
    if (points >= prices[static_cast<std::size_t>(star)]) return star + 1;
  }
  return 0;
}

int Tovrek_Progress::GetLocationStars(int location) {
  int stars = 0;
  for (int level = 0; level < CONST::LEVEL_COUNT; ++level) stars += GetLevelStars(location, level);
  return stars;
}

int Tovrek_Progress::GetStarCount() {
  int stars = 0;
  for (int location = 0; location < CONST::LOCATION_COUNT; ++location) stars += GetLocationStars(location);
  return stars;
}

int Tovrek_Progress::complexity() {
  // An ignored level is played at 0, while the kept value stays untouched for the next level that
  // counts.
  return IsIgnoredLevel(LevelInPlay::levelLocationNumber()) ? 0 : _complexity;
}

// Moves the difficulty by at most one step from the stored value. Since it starts from the store
// each time and writes only to memory, calling it again before SaveComplexityStatistic gives the
// same result instead of a second step.
void Tovrek_Progress::CalculateComplexity() {
  // The stored value indexes the speed tables, so an edited one is brought back into range.
  _complexity =
      std::clamp(engine::Prefs::GetInt(KEY_COMPLEXITY, 0), CONST::MIN_COMPLEXITY, CONST::MAX_COMPLEXITY);
  const int n = LevelInPlay::levelLocationNumber();
  // Early levels and levels that already have points keep the stored difficulty.
  if (n < CONST::COMPLEXITY_START_LEVEL || GetLevelPoints() > 0) return;

  const int b = LoseCount(n);
  const int p1 = PreviousCountedLevel(n);
  const int c = LoseCount(p1);
  const int d = BagCount(p1);
  const int p2 = PreviousCountedLevel(p1);
  const int e = LoseCount(p2);
  const int f = BagCount(p2);

  constexpr int SECOND_LOSS = 2;
  constexpr int FOURTH_LOSS = 4;
  // Equality matters: the second and the fourth loss on this level each ease the game by one step.
  // After 1, 3 or more than 4 losses the next branch leaves the difficulty alone, as it does after
  // a loss on the previous counted level.
  if (b == SECOND_LOSS || b == FOURTH_LOSS) {
    _complexity = LowerComplexity(_complexity);
  } else if (b != 0 || c != 0) {
    return;
  } else if (d + f > CONST::At(CONST::LOCATION_BAGS, LevelInPlay::LocationOf(n))) {
    // Here neither this level nor the previous counted one was lost, but the bags of the last two
    // counted levels together exceed the location's limit.
    _complexity = LowerComplexity(_complexity);
  } else if (e <= 0) {
    // Raised only when the level before the previous one was not lost either; a single loss there,
    // with b and c at 0, keeps the difficulty as it is.
    _complexity = RaiseComplexity(_complexity);
  }
}

void Tovrek_Progress::SaveComplexityStatistic(bool win, int bags) {
  const int n = LevelInPlay::levelLocationNumber();
  if (win) {
    // A win replaces the bag count of the level, whereas losses add up over all attempts.
    engine::Prefs::SetInt(StatisticKey(n, "_bags"), bags);
  } else {
    engine::Prefs::SetInt(StatisticKey(n, "_lose"), engine::Mathf::SaturatingAdd(LoseCount(n), 1));
  }
  // Only this makes the step of CalculateComplexity last. That method must have run for the level
  // first, or a value left from before would be stored.
  engine::Prefs::SetInt(KEY_COMPLEXITY, _complexity);
  engine::Prefs::Save();
}

void Tovrek_Progress::Init() {
  engine::Log("Init progress");
  // Placed before the guard so that a later Init builds the list again after ReloadFromStore
  // emptied it, while the choice about interstitials is made once and holds for the whole run.
  Achievements();
  if (_wasInit) return;
  _wasInit = true;
  // The game's first run shows no interstitials.
  showMoPub = engine::Prefs::HasKey(KEY_MOPUB_WAS_FIRST);
  if (!showMoPub) {
    engine::Prefs::SetInt(KEY_MOPUB_WAS_FIRST, 1);
    engine::Prefs::Save();
  }
}

std::string Tovrek_Progress::AchievementId(ACHIEVEMENT a, PLATFORM edition, std::string_view prefix) {
  const auto index = static_cast<std::size_t>(a);
  // A negative value becomes a huge index in the cast, so this one comparison rejects both ends.
  if (index >= ACHIEVEMENTS.size()) return "";
  if (edition == PLATFORM::AndroidPlayMarket) return std::string(ACHIEVEMENTS[index].playId);
  return std::string(prefix) + "." + std::string(achievementFileName[index]);
}

void Tovrek_Progress::ReloadFromStore() {
  // An empty list is enough, as Achievements builds it anew on next use. Pointers obtained from
  // Record before this call are no longer valid.
  achievements.clear();
  newAchievements.clear();
  _complexity = 0;
}

std::vector<Tovrek_Achievement>& Tovrek_Progress::Achievements() {
  // Built on first use rather than only by Init, so that a count reported before the first
  // menu (a test, a tool) finds its record.
  if (achievements.empty()) {
    achievements.reserve(ACHIEVEMENTS.size());
    for (std::size_t i = 0; i < ACHIEVEMENTS.size(); ++i) {
      const AchievementDesc& desc = ACHIEVEMENTS[i];
      // Identifiers are fixed when the list is built, so PlayerServices must be given before the
      // first use; otherwise the records get those of the main store edition.
      std::string id = AchievementId(static_cast<ACHIEVEMENT>(i), PlayerServices::Get().edition(),
                                     PlayerServices::Get().prefix());
      if (desc.type == ACHIEVEMENT_TYPE::INSTANT) {
        achievements.emplace_back(std::move(id));
      } else {
        achievements.emplace_back(std::move(id), desc.type, desc.count);
      }
    }
  }
  return achievements;
}

// Looks up the record for a number that may be out of range; callers must handle the null pointer.
Tovrek_Achievement* Tovrek_Progress::Record(ACHIEVEMENT a) {
  std::vector<Tovrek_Achievement>& records = Achievements();
  const auto index = static_cast<std::size_t>(a);
  if (index >= records.size()) {
    engine::LogError("Tovrek_Progress: no achievement " + std::to_string(static_cast<int>(a)));
    return nullptr;
  }
  return &records[index];
}

bool Tovrek_Progress::UnlockAchievement(ACHIEVEMENT a) {
  return UnlockAchievement(a, FULL_PROGRESS);
}

bool Tovrek_Progress::UnlockAchievement(ACHIEVEMENT a, float progress) {
  Tovrek_Achievement* record = Record(a);
  if (record == nullptr) return false;
  const std::string name = EnumName(a);
  engine::Log("UnlockAchievement " + name + " " + engine::text::FormatFloat(progress));
  // Progress only grows. A repeated or lower report ends here, so a completed achievement does not
  // pay its coins again.
  if (record->progress >= progress || record->progress >= FULL_PROGRESS) return false;
  if (progress >= EARNED_PROGRESS) {
    // The index is in range because Record has already accepted it.
    Upgrade::AddCoins(CONST::COINS_ACHIEVEMENT[static_cast<std::size_t>(a)]);
    newAchievements.push_back(static_cast<int>(a));
    engine::Log("newAchievements.Add " + name);
  }
  record->progress = progress;
  record->wasReported = true;
  record->Save();
  return true;
}

void Tovrek_Progress::IncParam(ACHIEVEMENT a) {
  Tovrek_Achievement* record = Record(a);
  if (record == nullptr) return;
  // Counted even when the achievement is complete, since GetLevelParam reports this number to
  // other code.
  record->levelParam = engine::Mathf::SaturatingAdd(record->levelParam, 1);
  if (record->progress >= FULL_PROGRESS) return;
  if (record->type == ACHIEVEMENT_TYPE::LEVEL) {
    const float p = ShareOf(record->levelParam, record->criticalParam);
    engine::Log("Fake " + EnumName(a) + " " + engine::text::FormatFloat(p));
    // The partial progress shows at once; completion waits for the end of a won level.
    if (p < FULL_PROGRESS) UnlockAchievement(a, p);
  } else if (record->type == ACHIEVEMENT_TYPE::GAME) {
    // For GAME the share is only logged; the count joins param in CountAtLevelEnd, so a lost level
    // adds nothing to it.
    const float p =
        ShareOf(engine::Mathf::SaturatingAdd(record->param, record->levelParam), record->criticalParam);
    engine::Log("Fake " + EnumName(a) + " " + engine::text::FormatFloat(p));
  }
}

int Tovrek_Progress::GetLevelParam(ACHIEVEMENT a) {
  const Tovrek_Achievement* record = Record(a);
  return record != nullptr ? record->levelParam : 0;
}

void Tovrek_Progress::ResetParam(ACHIEVEMENT a) {
  Tovrek_Achievement* record = Record(a);
  if (record == nullptr) return;
  // A count that already suffices is kept for the end of the level. With criticalParam 3 and param
  // 0, a levelParam of 2 falls back to 0 but a 3 stays.
  if (engine::Mathf::SaturatingAdd(record->levelParam, record->param) < record->criticalParam)
    record->levelParam = 0;
}

void Tovrek_Progress::ResetParamAll() {
  // EndLevel clears these counts only after a win, so those of a lost level stay until they are
  // reset here.
  for (Tovrek_Achievement& record : Achievements()) record.levelParam = 0;
}

// The boss, bed and plate checks come before the loop because the loop turns the level's counts
// into progress and sets them to 0. An IncParam made after it would slip into the next level.
void Tovrek_Progress::EndLevel(bool win, int /*points*/) {
  if (!win) return;
  UnlockBossAchievement();
  const int beds = LevelInPlay::bedPoints();
  if (beds == 1) {
    UnlockAchievement(ACHIEVEMENT::LAST_HERO);
  } else if (beds == CONST::ALL_BED_POINTS && !wasFertilizerDamage) {
    IncParam(ACHIEVEMENT::INVINCIBLE);
  }
  // CEMETERY needs a count of 1, so IncParam reaches full progress at once and leaves the
  // unlocking to the loop below.
  if (LevelInPlay::standingPlates() > CEMETERY_PLATES) IncParam(ACHIEVEMENT::CEMETERY);
  std::vector<Tovrek_Achievement>& records = Achievements();
  for (std::size_t i = 0; i < records.size(); ++i) CountAtLevelEnd(static_cast<ACHIEVEMENT>(i), records[i]);
}

// The record must be the list's own entry for a, because UnlockAchievement looks it up again and
// writes the progress there.
void Tovrek_Progress::CountAtLevelEnd(ACHIEVEMENT a, Tovrek_Achievement& record) {
  if (record.type == ACHIEVEMENT_TYPE::GAME) {
    // The sum runs on after completion. With criticalParam 30, a param of 25 and 8 events in this
    // level give 33, which ShareOf caps at full progress.
    record.param = engine::Mathf::SaturatingAdd(record.param, record.levelParam);
    if (record.progress < FULL_PROGRESS) UnlockAchievement(a, ShareOf(record.param, record.criticalParam));
  } else if (record.type == ACHIEVEMENT_TYPE::LEVEL && record.progress < FULL_PROGRESS) {
    // Only this level's count matters here, and a weaker level does not lower what was reached:
    // after 4 of 7, a level with 2 of 7 changes nothing.
    UnlockAchievement(a, ShareOf(record.levelParam, record.criticalParam));
  }
  record.levelParam = 0;
  // UnlockAchievement saves only when progress moves, and before the level count is cleared, so
  // the record is saved once more.
  record.Save();
}

void Tovrek_Progress::UnlockBossAchievement() {
  const BOSS_TYPE boss = LevelInPlay::bossType();
  for (const BossAchievement& entry : BOSS_ACHIEVEMENTS) {
    if (entry.boss != boss) continue;
    // MUST_BOSS_DIE is asked only for bosses that can retreat; the others give their achievement
    // on any won level.
    if (!entry.onlyWhenMustDie ||
        CONST::MUST_BOSS_DIE(boss, LevelInPlay::locationNumber(), LevelInPlay::levelNumber())) {
      UnlockAchievement(entry.achievement);
    }
    // The first matching row decides, so a second row for the same boss would have no effect.
    return;
  }
}

float Tovrek_Progress::GetAchievementProgress(int id) {
  const Tovrek_Achievement* record = Record(static_cast<ACHIEVEMENT>(id));
  // An unknown id reads as 0, after the error logged by Record.
  return record != nullptr ? static_cast<float>(record->progress) : 0.0f;
}

std::string Tovrek_Progress::GetAchievementFileName(ACHIEVEMENT id) {
  const auto index = static_cast<std::size_t>(id);
  // Unlike Record, this answers an unknown id with an empty name and no log line.
  return index < achievementFileName.size() ? std::string(achievementFileName[index]) : "";
}

void Tovrek_Progress::PostFacebook(ACHIEVEMENT a) {
  if (Tovrek_Achievement* record = Record(a)) {
    // Only the mark is kept, in memory and in the store; nothing is posted from here.
    record->facebook = true;
    record->Save();
  }
}

void Tovrek_Progress::PostTwitter(ACHIEVEMENT a) {
  if (Tovrek_Achievement* record = Record(a)) {
    record->twitter = true;
    record->Save();
  }
}

bool Tovrek_Progress::WasPostedFacebook(ACHIEVEMENT a) {
  const Tovrek_Achievement* record = Record(a);
  return record != nullptr && record->facebook;
}

bool Tovrek_Progress::WasPostedTwitter(ACHIEVEMENT a) {
  const Tovrek_Achievement* record = Record(a);
  return record != nullptr && record->twitter;
}

}  // namespace rootmire
