#include "data/GameLevel.h"

#include <optional>
#include <type_traits>
#include <utility>

#include "data/LevelLine.h"
#include "engine/Log.h"

namespace rootmire {

// What a read collects before it is stored: a failed read leaves the level's lists as they were.
struct GameLevel::Lists {
  std::vector<ShelfPosition> shelfPositions;
  std::vector<ShelfStuff> shelfStuffs;
  std::vector<EnemyAppearance> enemyAppearances;
  std::vector<EnemyAppearance> enemyLoopAppearances;
};

namespace {

constexpr char LINE_FEED = '\n';
constexpr char CARRIAGE_RETURN = '\r';
// A "FOG" header without a data line still turns the fog on, at the first position.
constexpr int FOG_OF_BARE_HEADER = 1;

struct NumberedLine {
  int number;
  std::string_view text;
};

// The non-empty lines of a text. Line feeds and carriage returns both end a line; a carriage
// return and line feed pair counts as one line for the numbers in messages.
std::vector<NumberedLine> SplitLines(std::string_view text) {
  std::vector<NumberedLine> lines;
  int number = 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text[i] != LINE_FEED && text[i] != CARRIAGE_RETURN) continue;
    if (i > start) lines.push_back({number, text.substr(start, i - start)});
    start = i + 1;
    const bool pairedReturn =
        !end && text[i] == CARRIAGE_RETURN && i + 1 < text.size() && text[i + 1] == LINE_FEED;
    if (!pairedReturn) ++number;
  }
  return lines;
}

// The section a line heads, when the whole line is exactly one of the header names.
std::optional<FILE_MODE> HeaderOf(std::string_view line) {
  const std::optional<FILE_MODE> mode = EnumParse<FILE_MODE>(line);
  if (!mode || *mode == FILE_MODE::DEFAULT || *mode == FILE_MODE::TOTAL) return std::nullopt;
  return mode;
}

// Reads a record line into target; the fault, or empty.
template <class Record>
std::string ReadInto(Record& target, std::string_view line) {
  std::string fault;
  if (std::optional<Record> record = Record::FromLine(line, &fault)) target = std::move(*record);
  return fault;
}

// Appends a record line to a list that may hold at most limit entries; the fault, or empty.
template <class Record>
std::string AppendTo(std::vector<Record>& list, std::string_view line, int limit, std::string_view what) {
  if (list.size() >= static_cast<std::size_t>(limit))
    return "more than " + std::to_string(limit) + " " + std::string(what);
  std::string fault;
  if (std::optional<Record> record = Record::FromLine(line, &fault)) list.push_back(std::move(*record));
  return fault;
}

// Reads a number that fills the whole line into target; the fault, or empty.
template <class Number>
std::string ReadWholeLine(Number& target, std::string_view line) {
  constexpr bool IS_INT = std::is_same_v<Number, int>;
  std::optional<Number> value;
  if constexpr (IS_INT) {
    value = LevelLine::ParseWholeInt(line);
  } else {
    value = LevelLine::ParseWholeFloat(line);
  }
  if (!value) {
    return std::string("expected ") + (IS_INT ? "an integer" : "a number") + " alone on the line, found " +
           engine::QuoteForLog(line);
  }
  target = *value;
  return {};
}

std::string Formatted(int value) {
  return LevelLine::FormatInt(value);
}

std::string Formatted(float value) {
  return LevelLine::FormatFloat(value);
}

// The same for a count or a quota, which is never negative.
template <class Number>
std::string ReadWholeCount(Number& target, std::string_view line, std::string_view what) {
  Number value{};
  std::string fault = ReadWholeLine(value, line);
  if (fault.empty() && value < 0) fault = std::string(what) + " " + Formatted(value) + " is negative";
  if (fault.empty()) target = value;
  return fault;
}

template <class Record>
void WriteRecords(std::vector<std::string>& out, const std::vector<Record>& records, auto keep) {
  for (const Record& record : records) {
    if (keep(record)) out.push_back(record.ToString());
  }
}

