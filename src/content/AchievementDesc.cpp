/*
 * Turns a fixed table of achievement texts into the catalogue that lookups read. The rows are
 * compile-time constants in two languages, and static_asserts tie their number and order to the
 * ACHIEVEMENT values, so a lookup can index instead of searching. The first call of list() expands
 * each row into an AchievementDesc with one string per language. Get puts a range check in front
 * of the catalogue and hands out a blank row for numbers outside it. Lines cuts one language's
 * text into its separate lines on each call, as views into the stored string.
 */
#include "content/AchievementDesc.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace rootmire {

namespace {

// One row as we write it: English and simplified Chinese; the other columns repeat English.
struct AchievementRow {
  // MakeDesc does not copy this into the result. It exists so that RowsInOrder can compare it with
  // the row's position.
  ACHIEVEMENT id;
  // Becomes iconIndex unchanged and has no tie to the row's position: TOMATO is row 0 but has icon
  // 27.
  int icon;
  std::string_view english;
  // Fills the last column alone. The asserts below cover the count and order of rows, not the line
  // breaks inside a text, so keep the four breaks by hand when editing either language.
  std::string_view chinese2;
};

// In ACHIEVEMENT order (checked below). Every text has exactly four "\n", even when its last
// line is empty, because the screens place lines by position.
// clang-format off
constexpr AchievementRow ROWS[] = {
    {.id = ACHIEVEMENT::TOMATO, .icon = 27,
     .english = "Fighter\nSave private Tomato\n\nYou saved private Tomato\n",
     .chinese2 = "战士\n救出列兵番茄\n\n你救出了列兵番茄\n"},
    {.id = ACHIEVEMENT::PUMPKIN, .icon = 22,
     .english = "Group\nSave engineer Pumpkin\n\nYou saved engineer Pumpkin\n",
     .chinese2 = "小组\n救出工兵南瓜\n\n你救出了工兵南瓜\n"},
    {.id = ACHIEVEMENT::CUCUMBER, .icon = 29,
     .english = "Detached unit\nSave bombardier Cucumber\n\nYou saved bombardier Cucumber\n",
     .chinese2 = "分遣队\n救出炮手黄瓜\n\n你救出了炮手黄瓜\n"},
    {.id = ACHIEVEMENT::CORN, .icon = 5,
     .english = "Army\nSave cannoneer Corn\n\nYou saved cannoneer Corn\n",
     .chinese2 = "军团\n救出炮兵玉米\n\n你救出了炮兵玉米\n"},
    {.id = ACHIEVEMENT::CAPTAIN, .icon = 3,
     .english = "Demobilization\nKill Captain\n\nYou killed Captain\n",
     .chinese2 = "复员\n击杀上尉\n\n你击杀了上尉\n"},
    {.id = ACHIEVEMENT::GRENADORN, .icon = 28,
     .english = "Borodino\nKill Grenadorn\n\nYou killed Grenadorn\n",
     .chinese2 = "博罗季诺\n击杀格雷纳多恩\n\n你击杀了格雷纳多恩\n"},
    {.id = ACHIEVEMENT::SLURVANE, .icon = 4,
     .english = "Knockout\nKill Slurvane\n\nYou killed Slurvane\n",
     .chinese2 = "击倒\n击杀斯勒万\n\n你击杀了斯勒万\n"},
    {.id = ACHIEVEMENT::KING, .icon = 19,
     .english = "Last fight\nKill King\n\nYou killed King\n",
     .chinese2 = "最后一战\n击杀国王\n\n你击杀了国王\n"},
    {.id = ACHIEVEMENT::DRACULA, .icon = 6,
     .english = "Vampire hunter\nKill Dracula\n\nYou killed Dracula\n",
     .chinese2 = "吸血鬼猎人\n击杀德古拉\n\n你击杀了德古拉\n"},
    {.id = ACHIEVEMENT::BONUS, .icon = 1,
     .english = "Rush\nCollect 30 bonuses in the air in one level\n\n"
                "You gathered 30 bonuses at one level\n",
     .chinese2 = "冲刺\n在一关中空中收集30个奖励\n\n你在一关中收集了30个奖励\n"},
    {.id = ACHIEVEMENT::PEAS_AMMO, .icon = 13,
     .english = "Shotgun master\nAll peas hit the target after 7 successive\n shots\n"
                "You hit the targets for 7 times with \nall peas",
     .chinese2 = "霰弹大师\n连续7次射击\n豌豆全部命中目标\n你连续7次\n用全部豌豆命中目标"},
    {.id = ACHIEVEMENT::EARTHQUAKE, .icon = 32,
     .english = "Avalanche\nUse rockfall 5 times in one level\n\n"
                "You used the rockfall 5 times in one\nlevel",
     .chinese2 = "雪崩\n在一关中使用落石5次\n\n你在一关中使用了落石5次\n"},
    {.id = ACHIEVEMENT::RED_PUMPKIN, .icon = 23,
     .english = "Heavy crop\nKill four enemies with red Pumpkin\n\n"
                "You killed four enemies with red\nPumpkin",
     .chinese2 = "大丰收\n用红南瓜击杀四个敌人\n\n你用红南瓜击杀了四个敌人\n"},
    {.id = ACHIEVEMENT::HEALTH, .icon = 9,
     .english = "Replenishment\nReplenish the seed resources three times in the \nsame level\n"
                "You replenished the seed resources\nthree times in one level",
     .chinese2 = "补给\n在同一关中\n补充种子三次\n你在一关中\n补充了种子三次"},
    {.id = ACHIEVEMENT::INFANTRY_GRENADE, .icon = 31,
     .english = "Down to the wire\nKill 10 Infantry soldiers bearing unfused \ngrenades \n"
                "You killed 10 Infantry soldiers bearing\nunfused grenades",
     .chinese2 = "千钧一发\n击杀10名携带\n未引爆手榴弹的步兵\n你击杀了10名携带\n未引爆手榴弹的步兵"},
    {.id = ACHIEVEMENT::PILOT_SLOW, .icon = 20,
     .english = "Clear sky\nBring down 5 stunned Pilots\n\nYou brought down 5 stunned Pilots\n",
     .chinese2 = "晴空\n击落5名被击晕的飞行员\n\n你击落了5名被击晕的飞行员\n"},
    {.id = ACHIEVEMENT::GODLIKE, .icon = 2,
     .english = "Godlike\nKill 5 enemies at once 15 times\n\n"
                "You killed 5 enemies at once 15 times\n",
     .chinese2 = "超神\n15次同时击杀5个敌人\n\n你15次同时击杀了5个敌人\n"},
    {.id = ACHIEVEMENT::LAST_HERO, .icon = 12,
     .english = "Last hero\nComplete the level with one whole sack\n\n"
                "You completed the level with one\nwhole sack",
     .chinese2 = "最后的英雄\n只剩一个完整的种子袋时过关\n\n你只剩一个完整的种子袋时过关\n"},
    {.id = ACHIEVEMENT::INVINCIBLE, .icon = 25,
     .english = "Undefeatable\nPass 75 levels with sacks undamaged\n\n"
                "You passed 75 levels with sacks\nundamaged",
     .chinese2 = "不可战胜\n种子袋无损通过75关\n\n你种子袋无损通过了75关\n"},
    {.id = ACHIEVEMENT::FAST_QUORLAN, .icon = 18,
     .english = "Moonwalk\nKill rapid Quorlan 15 times\n\nYou killed rapid Quorlan 15 times\n",
     .chinese2 = "太空步\n击杀疾行的科尔兰15次\n\n你击杀了疾行的科尔兰15次\n"},
    {.id = ACHIEVEMENT::CUT_LIANE, .icon = 10,
     .english = "Cut the liana\nKill 5 Gorillas with a rockfall\n\n"
                "You killed 5 Gorillas with the\nrockfall",
     .chinese2 = "斩断藤蔓\n用落石击杀5只大猩猩\n\n你用落石击杀了5只大猩猩\n"},
    {.id = ACHIEVEMENT::DESCENT, .icon = 14,
     .english = "Good bye, Mary!\nKill 30 Infantry soldiers flying under \nan umbrella\n"
                "You killed 30 Infantry soldiers flying\nunder the umbrella",
     .chinese2 = "再见，玛丽！\n击杀30名\n撑伞降落的步兵\n你击杀了30名\n撑伞降落的步兵"},
    {.id = ACHIEVEMENT::NOSEDIVE, .icon = 30,
     .english = "Nosedive\nKill 10 nose-diving birds\n\nYou killed 10 nose-diving birds\n",
     .chinese2 = "俯冲\n击杀10只俯冲的鸟\n\n你击杀了10只俯冲的鸟\n"},
    {.id = ACHIEVEMENT::POISON, .icon = 21,
     .english = "Poison\nKill 10 enemies in a row with poison\n\n"
                "You killed 10 enemies in a row with\nthe poison",
     .chinese2 = "剧毒\n用毒连续击杀10个敌人\n\n你用毒连续击杀了10个敌人\n"},
    {.id = ACHIEVEMENT::CEMETERY, .icon = 17,
     .english = "Graveyard\nHave 4 gravestones on the level\nat once to complete it\n"
                "You placed 4 gravestones at once at\nthe level",
     .chinese2 = "墓地\n关卡上同时有4块墓碑\n时完成关卡\n你在关卡上\n同时放置了4块墓碑"},
    {.id = ACHIEVEMENT::THRILLER, .icon = 11,
     .english = "Thriller\nFeed Quorlan to the toad 10 times\n\n"
                "You fed Quorlan to the toad 10 times\n",
     .chinese2 = "惊悚\n把科尔兰喂给蟾蜍10次\n\n你把科尔兰喂给了蟾蜍10次\n"},
    {.id = ACHIEVEMENT::FIREWORK, .icon = 24,
     .english = "Fireworks\nKill 5 enemies by launching a Pyrotechnist \ninto the air\n"
                "You killed the enemy with the\ntaken-off Pyrotechnist",
     .chinese2 = "烟花\n把烟火兵送上天空\n击杀5个敌人\n你用升空的烟火兵\n击杀了敌人"},
    {.id = ACHIEVEMENT::ICE_GRAVE, .icon = 15,
     .english = "Piece of ice\nFeed frozen Gravedigger to the toad\n\n"
                "You fed frozen Gravedigger to the toad\n",
     .chinese2 = "冰块\n把冰冻的掘墓人喂给蟾蜍\n\n你把冰冻的掘墓人喂给了蟾蜍\n"},
    {.id = ACHIEVEMENT::SLOW_QUICK, .icon = 16,
     .english = "Stunned and eaten\nFeed stunned Didevu to the toad\n\n"
                "You fed stunned Didevu to the toad\n",
     .chinese2 = "晕了就吃\n把被击晕的迪德武喂给蟾蜍\n\n你把被击晕的迪德武喂给了蟾蜍\n"},
    {.id = ACHIEVEMENT::PRIDE, .icon = 8,
     .english = "Arrogance\nKill 3 enemies with Didevu's help\n\n"
                "You killed the enemy with Didevu's help\n",
     .chinese2 = "傲慢\n借迪德武之手击杀3个敌人\n\n你借迪德武之手击杀了敌人\n"},
    {.id = ACHIEVEMENT::WICK, .icon = 0,
     .english = "Fuse\nKill 5 enemies by destroying a Pyrotechnist's\nmissile\n"
                "You killed the enemy with\nPyrotechnist's missile",
     .chinese2 = "导火索\n摧毁烟火兵的导弹\n击杀5个敌人\n你用烟火兵的导弹\n击杀了敌人"},
    {.id = ACHIEVEMENT::POLKAN, .icon = 26,
     .english = "Commander\nPromote 6 plants to the highest ranks\n\n"
                "You promoted 6 plants to the highest\nranks",
     .chinese2 = "指挥官\n将6种植物晋升到最高军衔\n\n你将6种植物晋升到了最高军衔\n"},
};
// clang-format on

static_assert(std::size(ROWS) == AchievementDesc::COUNT);

// Runs at compile time for the assert below. Row i must carry the id numbered i; together with the
// size check this means each value from 0 to COUNT - 1 has exactly one row, and a swapped or
// doubled row stops the build.
constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < std::size(ROWS); ++i) {
    // A negative id would turn into a huge std::size_t here, so it fails the comparison as well.
    if (static_cast<std::size_t>(ROWS[i].id) != i) return false;
  }
  return true;
}
// Get relies on this: it uses the achievement's number as the index and does not look at the row's
// id. A new ACHIEVEMENT value needs its row at the same position.
static_assert(RowsInOrder());

