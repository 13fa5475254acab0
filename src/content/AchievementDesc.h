#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/ACHIEVEMENT.h"
#include "data/LANGUAGE.h"

namespace rootmire {

// The texts of one achievement as the achievements screens, the posts and the new-achievement
// popup show them. Every text holds exactly LINE_COUNT lines separated by "\n": the title, two
// lines of the task and two lines of the completion text (a second line may be empty).
class AchievementDesc {
 public:
  static constexpr int COUNT = static_cast<int>(ACHIEVEMENT::ALL);
  static constexpr int LINE_COUNT = 5;
  static constexpr int TITLE_LINE = 0;
  static constexpr int TASK_LINE = 1;  // and the next one
  static constexpr int DONE_LINE = 3;  // and the next one

  // Every column, English to simplified Chinese; the catalogue's rows use this form.
  AchievementDesc(int icon, std::string english, std::string german, std::string french, std::string spanish,
                  std::string italian, std::string russian, std::string chinese, std::string korean,
                  std::string japanese, std::string chinese_2);
  // English to Japanese; simplified Chinese repeats traditional Chinese.
  AchievementDesc(int icon, std::string english, std::string german, std::string french, std::string spanish,
                  std::string italian, std::string russian, const std::string& chinese, std::string korean,
                  std::string japanese);
  // English to Russian; the four East Asian columns repeat English.
  AchievementDesc(int icon, const std::string& english, std::string german, std::string french,
                  std::string spanish, std::string italian, std::string russian);

  // The catalogue, one row per ACHIEVEMENT value 0 to 31; built on first use, never changed.
  static const std::array<AchievementDesc, COUNT>& list();
  // Row of achievement; for NO, ALL or any value outside the catalogue a warning and a row with
  // icon -1 and five empty lines.
  static const AchievementDesc& Get(ACHIEVEMENT achievement);

  // The text of language split at "\n"; lines it lacks are empty, lines beyond LINE_COUNT are
  // dropped, so a reader can index any of the five.
  std::array<std::string_view, LINE_COUNT> Lines(LANGUAGE language) const;

  int iconIndex = -1;
  std::array<std::string, LANGUAGE_COUNT> description;
};

}  // namespace rootmire
