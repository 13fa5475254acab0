#pragma once

#include <gtest/gtest.h>

#include <string>

namespace rootmire::test {

// A screen size in pixels, as a test's parameter.
struct ScreenShape {
  int width;
  int height;
};

inline std::string NameOf(const ScreenShape& shape) {
  return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

// The three sizes every screen must read at, and the test names they give.
inline auto ThreeScreens() {
  return ::testing::Values(ScreenShape{1024, 768}, ScreenShape{1280, 720}, ScreenShape{1920, 1080});
}
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenShape>& shape) {
  return NameOf(shape.param);
}

}  // namespace rootmire::test
