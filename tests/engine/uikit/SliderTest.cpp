/*
 * Checks how a slider turns touches and setter calls into a value, moves its fill rectangle to
 * match and notifies listeners. The fixture records every notified value, so a test can tell a
 * silent change from an announced one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Slider.h"

namespace engine::ui::uitest {
namespace {

// A slider 200 wide at x 100 with a fill rectangle stretched inside it.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    Image* back = ui.Image("slider", {100, 100, 200, 20});
    fill = RectTransform::Create("fill", back->rectTransform());
    // Without a size delta the fill is exactly as wide as its anchors span, so moving anchorMax.x
    // to the value resizes it.
    fill->SetSizeDelta({0, 0});
    slider = back->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->onValueChanged.Subscribe([this](float value) { values.push_back(value); });
    test.StepFrames(1);
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, APressSetsTheValueWhereItLands) {
  // The touch is 50 units into a width of 200, so the value is 0.25 and the fill 50 wide. The
  // whole tap notifies once.
  test.Tap({150, 110});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_EQ(ScreenRect(fill), (Rect{100, 100, 50, 20}));
  EXPECT_EQ(values, (std::vector<float>{0.25f}));
}

TEST_F(SliderTest, DraggingFollowsTheFingerAndStopsAtTheEnds) {
  test.Press({150, 110});
  test.Drag({250, 110});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // The finger has left the slider but still drives it; 400 / 200 would be 2, so the value stops
  // at 1.
  test.Drag({500, 110});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  test.Release();
}

TEST_F(SliderTest, WholeNumbersRoundAndValuesAreClamped) {
  slider->SetRange(0, 10, true);
  // 66 of 200 units is 0.33, or 3.3 in the range 0 to 10, which rounds to 3.
  test.Tap({166, 110});  // 33 % of the way
  EXPECT_FLOAT_EQ(slider->value(), 3);
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(SliderTest, SettingWithoutNotifyTellsNoOne) {
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_TRUE(values.empty());
  // Listeners hear nothing, yet the fill still follows the value.
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
}

}  // namespace
}  // namespace engine::ui::uitest