void WriteHeader(std::vector<std::string>& out, FILE_MODE mode) {
  out.push_back(EnumName(mode));
}

}  // namespace

void GameLevel::Clear() {
  *this = GameLevel();
}

bool GameLevel::FromString(std::string_view data, std::string_view source, std::string* error) {
  fog = 0;
  Lists lists;
  FILE_MODE section = FILE_MODE::DEFAULT;
  for (const NumberedLine& line : SplitLines(data)) {
    if (const std::optional<FILE_MODE> header = HeaderOf(line.text)) {
      section = *header;
      if (section == FILE_MODE::FOG) fog = FOG_OF_BARE_HEADER;
      continue;
    }
    const std::string fault = ReadDataLine(section, line.text, lists);
    if (fault.empty()) continue;
    const std::string message = std::string(source) + " line " + std::to_string(line.number) + ": " + fault;
    engine::LogError(message);
    if (error) *error = message;
    return false;
  }
  StoreLists(lists);
  FixBonusLimits();
  return true;
}

std::string GameLevel::ReadDataLine(FILE_MODE section, std::string_view line, Lists& lists) {
  switch (section) {
    case FILE_MODE::PLANTS:
      return ReadPlants(line);
    case FILE_MODE::BONUS_CHANCES:
      return ReadInto(bonusChanses, line);
    case FILE_MODE::SHELF_POSITIONS:
      return AppendTo(lists.shelfPositions, line, LevelLimits::MAX_SHELVES, "shelves");
    case FILE_MODE::SHELF_STUFF:
      return AppendTo(lists.shelfStuffs, line, LevelLimits::MAX_STUFFS, "decorations");
    case FILE_MODE::DESCENT_PARAMETER:
      return ReadInto(descentParameter, line);
    case FILE_MODE::KAMIKAZE_PARAMETER:
      return ReadInto(kamikazeParameter, line);
    case FILE_MODE::GOOD_PILOT_PARAMETER:
      return ReadInto(goodPilotParameter, line);
    case FILE_MODE::CARROT_PARAMETER:
      return ReadWholeCount(carrotKillCount, line, "carrot count");
    case FILE_MODE::ENEMY_APPEARANCE:
      return AppendTo(lists.enemyAppearances, line, LevelLimits::MAX_APPEARANCES, "timeline entries");
    case FILE_MODE::ENEMY_LOOP_APPEARANCE:
      return AppendTo(lists.enemyLoopAppearances, line, LevelLimits::MAX_APPEARANCES, "loop entries");
    case FILE_MODE::BOSS_TYPE:
      return ReadBoss(line);
    case FILE_MODE::FOG:
      return ReadFog(line);
    case FILE_MODE::FROG:
      return ReadInto(frogParameter, line);
    case FILE_MODE::BOX_POINTS:
      return ReadWholeCount(boxPoints, line, "box points");
    case FILE_MODE::DEFAULT:
    case FILE_MODE::TOTAL:
      break;
  }
  return {};  // lines before the first header are ignored
}

std::string GameLevel::ReadPlants(std::string_view line) {
  LevelLine tokens(line);
  for (std::size_t slot = 0; slot < plants.size(); ++slot)
    plants[slot] = tokens.Name(slot, PLANT_TYPE::NONE, "plant");
  return tokens.error();
}

std::string GameLevel::ReadBoss(std::string_view line) {
  LevelLine tokens(line);
  bossType = tokens.Name(0, bossType, "boss");
  // The line reads left to right and stops at its first fault: what it read before that stays.
  // Values of 0 or less stand for the boss kind's defaults.
  const auto read = [&tokens](std::size_t index, std::string_view what, float& field, float limit) {
    if (!tokens.ok()) return;
    const float value = tokens.Float(index, field);
    tokens.Require(what, value, -limit, limit);
    if (tokens.ok()) field = value;
  };
  read(1, "boss health", bossHealth, LevelLimits::MAX_POINTS);
  read(2, "boss speed", bossSpeed, LevelLimits::MAX_SPEED);
  return tokens.error();
}

