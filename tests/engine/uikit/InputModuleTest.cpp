#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/StandaloneInputModule.h"

namespace engine::ui::uitest {
namespace {

// A replacement module: the first finger down is the left button and each further finger held
// with it gets the next button number, so that only the first finger can press controls.
class FingerOrderModule final : public StandaloneInputModule {
 public:
  std::vector<std::string> calls;

  bool WantsActivation() override {
    return StandaloneInputModule::WantsActivation() && Input::touchCount() > 0;
  }
  void Activate() override { calls.push_back("activate"); }
  void Deactivate() override {
    calls.push_back("deactivate");
    StandaloneInputModule::Deactivate();
  }

 protected:
  bool GetPointerData(int id, PointerEventData*& data, bool create) override {
    int next = 0;
    for (const auto& [otherId, other] : pointerData)
      next = std::max(next, static_cast<int>(other->button) + 1);
    const bool created = StandaloneInputModule::GetPointerData(id, data, create);
    if (created) data->button = static_cast<INPUT_BUTTON>(next);
    return created;
  }
  PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) override {
    PointerEventData* numbered = nullptr;
    GetPointerData(touch.fingerId, numbered, true);
    const INPUT_BUTTON kept = numbered->button;
    PointerEventData* data = StandaloneInputModule::GetTouchPointerEventData(touch, pressed, released);
    // The base names every touch the left button; keep the number given when it was made.
    data->button = kept;
    return data;
  }
};

class InputModuleTest : public UiTest {
 protected:
  InputModuleTest() {
    // The replacement stands in for the standard module, as a game's event system would carry it.
    standard = ui.eventSystem()->gameObject()->GetComponent<StandaloneInputModule>();
    standard->SetEnabled(false);
    Input::mousePresent = false;  // a touch device: no mouse pointers join the fingers' numbering
    module = ui.eventSystem()->gameObject()->AddComponent<FingerOrderModule>();
    button = ui.Button("button", {100, 100, 200, 100});
    button->onClick.Subscribe([this] { ++clicks; });
    test.StepFrames(1);
  }

  StandaloneInputModule* standard = nullptr;
  FingerOrderModule* module = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(InputModuleTest, TheEventSystemRunsTheReplacementAndSwitchesBackWhenItGoes) {
  EXPECT_EQ(ui.eventSystem()->currentInputModule(), module);
  EXPECT_EQ(module->calls, (std::vector<std::string>{"activate"}));
  test.Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  module->SetEnabled(false);
  standard->SetEnabled(true);
  test.StepFrames(1);
  EXPECT_EQ(ui.eventSystem()->currentInputModule(), standard);
  EXPECT_EQ(module->calls, (std::vector<std::string>{"activate", "deactivate"}));
}

TEST_F(InputModuleTest, AReplacementModuleCanKeepLaterFingersFromPressingControls) {
  test.Press({700, 500}, 0);  // the first finger rests elsewhere and becomes the left button
  test.Tap({200, 150}, 1);    // the second finger is button 1
  EXPECT_EQ(clicks, 0);
  test.Release(0);
  test.StepFrames(1);
  test.Tap({200, 150}, 2);  // alone again: the left button
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui::uitest
