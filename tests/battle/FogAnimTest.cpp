/*
 * Checks the fog layer, which slides from the first table position to the one its fog value
 * selects. Show restarts the slide and decides whether the fog is visible, and the tests step
 * frames and compare the layer's local position with FogAnim::positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "assets/EffectTemplates.h"
#include "battle/FogAnim.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr float EPSILON = 1e-4f;
constexpr int FRAMES_PER_SECOND = 60;

void ExpectAt(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, EPSILON);
  EXPECT_NEAR(actual.y, expected.y, EPSILON);
  EXPECT_NEAR(actual.z, expected.z, EPSILON);
}

class FogAnimTest : public ::testing::Test {
 protected:
  // The app is declared before the fog pointer, so it is already built when MakeFog creates its
  // objects.
  FogAnimTest() : fog(EffectTemplates::MakeFog(16, 9)) {}

  engine::Vector3 layer() const { return fog->child->localPosition(); }

  test::TestApp app;
  FogAnim* fog;
};

struct FogCase {
  int value;
  bool shown;
  int place;  // the table entry the layer ends at
};

TEST_F(FogAnimTest, TheLayerSlidesToThePlaceOfTheFogValueInFiveSeconds) {
  const std::vector<FogCase> cases = {
      {1, true, 1}, {2, true, 2}, {0, false, 0}, {-1, false, 0}, {3, true, 2}};
  for (const FogCase& c : cases) {
    fog->Show(c.value);
    EXPECT_EQ(fog->gameObject()->activeSelf(), c.shown) << c.value;
    if (!c.shown) continue;
    ExpectAt(layer(), FogAnim::positions()[0]);
    // Two frames beyond the flight time, so that rounding cannot leave the layer just short of its
    // place.
    app.StepFrames(static_cast<int>(FogAnim::FLIGHT) * FRAMES_PER_SECOND + 2);
    ExpectAt(layer(), FogAnim::positions()[static_cast<std::size_t>(c.place)]);
    EXPECT_NEAR(fog->time(), 0, EPSILON);
  }
}

TEST_F(FogAnimTest, TheLayerMovesFastestAtTheStartAndSlowsAsItArrives) {
  fog->Show(1);
  const float start = layer().x;
  app.StepFrames(FRAMES_PER_SECOND);
  const float afterOne = layer().x;
  app.StepFrames(3 * FRAMES_PER_SECOND);
  const float beforeLast = layer().x;
  app.StepFrames(FRAMES_PER_SECOND);
  // The time left falls to 0.8 in the first second: the layer has gone 1 - 0.8 squared of the way.
  const float way = FogAnim::positions()[1].x - FogAnim::positions()[0].x;
  EXPECT_NEAR(afterOne - start, way * (1 - 0.64f), 1e-3f);
  // The first second covers 0.36 of the way. The last one starts with 0.2 of the time left and
  // covers only 0.2 squared, or 0.04.
  EXPECT_GT(std::abs(afterOne - start), std::abs(layer().x - beforeLast));
}

}  // namespace
}  // namespace rootmire