std::string GameLevel::ReadFog(std::string_view line) {
  int value = 0;
  std::string fault = ReadWholeLine(value, line);
  if (!fault.empty()) return fault;
  if (value < 0 || value > MAX_FOG) return "fog " + std::to_string(value) + " has no fog position";
  fog = value;
  return {};
}

void GameLevel::StoreLists(Lists& lists) {
  shelfPositions = std::move(lists.shelfPositions);
  shelfStuffs = std::move(lists.shelfStuffs);
  enemyAppearances = std::move(lists.enemyAppearances);
  // Only a boss level cycles through a loop list once its timeline is done.
  if (bossType != BOSS_TYPE::NONE) {
    enemyLoopAppearances = std::move(lists.enemyLoopAppearances);
  } else {
    enemyLoopAppearances.clear();
  }
}

void GameLevel::FixBonusLimits() {
  // A level with enemies has no limit on its number of drops; one without has none on its coins.
  if (bossType != BOSS_TYPE::NONE || !enemyAppearances.empty()) {
    bonusChanses.totalCount = 0;
  } else {
    bonusChanses.coinSilverCount = 0;
    bonusChanses.coinGoldCount = 0;
  }
}

std::string GameLevel::ToString() const {
  std::vector<std::string> out;
  WriteHeader(out, FILE_MODE::PLANTS);
  std::vector<std::string> plantNames;
  for (const PLANT_TYPE plant : plants) plantNames.push_back(EnumName(plant));
  out.push_back(LevelLine::Join(plantNames));
  WriteHeader(out, FILE_MODE::BONUS_CHANCES);
  out.push_back(bonusChanses.ToString());
  WriteHeader(out, FILE_MODE::SHELF_POSITIONS);
  WriteRecords(out, shelfPositions, [](const ShelfPosition& shelf) { return shelf.width != 0; });
  WriteHeader(out, FILE_MODE::SHELF_STUFF);
  WriteRecords(out, shelfStuffs, [](const ShelfStuff& stuff) { return !stuff.name.empty(); });
  WriteHeader(out, FILE_MODE::DESCENT_PARAMETER);
  out.push_back(descentParameter.ToString());
  WriteHeader(out, FILE_MODE::KAMIKAZE_PARAMETER);
  out.push_back(kamikazeParameter.ToString());
  WriteHeader(out, FILE_MODE::GOOD_PILOT_PARAMETER);
  out.push_back(goodPilotParameter.ToString());
  WriteHeader(out, FILE_MODE::CARROT_PARAMETER);
  out.push_back(LevelLine::FormatInt(carrotKillCount));
  const auto isEnemy = [](const EnemyAppearance& entry) { return entry.enemyType != ENEMY_TYPE::UNKNOWN; };
  WriteHeader(out, FILE_MODE::ENEMY_APPEARANCE);
  WriteRecords(out, enemyAppearances, isEnemy);
  const bool hasBoss = bossType != BOSS_TYPE::NONE;
  if (hasBoss) {
    WriteHeader(out, FILE_MODE::ENEMY_LOOP_APPEARANCE);
    WriteRecords(out, enemyLoopAppearances, isEnemy);
  }
  WriteHeader(out, FILE_MODE::BOSS_TYPE);
  std::string boss = EnumName(bossType);
  if (hasBoss && (bossHealth > 0 || bossSpeed > 0)) {
    boss = LevelLine::Join({boss, LevelLine::FormatFloat(bossHealth), LevelLine::FormatFloat(bossSpeed)});
  }
  out.push_back(boss);
  if (fog > 0) {
    WriteHeader(out, FILE_MODE::FOG);
    out.push_back(LevelLine::FormatInt(fog));
  }
  WriteHeader(out, FILE_MODE::FROG);
  out.push_back(frogParameter.ToString());
  WriteHeader(out, FILE_MODE::BOX_POINTS);
  out.push_back(LevelLine::FormatFloat(boxPoints));

  std::string text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i > 0) text += LINE_FEED;  // no line feed after the last line
    text += out[i];
  }
  return text;
}

}  // namespace rootmire