// Expands a two-language row to the ten-column form. The arguments stand in LANGUAGE order,
// because Lines later uses the language's number as the index into description.
AchievementDesc MakeDesc(const AchievementRow& row) {
  // A string_view does not convert to std::string by itself, so the conversion is written out once
  // and the nine English arguments are copies of this string.
  const std::string english(row.english);
  return AchievementDesc(row.icon, english, english, english, english, english, english, english, english,
                         english, std::string(row.chinese2));
}

template <std::size_t... I>
std::array<AchievementDesc, AchievementDesc::COUNT> BuildList(std::index_sequence<I...>) {
  return {MakeDesc(ROWS[I])...};
}

// Guards the indexing of description. LANGUAGE_COUNT itself is already outside, as are negative
// values.
bool IsColumn(LANGUAGE language) {
  const auto column = static_cast<int>(language);
  return column >= 0 && column < LANGUAGE_COUNT;
}

}  // namespace

// The other two constructors end here. The order inside description is what gives a column its
// language, so it must follow the LANGUAGE numbers. The texts are taken by value and moved, which
// spares a second copy.
AchievementDesc::AchievementDesc(int icon, std::string english, std::string german, std::string french,
                                 std::string spanish, std::string italian, std::string russian,
                                 std::string chinese, std::string korean, std::string japanese,
                                 std::string chinese_2)
    : iconIndex(icon), description{std::move(english),  std::move(german),  std::move(french),
                                   std::move(spanish),  std::move(italian), std::move(russian),
                                   std::move(chinese),  std::move(korean),  std::move(japanese),
                                   std::move(chinese_2)} {}

