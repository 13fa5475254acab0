/*
 * Checks the life of a score text on the battle board: how it starts, when it drifts and when it
 * disappears. Each test makes one with PointText::Create and steps whole frames, reading the state
 * between them. Create depends on the template in the registry and gives null without it.
 */
#include <gtest/gtest.h>

#include "assets/EffectTemplates.h"
#include "battle/BubleText.h"
#include "battle/EffectTestScene.h"
#include "battle/Enemies.h"
#include "battle/PointText.h"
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
constexpr float STEP = 1.0f / 60;

using PointTextTest = test::EffectTestScene;

TEST_F(PointTextTest, AScoreTextShowsItsTextInFrontOfTheBoardAtNothingSize) {
  PointText* point = PointText::Create({1, -1, 3}, "+500");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->text->text, "+500");
  EXPECT_EQ(point->transform()->parent(), timeline->transform());
  // The z of 3 passed in is replaced by the fixed depth.
  EXPECT_NEAR(point->transform()->position().z, BubleText::DEPTH, EPSILON);
  EXPECT_NEAR(point->transform()->localScale().x, 0, EPSILON);
}

TEST_F(PointTextTest, ItDriftsUpAndRightOnlyWhileHolding) {
  // A Ref turns false once its object is destroyed, so it can outlive the text.
  const engine::Ref<PointText> point = PointText::Create({0, 0, 0}, "+5");
  app.StepFrames(17);
  const engine::Vector3 start = point->transform()->position();
  EXPECT_NEAR(start.x, 0, EPSILON);
  EXPECT_NEAR(start.y, 0, EPSILON);
  // These 60 frames make one second, so the shift is DRIFT in cell radii.
  app.StepFrames(60);
  const engine::Vector3 later = point->transform()->position();
  const float cell = CONST::CELL_RADIUS;
  EXPECT_NEAR(later.x - start.x, PointText::DRIFT.x * cell * 60 * STEP, 0.01f * cell);
  EXPECT_NEAR(later.y - start.y, PointText::DRIFT.y * cell * 60 * STEP, 0.01f * cell);
  // By frame 167 the drift is over and the height stays put.
  app.StepFrames(90);
  const engine::Vector3 falling = point->transform()->position();
  app.StepFrames(10);
  EXPECT_NEAR(point->transform()->position().y, falling.y, EPSILON);
}

TEST_F(PointTextTest, ItGoesAfterThreeSecondsAndRunsWithoutATemplateNowhere) {
  const engine::Ref<PointText> point = PointText::Create({0, 0, 0}, "+5");
  // Three seconds are 180 frames: 179 is just before the end and 181 just after.
  app.StepFrames(179);
  EXPECT_TRUE(point);
  app.StepFrames(2);
  EXPECT_FALSE(point);
  TemplateRegistry::instance()->templates.pointText = nullptr;
  EXPECT_EQ(PointText::Create({0, 0, 0}, "+5"), nullptr);
}

}  // namespace
}  // namespace rootmire
