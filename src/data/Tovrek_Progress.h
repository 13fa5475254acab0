#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/ACHIEVEMENT.h"
#include "data/PLATFORM.h"
#include "engine/Reset.h"

namespace rootmire {

// The player's progress through the levels (best scores, stars, the adaptive difficulty 0..2)
// and the achievements with the queue of newly completed ones. Scores, statistics and
// achievement records live in the player's store.
class Tovrek_Progress {
 public:
  // Scores and stars. A level's "points_" key exists once it has been started.
  static bool WasPlayed(int location, int level);
  static void SetPlayed(int location, int level);
  static int GetPoints();
  static int GetLevelPoints(int location, int level);
  // The best score of the level in play.
  static int GetLevelPoints();
  // Offers value as the score of the level in play; true when it is a new best.
  static bool AddPoints(int value);
  static int GetLevelStars(int location, int level);
  static int GetLocationStars(int location);
  // Stars of locations 0 to 2; the fourth location does not count.
  static int GetStarCount();

  // Difficulty. The level in play reads 0 on the ignored levels, else the computed value.
  static int complexity();
  // Recomputes the difficulty at a level start from how this and the previous levels went.
  static void CalculateComplexity();
  // Records the level's outcome and stores the difficulty, at the level's end.
  static void SaveComplexityStatistic(bool win, int bags);

  // Achievements. Init runs when the first menu initialises.
  static void Init();
  static bool UnlockAchievement(ACHIEVEMENT a);
  // Raises the stored progress; false when it is not a rise.
  static bool UnlockAchievement(ACHIEVEMENT a, float progress);
  // Counts one event toward a.
  static void IncParam(ACHIEVEMENT a);
  // The events counted toward a in the level in play; 0 for a value outside the table.
  static int GetLevelParam(ACHIEVEMENT a);
  // A streak break: the level's count restarts unless the achievement is already reached.
  static void ResetParam(ACHIEVEMENT a);
  static void ResetParamAll();
  // Settles the level's counts; a lost level changes nothing. points is not used.
  static void EndLevel(bool win, int points);
  // An achievement's progress in percent; FULL_PROGRESS once it is reached.
  static constexpr int FULL_PROGRESS = 100;
  static float GetAchievementProgress(int id);
  static std::string GetAchievementFileName(ACHIEVEMENT id);
  static void PostFacebook(ACHIEVEMENT a);
  static void PostTwitter(ACHIEVEMENT a);
  static bool WasPostedFacebook(ACHIEVEMENT a);
  static bool WasPostedTwitter(ACHIEVEMENT a);
  // After the store was emptied: the achievement records are read again (none reached), the
  // queue of new ones is emptied and the difficulty is a new player's.
  static void ReloadFromStore();
  // The achievement's identifier (part of its stored keys) on an edition.
  static std::string AchievementId(ACHIEVEMENT a, PLATFORM edition, std::string_view prefix);

  // The records, indexed by ACHIEVEMENT; built once, by Init or by the first step that counts.
  static inline std::vector<Tovrek_Achievement> achievements;
  // The fixed lower-case name of each achievement, by ACHIEVEMENT: its pictures and posts go by it.
  static const std::array<std::string_view, ACHIEVEMENT_COUNT> achievementFileName;
  // Achievements completed since the list was last emptied, oldest first; readers empty it.
  static inline std::vector<int> newAchievements;
  // Set when a bed takes damage, cleared when the beds are set up for a level.
  static inline bool wasFertilizerDamage = false;
  // False for the whole of the game's first run.
  static inline bool showMoPub = true;

 private:
  static std::vector<Tovrek_Achievement>& Achievements();
  // The record of a, or null (logged) for a value outside the table.
  static Tovrek_Achievement* Record(ACHIEVEMENT a);
  static void CountAtLevelEnd(ACHIEVEMENT a, Tovrek_Achievement& record);
  static void UnlockBossAchievement();

  static inline int _complexity = 0;
  static inline bool _wasInit = false;
  static inline const bool _reset = engine::OnReset([] {
    newAchievements.clear();
    wasFertilizerDamage = false;
    showMoPub = true;
    _complexity = 0;
    achievements.clear();
    _wasInit = false;
  });
};

}  // namespace rootmire
