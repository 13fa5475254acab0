/*
 * Checks how cameras map world points to the screen and back, and which camera counts as the main
 * one. The expected numbers fit a screen of 1280 by 720 with its origin at the bottom left; the
 * third screen coordinate is the distance ahead of the camera.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Camera.h"

namespace engine::rendertest {
namespace {

using CameraTest = RenderTest;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, AnOrthographicViewIsTwiceItsSizeHighAndCentredOnTheCamera) {
  Camera* camera = MakeCamera({2, 1, -10}, 5);
  // Size 5 is half the view's height, so 10 units span 720 pixels, 72 to the unit. Half the width
  // is 5 * 1280 / 720 = 8.8889 units, used for the corner below.
  ExpectNear(camera->WorldToScreenPoint({2, 1, 0}), {640, 360, 10});
  ExpectNear(camera->WorldToScreenPoint({2, 6, 0}), {640, 720, 10});         // the top edge
  ExpectNear(camera->WorldToScreenPoint({2 - 8.8889f, -4, 0}), {0, 0, 10});  // the bottom-left corner
}

TEST_F(CameraTest, MovingTheCameraMovesThePictureTheOtherWay) {
  Camera* camera = MakeCamera();
  const Vector3 before = camera->WorldToScreenPoint({0, 0, 0});
  camera->transform()->SetPosition({0, 0.1f, -10});  // a shake
  const Vector3 after = camera->WorldToScreenPoint({0, 0, 0});
  // 0.1 units at 72 pixels each, downwards because the camera went up.
  EXPECT_NEAR(after.y - before.y, -7.2f, 1e-3f);
}

// The way back needs the distance in the screen point's third coordinate, above all in
// perspective, where it sets how far a pixel lies from the axis. The cases therefore mix depths,
// rolls and both projections.
TEST_F(CameraTest, ScreenToWorldPointUndoesWorldToScreenPoint) {
  struct Case {
    Vector3 position;
    Vector3 rotation;
    bool orthographic;
    Vector3 world;
  };
  const Case cases[] = {
      {{0, 0, -10}, {}, true, {3, -2, 0}},
      {{1, 2, -10}, {0, 0, 30}, true, {-4, 1, 5}},
      {{0, 0, -10}, {}, false, {3, -2, 0}},
      {{1, -1, -5}, {0, 0, -15}, false, {2, 2, 4}},
  };
  for (const Case& c : cases) {
    Camera* camera = MakeCamera(c.position);
    camera->transform()->SetEulerAngles(c.rotation);
    camera->orthographic = c.orthographic;
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(c.world)), c.world);
  }
}

TEST_F(CameraTest, APerspectiveViewShrinksWhatIsFarther) {
  Camera* camera = MakeCamera();
  camera->orthographic = false;
  camera->fieldOfView = 90;  // the screen's top edge is as far above the axis as the point is ahead
  ExpectNear(camera->WorldToScreenPoint({0, 10, 0}), {640, 720, 10});
  // At distance 20 the top edge is 20 units up, so a height of 10 reaches half of the upper 360
  // pixels: 360 + 180 = 540.
  ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {640, 540, 20});
}

TEST_F(CameraTest, TheMainCameraIsTheOneDrawnLast) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera();
  // At equal depth the camera made later wins.
  Camera* second = MakeCamera();
  EXPECT_EQ(Camera::main(), second);
  // A greater depth outweighs the order of creation.
  first->depth = 2;
  EXPECT_EQ(Camera::main(), first);
  first->enabled = false;
  EXPECT_EQ(Camera::main(), second);
  // The first camera is disabled and the second one's object inactive, so none is left and the
  // answer is null.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine::rendertest
