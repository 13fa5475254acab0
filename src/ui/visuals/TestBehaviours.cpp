/*
 * Small developer probes, independent of one another, that write to the log or swap two objects.
 */
#include "ui/visuals/TestBehaviours.h"

#include <string>

#include "battle/Gemtrix.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace rootmire {

void Test::Start() {
  using Gemtrix::Box;
  using Gemtrix::CollisionClass;
  using Gemtrix::Segment;
  const Box box({0, 0}, {5, 3});
  engine::Log(CollisionClass::GetIntersect(Segment({1, 4}, {4, 1}), box).ToString());
  engine::Log(CollisionClass::GetIntersect(Segment({4, 4}, {1, 1}), box).ToString());
}

void Test_1::Start() {
  engine::Log("Hello, world!");
}

void Test_1::Update() {
  engine::Log(engine::text::FormatFloat(engine::Time::deltaTime));
}

TestFPS::TestFPS() {
  Bind("Switch", &TestFPS::Switch);
}

// Shows the object at cur, flips cur between 0 and 1 and hides the object now at cur, so cur names
// the hidden one: from 0, g[0] is shown, cur becomes 1 and g[1] is hidden. Empty slots are
// skipped.
void TestFPS::Switch() {
  if (g[static_cast<std::size_t>(cur)]) g[static_cast<std::size_t>(cur)]->SetActive(true);
  cur = 1 - cur;
  if (g[static_cast<std::size_t>(cur)]) g[static_cast<std::size_t>(cur)]->SetActive(false);
}

// One switch per touch that began, so two fingers landing in the same frame swap twice and change
// nothing.
void TestFPS::Update() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (touch.phase == engine::TouchPhase::BEGAN) Switch();
  }
}

void Prexo::Start() {
  engine::Log(std::to_string(Get<int>()));
  engine::Log(engine::text::FormatFloat(Get<float>()));
}

}  // namespace rootmire
