/*
 * Builds the interface objects of screens that lie over the game. Create makes the root with its
 * canvas, Place hangs sized rectangles under a parent, and Fill gives a rectangle its colour, so a
 * screen is built in that order.
 */
#include "engine/platform/OverlayCanvas.h"

#include "engine/GameObject.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/CanvasScaler.h"
#include "engine/uikit/GraphicRaycaster.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"

namespace engine::platform::OverlayCanvas {

namespace {

constexpr Vector2 REFERENCE_SIZE{1280, 720};

}  // namespace

GameObject* Create(const std::string& name, int sortingOrder) {
  GameObject* object = ui::RectTransform::Create(name)->gameObject();
  object->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = object->AddComponent<ui::CanvasScaler>();
  scaler->referenceResolution = REFERENCE_SIZE;
  // 1 makes the height alone decide the scale: a window 1080 high scales by 1080 / 720 = 1.5,
  // however wide it is.
  scaler->matchWidthOrHeight = 1;
  object->AddComponent<ui::GraphicRaycaster>();
  DontDestroyOnLoad(object);
  return object;
}

ui::RectTransform* Place(const std::string& name, ui::RectTransform* parent, Vector2 position, Vector2 size) {
  ui::RectTransform* rect = ui::RectTransform::Create(name, parent);
  // No anchors are set here: the position counts from the parent's centre through the anchors a
  // new rectangle starts with.
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

ui::Image* Fill(ui::RectTransform* rect, Color color) {
  auto* image = rect->gameObject()->AddComponent<ui::Image>();
  image->SetColor(color);
  return image;
}

}  // namespace engine::platform::OverlayCanvas
