/*
 * Checks the speech bubbles that pop up, hold and shrink away over a given lifetime. PopCurve is
 * tested alone as a function of age and lifetime, then live bubbles are stepped frame by frame and
 * their scale is compared with full size. Hide works by moving a bubble's age forward, so the same
 * curve also ends it early.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "assets/EffectTemplates.h"
#include "battle/BubleText.h"
#include "battle/EffectTestScene.h"
#include "battle/Enemies.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/ScreenMetrics.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr float EPSILON = 1e-4f;
constexpr float PEAK = 1 / 0.91f;

class BubleTextTest : public test::EffectTestScene {
 protected:
  static float FullScale() { return CONST::CHARACTER_SIZE_MULTIPLIER * BubleText::BASE_SCALE; }

  // Steps to the given age (in frames of 1/60 s) and answers the bubble's share of full size,
  // or -1 once it is gone.
  float ShareAt(const engine::Ref<BubleText>& bubble, int& frame, int untilFrame) {
    // The frame is carried from call to call, so untilFrame may not lie behind it. The Ref turns
    // false once the bubble is destroyed, which gives the -1.
    app.StepFrames(untilFrame - frame);
    frame = untilFrame;
    return bubble ? bubble->transform()->localScale().x / FullScale() : -1;
  }
};

struct CurveCase {
  float age;
  float lifetime;
  float share;
};

TEST_F(BubleTextTest, ThePopCurveRisesOvershootsHoldsAndFallsBackToNothing) {
  // With u = age / 0.3, the rise is (1 - (1 - 1.3u)^2) / 0.91: 0 at the start, the peak 1 / 0.91
  // at u = 1 / 1.3, and 1 at u = 1. The fall is the same curve over the time left. In the last
  // case 0.15 s is left, so u = 0.5 and 1 - 1.3u = 0.35.
  const std::vector<CurveCase> cases = {
      {0, 2, 0},
      {0.3f / 1.3f, 2, PEAK},
      {0.3f, 2, 1},
      {1, 2, 1},
      {1.7f, 2, 1},
      {2 - 0.3f / 1.3f, 2, PEAK},
      {2, 2, 0},
      {2.01f, 2, 0},
      // Under 0.6 s the falling curve takes over before the rising one ends.
      {0.25f, 0.4f, (1 - 0.35f * 0.35f) / 0.91f},
  };
  for (const CurveCase& c : cases)
    EXPECT_NEAR(BubleText::PopCurve(c.age, c.lifetime), c.share, EPSILON) << c.age << " of " << c.lifetime;
}

// The plants' reload call and the boss's thoughts speak the edition's language: this edition's
// column holds no Latin letter.
TEST_F(BubleTextTest, EveryBubbleReadsInTheEditionsLanguage) {
  const auto& bubbles = TemplateRegistry::bubleTexts();
  ASSERT_EQ(bubbles.size(), static_cast<std::size_t>(EffectTemplates::BUBBLE_COUNT));
  for (const engine::Ref<BubleText>& bubble : bubbles) {
    // The true includes inactive objects, which is needed because the templates sit under an
    // inactive parent.
    const auto* line = bubble->gameObject()->GetComponentInChildren<engine::TextMesh>(true);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->text.empty());
    // Taking unsigned char matters: isalpha is undefined for the negative values that bytes of
    // non-ASCII text can have as plain char.
    EXPECT_EQ(std::count_if(line->text.begin(), line->text.end(),
                            [](unsigned char c) { return std::isalpha(c) != 0; }),
              0)
        << line->text;
  }
}

TEST_F(BubleTextTest, ABubbleStartsAtNothingInFrontOfTheBoardUnderTheEnemyContainer) {
  BubleText* bubble = BubleText::Create({1, 2, 5}, 4, 2);
  ASSERT_NE(bubble, nullptr);
  EXPECT_NEAR(bubble->transform()->localScale().x, 0, EPSILON);
  EXPECT_EQ(bubble->transform()->parent(), timeline->transform());
  const engine::Vector3 p = bubble->transform()->position();
  EXPECT_NEAR(p.x, 1, EPSILON);
  EXPECT_NEAR(p.y, 2, EPSILON);
  EXPECT_NEAR(p.z, BubleText::DEPTH, EPSILON);
  EXPECT_NEAR(bubble->maxTime(), 2, EPSILON);
}

TEST_F(BubleTextTest, ABubbleOfTwoSecondsHoldsFullSizeFromPointThreeToOnePointSevenAndThenGoes) {
  const engine::Ref<BubleText> bubble = BubleText::Create({0, 0, 0}, 0, 2);
  int frame = 0;
  EXPECT_GT(ShareAt(bubble, frame, 6), 0.5f);
  // Frames 19 and 101 are about 0.32 s and 1.68 s, just inside the hold. Frame 110 is in the fall,
  // where even the peak of about 1.099 stays under 1.1, and frame 121 is just past 2 s.
  for (int at : {19, 60, 101}) EXPECT_NEAR(ShareAt(bubble, frame, at), 1, EPSILON) << at;
  const float falling = ShareAt(bubble, frame, 110);
  EXPECT_GT(falling, 0);
  EXPECT_LT(falling, 1.1f);
  EXPECT_EQ(ShareAt(bubble, frame, 121), -1);
}

TEST_F(BubleTextTest, HidingPopsTheBubbleOutOverTheNextPointThreeSeconds) {
  const engine::Ref<BubleText> bubble = BubleText::Create({0, 0, 0}, 0, 2);
  int frame = 0;
  EXPECT_NEAR(ShareAt(bubble, frame, 60), 1, EPSILON);
  // Hiding at 1 s jumps the age to 2 - 0.3 = 1.7, where the fall begins. Nineteen frames later, at
  // about 2.02 s, the bubble is gone.
  bubble->Hide();
  EXPECT_NEAR(bubble->time(), 1.7f, EPSILON);
  EXPECT_GT(ShareAt(bubble, frame, 69), 0);
  EXPECT_EQ(ShareAt(bubble, frame, 79), -1);
}

TEST_F(BubleTextTest, HidingABubbleAlreadyPoppingOutLeavesItsAge) {
  const engine::Ref<BubleText> bubble = BubleText::Create({0, 0, 0}, 0, 1);
  int frame = 0;
  ShareAt(bubble, frame, 54);
  const float age = bubble->time();
  // At 0.9 s of 1 the fall has been running since 0.7; setting the age back there would make the
  // bubble pop a second time.
  bubble->Hide();
  EXPECT_NEAR(bubble->time(), age, EPSILON);
}

TEST_F(BubleTextTest, AnIndexOutsideTheTemplatesMakesNoBubble) {
  for (int index : {-1, EffectTemplates::BUBBLE_COUNT})
    EXPECT_EQ(BubleText::Create({0, 0, 0}, index, 2), nullptr);
}

}  // namespace
}  // namespace rootmire
