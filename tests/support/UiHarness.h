#pragma once

#include <string>

#include "engine/Math.h"
#include "support/TestApp.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {
class Button;
class Canvas;
class EventSystem;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace rootmire::test {

// An interface to press through injected touches: an event system with the standard input
// module and a root canvas (with a raycaster) that covers the 1280 x 720 test screen at scale 1,
// so canvas units are screen pixels from the bottom-left. Build under canvas(), then tap.
class UiHarness {
 public:
  explicit UiHarness(TestApp& test);

  engine::ui::Canvas* canvas() const { return _canvas; }
  engine::ui::RectTransform* root() const;
  engine::ui::EventSystem* eventSystem() const { return _eventSystem; }

  // A rectangle under parent (the canvas when null), anchored at the parent's lower-left corner
  // with its pivot there: `area` is then its place in the parent.
  engine::ui::RectTransform* Rect(const std::string& name, engine::Rect area,
                                  engine::ui::RectTransform* parent = nullptr);
  engine::ui::Image* Image(const std::string& name, engine::Rect area,
                           engine::Color color = engine::Color::white(),
                           engine::ui::RectTransform* parent = nullptr);
  engine::ui::Button* Button(const std::string& name, engine::Rect area,
                             engine::ui::RectTransform* parent = nullptr);

  // The centre of a rectangle on the screen.
  static engine::Vector2 CenterOf(const engine::ui::RectTransform* rect);
  // The topmost interface object at the screen point, as the current event system's raycast
  // finds it; null when there is none.
  static engine::GameObject* TopAt(engine::Vector2 pixels);
  void Tap(const engine::ui::RectTransform* rect);
  // Presses at from, moves to to in steps (one frame each) and releases there.
  void Swipe(engine::Vector2 from, engine::Vector2 to, int steps = 5);

 private:
  TestApp& _test;
  engine::ui::Canvas* _canvas = nullptr;
  engine::ui::EventSystem* _eventSystem = nullptr;
};

}  // namespace rootmire::test
