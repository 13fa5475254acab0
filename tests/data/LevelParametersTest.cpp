/*
 * Checks four small parameter records that are read from and written to one line of
 * blank-separated numbers. Tokens missing at the end of the line take defaults, whereas one
 * unreadable token makes FromLine answer nullopt for the whole line. DescentParameter also has
 * ranges, counts from 1 to 6 and chances from 0 to 1, which hold for its constructors as well as
 * for lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/LevelParameters.h"

namespace rootmire {
namespace {

TEST(DescentParameter, NewOneDropsOneInfantryFromEachPlane) {
  const DescentParameter descent;
  EXPECT_EQ(descent, DescentParameter(1, 1, 1.0f, 1.0f));
  EXPECT_EQ(descent.countPilot, 1);
  EXPECT_EQ(descent.countBaron, 1);
  EXPECT_EQ(descent.infantryChansePilot, 1.0f);
  EXPECT_EQ(descent.infantryChanseBaron, 1.0f);
}

TEST(DescentParameter, EveryConstructorClampsCountsAndChances) {
  // The short constructor gives both planes the same pair: 9 is cut to 6 and 1.5 to 1.
  const DescentParameter both(9, 1.5f);
  EXPECT_EQ(both.countPilot, 6);
  EXPECT_EQ(both.countBaron, 6);
  EXPECT_EQ(both.infantryChansePilot, 1.0f);
  EXPECT_EQ(both.infantryChanseBaron, 1.0f);

  const DescentParameter each(0, 7, -0.5f, 0.25f);
  EXPECT_EQ(each.countPilot, 1);
  EXPECT_EQ(each.countBaron, 6);
  EXPECT_EQ(each.infantryChansePilot, 0.0f);
  EXPECT_EQ(each.infantryChanseBaron, 0.25f);
}

TEST(DescentParameter, LineReadsPilotFirstAndBaronDefaultsToPilot) {
  struct Case {
    const char* line;
    DescentParameter expected;
  };
  // The order is pilot count, pilot chance, baron count, baron chance, so "7 -1 0 2" is clamped to
  // 6, 0, 1, 1. In "0" the chance is missing and becomes 1 for both planes.
  const Case cases[] = {
      {"9 1.5", DescentParameter(6, 6, 1.0f, 1.0f)},
      {"0", DescentParameter(1, 1, 1.0f, 1.0f)},
      {"3 0.5", DescentParameter(3, 3, 0.5f, 0.5f)},
      {"2 0.25 4 0.75", DescentParameter(2, 4, 0.25f, 0.75f)},
      {"7 -1 0 2", DescentParameter(6, 1, 0.0f, 1.0f)},
  };
  for (const Case& c : cases) EXPECT_EQ(DescentParameter::FromLine(c.line), c.expected) << c.line;
}

TEST(DescentParameter, WritesPilotCountAndChanceBeforeTheBaron) {
  // The constructor takes both counts and then both chances, but the text pairs them by plane.
  EXPECT_EQ(DescentParameter(2, 4, 0.25f, 0.75f).ToString(), "2 0.25 4 0.75");
}

TEST(KamikazeParameter, MissingTokensKeepTheDefaultSpeedAndWickTimes) {
  EXPECT_EQ(KamikazeParameter(), KamikazeParameter(0.7f, 5.0f, 20.0f));
  EXPECT_EQ(KamikazeParameter::FromLine("1.2"), KamikazeParameter(1.2f, 5.0f, 20.0f));
  EXPECT_EQ(KamikazeParameter().ToString(), "0.7 5 20");
}

TEST(GoodPilotParameter, ReadsFourIntervalsInOrder) {
  EXPECT_EQ(GoodPilotParameter(), GoodPilotParameter(0, 0, 0, 0));
  EXPECT_EQ(GoodPilotParameter::FromLine("10 20 30.5"), GoodPilotParameter(10, 20, 30.5f, 0));
  EXPECT_EQ(GoodPilotParameter(1, 2, 3, 4).ToString(), "1 2 3 4");
}

TEST(FrogParameter, CountIsAnInteger) {
  EXPECT_EQ(FrogParameter(), FrogParameter(0, 0, 0));
  EXPECT_EQ(FrogParameter::FromLine("8 12.5 2"), FrogParameter(8, 12.5f, 2));
  std::string error;
  // The second value may have a fraction, the third may not, and the message quotes the token that
  // failed.
  EXPECT_EQ(FrogParameter::FromLine("8 12 2.5", &error), std::nullopt);
  EXPECT_EQ(error, "expected an integer, found \"2.5\"");
}

TEST(LevelParameters, LineWithABadTokenReadsNothing) {
  // An empty token is not a missing one: the double blank in "1  2" and the bare comment each
  // leave an empty token, which is refused instead of defaulted. "2e1" fails because exponents are
  // no valid form.
  for (const char* line : {"x", "1  2", "// only a comment", "1 2e1"}) {
    std::string error;
    EXPECT_EQ(KamikazeParameter::FromLine(line, &error), std::nullopt) << line;
    EXPECT_FALSE(error.empty()) << line;
    EXPECT_EQ(DescentParameter::FromLine(line), std::nullopt) << line;
    EXPECT_EQ(GoodPilotParameter::FromLine(line), std::nullopt) << line;
  }
}

}  // namespace
}  // namespace rootmire