// chinese comes by const reference because it is used twice, for its own column and for the last
// one. Moving it into one of them could leave the other without its text.
AchievementDesc::AchievementDesc(int icon, std::string english, std::string german, std::string french,
                                 std::string spanish, std::string italian, std::string russian,
                                 const std::string& chinese, std::string korean, std::string japanese)
    : AchievementDesc(icon, std::move(english), std::move(german), std::move(french), std::move(spanish),
                      std::move(italian), std::move(russian), chinese, std::move(korean), std::move(japanese),
                      chinese) {}

// english fills five columns here. Arguments are evaluated in no fixed order, so a std::move on
// one of these uses could empty the string before the others copy it.
AchievementDesc::AchievementDesc(int icon, const std::string& english, std::string german, std::string french,
                                 std::string spanish, std::string italian, std::string russian)
    : AchievementDesc(icon, english, std::move(german), std::move(french), std::move(spanish),
                      std::move(italian), std::move(russian), english, english, english, english) {}

// The local static is built once, on the first call, even if several threads arrive together. That
// also lets code running during static initialization use the catalogue.
const std::array<AchievementDesc, AchievementDesc::COUNT>& AchievementDesc::list() {
  static const std::array<AchievementDesc, COUNT> table = BuildList(std::make_index_sequence<COUNT>{});
  return table;
}

