#include "data/LevelParameters.h"

#include <algorithm>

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
  return LevelLine::ReadRecord<DescentParameter>(line, error, [](LevelLine& tokens) {
    const DescentParameter defaults;
    const int countPilot = tokens.Int(0, defaults.countPilot);
    const float chansePilot = tokens.Float(1, defaults.infantryChansePilot);
    return DescentParameter(countPilot, tokens.Int(2, countPilot), chansePilot, tokens.Float(3, chansePilot));
  });
}

std::string DescentParameter::ToString() const {
  return LevelLine::Join({LevelLine::FormatInt(countPilot), LevelLine::FormatFloat(infantryChansePilot),
                          LevelLine::FormatInt(countBaron), LevelLine::FormatFloat(infantryChanseBaron)});
}

KamikazeParameter::KamikazeParameter()
    : KamikazeParameter(CONST::KAMIKAZE_MOVE_SPEED, static_cast<float>(CONST::KAMIKAZE_WICK_TIME_MIN),
                        static_cast<float>(CONST::KAMIKAZE_WICK_TIME_MAX)) {}

KamikazeParameter::KamikazeParameter(float moveSpeed_, float wickTimeMin_, float wickTimeMax_)
    : moveSpeed(moveSpeed_), wickTimeMin(wickTimeMin_), wickTimeMax(wickTimeMax_) {}

std::optional<KamikazeParameter> KamikazeParameter::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadRecord<KamikazeParameter>(line, error, [](LevelLine& tokens) {
    KamikazeParameter kamikaze;
    kamikaze.moveSpeed = tokens.Float(0, kamikaze.moveSpeed);
    kamikaze.wickTimeMin = tokens.Float(1, kamikaze.wickTimeMin);
    kamikaze.wickTimeMax = tokens.Float(2, kamikaze.wickTimeMax);
    return kamikaze;
  });
}

std::string KamikazeParameter::ToString() const {
  return LevelLine::Join({LevelLine::FormatFloat(moveSpeed), LevelLine::FormatFloat(wickTimeMin),
                          LevelLine::FormatFloat(wickTimeMax)});
}

GoodPilotParameter::GoodPilotParameter(float pilotMinTime_, float pilotMaxTime_, float baronMinTime_,
                                       float baronMaxTime_)
    : pilotMinTime(pilotMinTime_),
      pilotMaxTime(pilotMaxTime_),
      baronMinTime(baronMinTime_),
      baronMaxTime(baronMaxTime_) {}

std::optional<GoodPilotParameter> GoodPilotParameter::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadRecord<GoodPilotParameter>(line, error, [](LevelLine& tokens) {
    GoodPilotParameter pilots;
    pilots.pilotMinTime = tokens.Float(0, pilots.pilotMinTime);
    pilots.pilotMaxTime = tokens.Float(1, pilots.pilotMaxTime);
    pilots.baronMinTime = tokens.Float(2, pilots.baronMinTime);
    pilots.baronMaxTime = tokens.Float(3, pilots.baronMaxTime);
    return pilots;
  });
}

std::string GoodPilotParameter::ToString() const {
  return LevelLine::Join({LevelLine::FormatFloat(pilotMinTime), LevelLine::FormatFloat(pilotMaxTime),
                          LevelLine::FormatFloat(baronMinTime), LevelLine::FormatFloat(baronMaxTime)});
}

FrogParameter::FrogParameter(float frogMinTime_, float frogMaxTime_, int frogCount_)
    : frogMinTime(frogMinTime_), frogMaxTime(frogMaxTime_), frogCount(frogCount_) {}

std::optional<FrogParameter> FrogParameter::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadRecord<FrogParameter>(line, error, [](LevelLine& tokens) {
    FrogParameter frog;
    frog.frogMinTime = tokens.Float(0, frog.frogMinTime);
    frog.frogMaxTime = tokens.Float(1, frog.frogMaxTime);
    frog.frogCount = tokens.Int(2, frog.frogCount);
    return frog;
  });
}

std::string FrogParameter::ToString() const {
  return LevelLine::Join({LevelLine::FormatFloat(frogMinTime), LevelLine::FormatFloat(frogMaxTime),
                          LevelLine::FormatInt(frogCount)});
}

}  // namespace rootmire
