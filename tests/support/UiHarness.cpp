/*
 * Builds a small interface in code and presses it through the touch input of a TestApp. The
 * constructor makes the event system and root canvas, under which the builders stack: a button is
 * made on an image, and an image on a plain rectangle. Taps and swipes go from a rectangle or
 * pixel to TestApp's touch helpers, which run the frames, so a TestApp must exist first and
 * outlive the harness.
 */
#include "support/UiHarness.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/GraphicRaycaster.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/StandaloneInputModule.h"

namespace rootmire::test {

using namespace engine::ui;

UiHarness::UiHarness(TestApp& test) : _test(test) {
  engine::GameObject* system = engine::GameObject::Create("EventSystem");
  _eventSystem = system->AddComponent<EventSystem>();
  system->AddComponent<StandaloneInputModule>();
  RectTransform* canvasRect = RectTransform::Create("Canvas");
  _canvas = canvasRect->gameObject()->AddComponent<Canvas>();
  canvasRect->gameObject()->AddComponent<GraphicRaycaster>();
  // No frame has run yet, so the canvas is brought up to date by hand before anything is placed
  // under it.
  _canvas->UpdateCanvas();
}

RectTransform* UiHarness::root() const {
  return _canvas->rectTransform();
}

RectTransform* UiHarness::Rect(const std::string& name, engine::Rect area, RectTransform* parent) {
  RectTransform* rect = RectTransform::Create(name, parent ? parent : root());
  // With both anchors on one point the parent's size adds nothing, so the size delta is the full
  // size. An area at (100, 50) of 200 x 80 under the canvas spans x 100 to 300 and y 50 to 130.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({area.width, area.height});
  rect->SetAnchoredPosition({area.x, area.y});
  return rect;
}

Image* UiHarness::Image(const std::string& name, engine::Rect area, engine::Color color,
                        RectTransform* parent) {
  // The type is written in full because inside this class the plain name means the method.
  auto* image = Rect(name, area, parent)->gameObject()->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  return image;
}

Button* UiHarness::Button(const std::string& name, engine::Rect area, RectTransform* parent) {
  engine::ui::Image* image = Image(name, area, engine::Color::white(), parent);
  return image->gameObject()->AddComponent<engine::ui::Button>();
}

engine::Vector2 UiHarness::CenterOf(const RectTransform* rect) {
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (200, 90) for corners
  // (100, 50) and (300, 130).
  return ((corners[0] + corners[2]) * 0.5f).xy();
}

engine::GameObject* UiHarness::TopAt(engine::Vector2 pixels) {
  const EventSystem* system = EventSystem::current();
  if (!system) return nullptr;
  PointerEventData pointer;
  pointer.position = pixels;
  std::vector<RaycastResult> hits;
  system->RaycastAll(pointer, hits);
  // Takes the first valid hit, relying on RaycastAll to list the topmost first.
  const auto top = std::ranges::find_if(hits, &RaycastResult::isValid);
  return top == hits.end() ? nullptr : top->gameObject.get();
}

void UiHarness::Tap(const RectTransform* rect) {
  _test.Tap(CenterOf(rect));
}

// Uses finger 0 throughout and runs steps + 2 frames: 7 for the default of 5.
void UiHarness::Swipe(engine::Vector2 from, engine::Vector2 to, int steps) {
  _test.Press(from);
  _test.Drag(to, 0, steps);
  _test.Release();
}

}  // namespace rootmire::test
