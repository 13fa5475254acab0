/*
 * Turns the data lines of four small level records into values and back. Each FromLine hands the
 * text to LevelLine, which cuts it into tokens, fills a record, and answers empty with a message
 * when a token has the wrong form; each ToString writes the tokens in the order FromLine reads
 * them. Three records share one field tuple between reader and writer and refuse values outside
 * LevelLimits, while DescentParameter reads its tokens by hand and clamps instead.
 */
#include "data/LevelParameters.h"

#include <algorithm>
#include <tuple>

#include "data/CONST.h"
#include "data/LevelLine.h"

namespace rootmire {

namespace {

int ClampCount(int count) {
  return std::clamp(count, CONST::DESCENT_COUNT_MIN, CONST::DESCENT_COUNT_MAX);
}

float ClampChance(float chance) {
  return std::clamp(chance, 0.0f, 1.0f);
}

// The data lines of the records that are their fields in order.
constexpr std::tuple KAMIKAZE_FIELDS{&KamikazeParameter::moveSpeed, &KamikazeParameter::wickTimeMin,
                                     &KamikazeParameter::wickTimeMax};
// The tuple order is the token order for both reading and writing, so moving an entry changes the
// line format.
constexpr std::tuple GOOD_PILOT_FIELDS{&GoodPilotParameter::pilotMinTime, &GoodPilotParameter::pilotMaxTime,
                                       &GoodPilotParameter::baronMinTime, &GoodPilotParameter::baronMaxTime};
// The member type picks the reader: frogCount is an int, so a third token with a fraction is
// refused.
constexpr std::tuple FROG_FIELDS{&FrogParameter::frogMinTime, &FrogParameter::frogMaxTime,
                                 &FrogParameter::frogCount};

// Values of 0 or less stand for the kamikaze's defaults.
void CheckKamikaze(LevelLine& line, const KamikazeParameter& kamikaze) {
  using L = LevelLimits;
  // The lower bound is negative so that such a value can pass: -1 is accepted and kept as it is,
  // -101 refuses the line.
  line.Require("kamikaze speed", kamikaze.moveSpeed, -L::MAX_SPEED, L::MAX_SPEED);
  line.Require("shortest wick time", kamikaze.wickTimeMin, -L::MAX_SECONDS, L::MAX_SECONDS);
  line.Require("longest wick time", kamikaze.wickTimeMax, -L::MAX_SECONDS, L::MAX_SECONDS);
}

void CheckGoodPilot(LevelLine& line, const GoodPilotParameter& pilots) {
  // 0 must lie inside the range, because a field whose token is left out keeps its default of 0
  // and is checked too.
  for (const float time :
       {pilots.pilotMinTime, pilots.pilotMaxTime, pilots.baronMinTime, pilots.baronMaxTime})
    line.Require("ally plane interval", time, 0.0f, LevelLimits::MAX_SECONDS);
}

void CheckFrog(LevelLine& line, const FrogParameter& frog) {
  line.Require("frog interval", frog.frogMinTime, 0.0f, LevelLimits::MAX_SECONDS);
  line.Require("frog interval", frog.frogMaxTime, 0.0f, LevelLimits::MAX_SECONDS);
  line.Require("frog count", frog.frogCount, 0, LevelLimits::MAX_COUNT);
}

}  // namespace

DescentParameter::DescentParameter(int count, float infantryChanse)
    : DescentParameter(count, count, infantryChanse, infantryChanse) {}

DescentParameter::DescentParameter(int countPilot_, int countBaron_, float infantryChansePilot_,
                                   float infantryChanseBaron_)
    : countPilot(ClampCount(countPilot_)),
      countBaron(ClampCount(countBaron_)),
      infantryChansePilot(ClampChance(infantryChansePilot_)),
      infantryChanseBaron(ClampChance(infantryChanseBaron_)) {}

std::optional<DescentParameter> DescentParameter::FromLine(std::string_view line, std::string* error) {
  // Read by hand rather than with ReadFields, because the baron's fallbacks are the pilot values
  // just read, not fixed defaults.
  return LevelLine::ReadRecord<DescentParameter>(line, error, [](LevelLine& tokens) {
    const DescentParameter defaults;
    const int pilots = tokens.Int(0, defaults.countPilot);
    const float pilotChance = tokens.Float(1, defaults.infantryChansePilot);
    // The constructor takes counts before chances, while the tokens alternate. A line of "2 1.5"
    // passes on 2, 2, 1.5 and 1.5, and both chances are then clamped to 1.
    return DescentParameter(pilots, tokens.Int(2, pilots), pilotChance, tokens.Float(3, pilotChance));
  });
}

std::string DescentParameter::ToString() const {
  return LevelLine::Join({LevelLine::FormatInt(countPilot), LevelLine::FormatFloat(infantryChansePilot),
                          LevelLine::FormatInt(countBaron), LevelLine::FormatFloat(infantryChanseBaron)});
}

// ReadFields starts from a default-built record, so these constants are what a short line leaves
// in the fields, which have no initialisers of their own.
KamikazeParameter::KamikazeParameter()
    : KamikazeParameter(CONST::KAMIKAZE_MOVE_SPEED, static_cast<float>(CONST::KAMIKAZE_WICK_TIME_MIN),
                        static_cast<float>(CONST::KAMIKAZE_WICK_TIME_MAX)) {}

KamikazeParameter::KamikazeParameter(float moveSpeed_, float wickTimeMin_, float wickTimeMax_)
    : moveSpeed(moveSpeed_), wickTimeMin(wickTimeMin_), wickTimeMax(wickTimeMax_) {}

std::optional<KamikazeParameter> KamikazeParameter::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadFields(line, error, KAMIKAZE_FIELDS, CheckKamikaze);
}

std::string KamikazeParameter::ToString() const {
  return LevelLine::WriteFields(*this, KAMIKAZE_FIELDS);
}

GoodPilotParameter::GoodPilotParameter(float pilotMinTime_, float pilotMaxTime_, float baronMinTime_,
                                       float baronMaxTime_)
    : pilotMinTime(pilotMinTime_),
      pilotMaxTime(pilotMaxTime_),
      baronMinTime(baronMinTime_),
      baronMaxTime(baronMaxTime_) {}

std::optional<GoodPilotParameter> GoodPilotParameter::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadFields(line, error, GOOD_PILOT_FIELDS, CheckGoodPilot);
}

std::string GoodPilotParameter::ToString() const {
  return LevelLine::WriteFields(*this, GOOD_PILOT_FIELDS);
}

FrogParameter::FrogParameter(float frogMinTime_, float frogMaxTime_, int frogCount_)
    : frogMinTime(frogMinTime_), frogMaxTime(frogMaxTime_), frogCount(frogCount_) {}

std::optional<FrogParameter> FrogParameter::FromLine(std::string_view line, std::string* error) {
  // The check runs once all three tokens are read, even if one of them failed; the first fault
  // stays the message.
  return LevelLine::ReadFields(line, error, FROG_FIELDS, CheckFrog);
}

std::string FrogParameter::ToString() const {
  return LevelLine::WriteFields(*this, FROG_FIELDS);
}

}  // namespace rootmire
