#pragma once

#include <gtest/gtest.h>

#include "engine/Math.h"
#include "engine/uikit/RectTransform.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"

namespace engine::ui::uitest {

// A fresh test application with an event system and a 1280 x 720 canvas at scale 1.
class UiTest : public ::testing::Test {
 protected:
  // The rectangle's lower-left and upper-right corners on the screen.
  static Rect ScreenRect(const RectTransform* rect) {
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }

  rootmire::test::TestApp test;
  rootmire::test::UiHarness ui{test};
};

}  // namespace engine::ui::uitest
