/*
 * Checks the look that Slow shows: the pure arithmetic from time to frame to texture offset, then
 * a live look stepped through the test scene. The live tests create it with Slow::Show, advance
 * the app and read the material's offset back, so they see what the renderer would draw. Without a
 * template Show must answer null and log a warning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/EffectTestScene.h"
#include "battle/Slow.h"
#include "battle/TemplateRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Transform.h"

namespace rootmire {
namespace {

using engine::Vector2;

constexpr float EPSILON = 1e-5f;
constexpr int FRAMES_PER_PERIOD = 30;  // half a second at the harness's 1/60 s

using SlowTest = test::EffectTestScene;

Vector2 ShownOffset(const Slow& slow) {
  return slow.GetComponent<engine::MeshRenderer>()->material()->mainTextureOffset;
}

TEST(SlowFrames, EachQuarterOfTheHalfSecondShowsItsQuarterOfTheSheet) {
  struct Case {
    float time;
    int frame;
    Vector2 offset;
  };
  // A frame lasts 0.125 s, so 0.13 is already frame 1, and 10.2 is 0.2 past a whole period, again
  // frame 1. A negative time gives frame 0; wrapping -0.1 round to 0.4 would give 3.
  for (const Case c : {Case{0.0f, 0, {0.5f, 0}}, Case{0.1f, 0, {0.5f, 0}}, Case{0.13f, 1, {0, 0}},
                       Case{0.3f, 2, {0.5f, 0.5f}}, Case{0.45f, 3, {0, 0.5f}}, Case{0.55f, 0, {0.5f, 0}},
                       Case{10.2f, 1, {0, 0}}, Case{-0.1f, 0, {0.5f, 0}}}) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(Slow::FrameAt(c.time), c.frame);
    const Vector2 offset = Slow::FrameOffset(Slow::FrameAt(c.time));
    EXPECT_NEAR(offset.x, c.offset.x, EPSILON);
    EXPECT_NEAR(offset.y, c.offset.y, EPSILON);
  }
}

TEST_F(SlowTest, AShownLookStandsWhereAskedOnAQuarterOfItsSheet) {
  Slow* slow = Slow::Show({1, -2, -7});
  ASSERT_NE(slow, nullptr);
  EXPECT_TRUE(slow->gameObject()->activeInHierarchy());
  EXPECT_NEAR(slow->transform()->position().x, 1, EPSILON);
  EXPECT_NEAR(slow->transform()->position().y, -2, EPSILON);
  EXPECT_NEAR(slow->transform()->position().z, -7, EPSILON);
  app.StepFrames(1);
  const Vector2 scale = slow->GetComponent<engine::MeshRenderer>()->material()->mainTextureScale;
  EXPECT_NEAR(scale.x, 0.5f, EPSILON);
  EXPECT_NEAR(scale.y, 0.5f, EPSILON);
}

TEST_F(SlowTest, ItPlaysTheFourFramesInOrderEveryHalfSecond) {
  Slow* slow = Slow::Show({0, 0, 0});
  ASSERT_NE(slow, nullptr);
  // The frames in the order they come, and how long each is held.
  std::vector<Vector2> shown;
  std::vector<int> held;
  // Sixty steps make one second, two runs through the four frames, hence at least eight entries
  // below; starting in mid-frame can add a ninth.
  for (int step = 0; step < 2 * FRAMES_PER_PERIOD; ++step) {
    app.StepFrames(1);
    const Vector2 offset = ShownOffset(*slow);
    if (shown.empty() || shown.back() != offset) {
      shown.push_back(offset);
      held.push_back(0);
    }
    ++held.back();
  }
  // Wherever the clock stood when it appeared, the look runs through the sheet in one order.
  const std::vector<Vector2> order = {{0.5f, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0.5f}};
  // An offset that is none of the four leaves start at 4, and the assertion stops the test before
  // order is indexed.
  std::size_t start = 0;
  while (start < order.size() && order[start] != shown.front()) ++start;
  ASSERT_LT(start, order.size());
  ASSERT_GE(shown.size(), 8u);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i], order[(start + i) % order.size()]);
  }
  // Inside the run each frame holds for a quarter of half a second: 7 or 8 steps of 1/60 s.
  for (std::size_t i = 1; i + 1 < held.size(); ++i) {
    EXPECT_GE(held[i], 7);
    EXPECT_LE(held[i], 8);
  }
}

TEST_F(SlowTest, WithoutATemplateNothingIsShown) {
  TemplateRegistry::instance()->templates.slow = nullptr;
  EXPECT_EQ(Slow::Show({0, 0, 0}), nullptr);
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::WARNING, "Slow: no template"));
}

}  // namespace
}  // namespace rootmire