// The reference stays valid until the program shuts down, for a catalogue row as well as for the
// blank one, so callers need no null check.
const AchievementDesc& AchievementDesc::Get(ACHIEVEMENT achievement) {
  // Four line breaks split into five empty lines, so the blank row has the same shape as a real
  // one. It is built on the first call of Get, even when that call asks for a valid achievement.
  static const AchievementDesc EMPTY_ROW =
      MakeDesc({.id = ACHIEVEMENT::NO, .icon = -1, .english = "\n\n\n\n", .chinese2 = "\n\n\n\n"});
  const auto index = static_cast<int>(achievement);
  // Must come before the cast to std::size_t below. With 32 rows, 31 (POLKAN) passes and 32 (ALL)
  // is refused.
  if (index < 0 || index >= COUNT) {
    engine::LogWarning("AchievementDesc: no achievement " + std::to_string(index));
    return EMPTY_ROW;
  }
  return list()[static_cast<std::size_t>(index)];
}

// The returned views point into this object's description. They stay good while the object lives
// and that text is unchanged: rows of the catalogue are fine to keep views of, a temporary copy is
// not.
std::array<std::string_view, AchievementDesc::LINE_COUNT> AchievementDesc::Lines(LANGUAGE language) const {
  // Starts as five empty views, so each early exit leaves the lines not reached empty.
  std::array<std::string_view, LINE_COUNT> lines{};
  if (!IsColumn(language)) {
    engine::LogWarning("AchievementDesc: no language column " + std::to_string(static_cast<int>(language)));
    return lines;
  }
  std::string_view rest = description[static_cast<std::size_t>(language)];
  // For the English POISON text this gives "Poison", the task, an empty line for the two breaks in
  // a row, "You killed 10 enemies in a row with" and "the poison".
  for (std::string_view& line : lines) {
    const std::size_t end = rest.find('\n');
    // When no break is left, end is npos and substr takes the whole rest, which is right for a
    // last line without a closing break.
    line = rest.substr(0, end);
    // Without this exit, npos + 1 would wrap to 0, nothing would be removed and the last line
    // would be repeated in the remaining slots.
    if (end == std::string_view::npos) break;
    // Steps over the break as well. If it was the last character, as in the TOMATO text, rest is
    // now empty and the next line comes out empty.
    rest.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace rootmire
