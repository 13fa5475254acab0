#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/Scenes.h"
#include "assets/StartScenes.h"
#include "battle/GameLogic.h"
#include "battle/GameScenes.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/MessageBinding.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Slider.h"
#include "engine/uikit/Toggle.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

// Every call by name that a scene wires (a control's bound calls, a clip's events) must find
// its method on its target: a misspelt name would otherwise show only as a log line when the
// player presses the button.
class SceneBindingsTest : public ::testing::Test {
 protected:
  // The scenes as the program registers them.
  SceneBindingsTest() { Scenes::Register(); }

  static std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* up = object.transform()->parent(); up; up = up->parent())
      path = up->gameObject()->name + "/" + path;
    return path;
  }

  // Each binding of a control's list, with the control's path in the failure message.
  template <class Control>
  static int CheckControls(const std::string& scene,
                           std::vector<engine::ui::MessageBinding> Control::*calls) {
    int checked = 0;
    for (Control* control : engine::FindObjectsOfType<Control>(true)) {
      for (const engine::ui::MessageBinding& call : control->*calls) {
        const engine::Behaviour* target = call.target.get();
        EXPECT_TRUE(target && target->HasMethod(call.method))
            << scene << ": " << PathOf(*control->gameObject()) << " calls \"" << call.method << "\" on "
            << (target ? PathOf(*target->gameObject()) : std::string("nothing"));
        ++checked;
      }
    }
    return checked;
  }

  // A clip's event reaches the behaviours of the animated object; one of them must have it.
  static int CheckClipEvents(const std::string& scene) {
    int checked = 0;
    for (engine::Animation* animation : engine::FindObjectsOfType<engine::Animation>(true)) {
      const auto behaviours = animation->gameObject()->GetComponents<engine::Behaviour>();
      for (const engine::AnimationState& state : animation->states()) {
        for (const engine::AnimationEvent& event : state.clip->events) {
          const bool found =
              std::any_of(behaviours.begin(), behaviours.end(),
                          [&](const engine::Behaviour* b) { return b->HasMethod(event.functionName); });
          EXPECT_TRUE(found) << scene << ": clip " << state.name << " of " << PathOf(*animation->gameObject())
                             << " calls \"" << event.functionName << "\"";
          ++checked;
        }
      }
    }
    return checked;
  }

  TestApp test;
};

TEST_F(SceneBindingsTest, EveryCallByNameOfEverySceneFindsItsMethod) {
  const std::vector<std::string> scenes = engine::SceneRegistry::Names();
  ASSERT_GE(scenes.size(), 9u);
  int buttons = 0;
  for (const std::string& scene : scenes) {
    // The battle and the cut-scenes play the level the menus chose.
    GameLogic::SetLevelLocationNumber(3, 0);
    ASSERT_TRUE(test.LoadScene(scene)) << scene;
    buttons += CheckControls(scene, &engine::ui::Button::onClickCalls);
    CheckControls(scene, &engine::ui::Toggle::onValueChangedCalls);
    CheckControls(scene, &engine::ui::Slider::onValueChangedCalls);
    CheckControls(scene, &engine::ui::ScrollRect::onValueChangedCalls);
    CheckClipEvents(scene);
  }
  // The menus and the battle wire most of their buttons by name.
  EXPECT_GT(buttons, 100);
}

// The check itself: a misspelt name is caught.
TEST_F(SceneBindingsTest, AMisspeltNameFailsTheCheck) {
  ASSERT_TRUE(test.LoadScene(GameScenes::INTERFACE));
  engine::ui::Button* button = engine::FindObjectOfType<engine::ui::Button>(true);
  ASSERT_NE(button, nullptr);
  ASSERT_FALSE(button->onClickCalls.empty());
  button->onClickCalls.front().method += "x";
  EXPECT_NONFATAL_FAILURE(CheckControls("interface", &engine::ui::Button::onClickCalls), "calls");
}

}  // namespace
}  // namespace rootmire::test
