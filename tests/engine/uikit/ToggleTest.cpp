/*
 * Drives toggles with simulated taps and checks their states, their graphics and the order of
 * their change events. The fixture builds a row of three grouped toggles and logs each event as an
 * index and a new state, so a case can tell a silent change from a notified one. A frame is
 * stepped after the set-up, since a group enforces its rule of one toggle on when it starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Toggle.h"
#include "engine/uikit/ToggleGroup.h"

namespace engine::ui::uitest {
namespace {

// Three toggles in one group, the first on.
class ToggleTest : public UiTest {
 protected:
  // The start state is set without notice and before the subscription, so the log of changes is
  // empty when a case begins.
  ToggleTest() {
    group = ui.Rect("tabs", {0, 0, 600, 100})->gameObject()->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Image* back = ui.Image("tab" + std::to_string(i), {200.0f * static_cast<float>(i), 0, 150, 100});
      // The check mark is a child of the tab's image and is the graphic that the toggle shows
      // while it is on.
      Image* check = ui.Image("check", {10, 10, 20, 20}, Color::black(), back->rectTransform());
      auto* toggle = back->gameObject()->AddComponent<Toggle>();
      toggle->graphic = check;
      toggle->SetIsOnWithoutNotify(i == 0);
      toggle->SetGroup(group);
      toggle->onValueChanged.Subscribe([this, i](bool on) { changes.push_back({i, on}); });
      toggles.push_back(toggle);
    }
    test.StepFrames(1);
  }

  void TapToggle(int i) {
    ui.Tap(toggles[static_cast<std::size_t>(i)]->gameObject()->GetComponent<RectTransform>());
  }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const Toggle* toggle : toggles) states.push_back(toggle->isOn());
    return states;
  }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::pair<int, bool>> changes;
};

TEST_F(ToggleTest, SwitchingOneOnSwitchesTheOthersOff) {
  TapToggle(2);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // The toggle that goes off reports first, then the one that was tapped.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
  EXPECT_FALSE(toggles[0]->graphic->enabled());
  EXPECT_TRUE(toggles[2]->graphic->enabled());
}

TEST_F(ToggleTest, TheOffGraphicShowsWhileOffHoweverTheStateWasSet) {
  Image* off = ui.Image("off", {10, 10, 20, 20}, Color::black(), toggles[0]->GetComponent<RectTransform>());
  toggles[0]->offGraphic = off;
  // Outside the group the toggle may go off, where the group would keep its last one on.
  toggles[0]->SetGroup(nullptr);
  toggles[0]->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(off->enabled());
  EXPECT_FALSE(toggles[0]->graphic->enabled());
  TapToggle(0);
  EXPECT_FALSE(off->enabled());
  EXPECT_TRUE(toggles[0]->graphic->enabled());
}

// Tapping the only toggle that is on neither changes it nor raises an event. Once the group allows
// it, the same tap switches it off and reports that once.
TEST_F(ToggleTest, TheLastOneOnStaysOnUnlessSwitchingOffIsAllowed) {
  TapToggle(0);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(changes.empty());
  group->allowSwitchOff = true;
  TapToggle(0);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}}));
}

TEST_F(ToggleTest, AGroupThatMustKeepOneOnSwitchesTheFirstOnAtStart) {
  auto* fresh = ui.Rect("fresh", {0, 200, 100, 100})->gameObject()->AddComponent<ToggleGroup>();
  auto* a = ui.Image("a", {0, 200, 50, 50})->gameObject()->AddComponent<Toggle>();
  auto* b = ui.Image("b", {60, 200, 50, 50})->gameObject()->AddComponent<Toggle>();
  a->SetIsOnWithoutNotify(false);
  b->SetIsOnWithoutNotify(false);
  a->SetGroup(fresh);
  b->SetGroup(fresh);
  // Both toggles are off until the group's start, which picks the one that joined first.
  test.StepFrames(1);
  EXPECT_TRUE(a->isOn());
  EXPECT_FALSE(b->isOn());
}

TEST_F(ToggleTest, ANonInteractableToggleKeepsItsState) {
  toggles[1]->SetInteractable(false);
  TapToggle(1);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(ToggleTest, AToggleWithoutGroupFlipsAndCallsItsBindings) {
  auto* alone = ui.Image("alone", {0, 400, 50, 50})->gameObject()->AddComponent<Toggle>();
  std::vector<bool> seen;
  alone->onValueChanged.Subscribe([&seen](bool on) { seen.push_back(on); });
  test.StepFrames(1);
  ui.Tap(alone->gameObject()->GetComponent<RectTransform>());
  ui.Tap(alone->gameObject()->GetComponent<RectTransform>());
  // A new toggle begins on, so the first tap reports false and the second true.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine::ui::uitest
