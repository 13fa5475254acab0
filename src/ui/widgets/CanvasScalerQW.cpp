/*
 * Keeps a canvas scaled to the screen by polling: OnEnable finds the canvas, then Update applies
 * the scale every frame, so a changed height needs no event. The prev values filter out repeats,
 * so the canvas is written only on a change.
 */
#include "ui/widgets/CanvasScalerQW.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/uikit/Canvas.h"

namespace rootmire {

namespace {

// The screen orientation a landscape device orientation asks for; none for the others.
bool LandscapeOf(engine::DeviceOrientation device, engine::Screen::ORIENTATION& screen) {
  switch (device) {
    case engine::DeviceOrientation::LANDSCAPE_LEFT:
      screen = engine::Screen::ORIENTATION::LANDSCAPE_LEFT;
      return true;
    case engine::DeviceOrientation::LANDSCAPE_RIGHT:
      screen = engine::Screen::ORIENTATION::LANDSCAPE_RIGHT;
      return true;
    default:
      return false;
  }
}

}  // namespace

void CanvasScalerQW::Awake() {
  // A camera already set on the canvas is kept; only an empty slot gets the main one.
  auto* own = gameObject()->GetComponent<engine::ui::Canvas>();
  if (own && !own->worldCamera) own->worldCamera = engine::Camera::main();
}

void CanvasScalerQW::OnEnable() {
  canvas = gameObject()->GetComponent<engine::ui::Canvas>();
  Apply();
}

void CanvasScalerQW::Update() {
  Apply();
  engine::Screen::ORIENTATION wanted{};
  // Orientations other than the two landscape ones leave the screen as it was.
  if (LandscapeOf(engine::Input::deviceOrientation(), wanted) && engine::Screen::orientation != wanted)
    engine::Screen::orientation = wanted;
}

// Going through the same filters leaves prevScaleFactor at 1, so the next enable sees a difference
// and writes the real scale again.
void CanvasScalerQW::OnDisable() {
  ApplyScaleFactor(1);
  ApplyReferencePixelsPerUnit(REFERENCE_PIXELS_PER_UNIT);
}

void CanvasScalerQW::Apply() {
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == engine::ui::RENDER_MODE::WORLD_SPACE)
    return;
  // A height of 720 gives 720 / 1280 = 0.5625.
  scaleFactor = static_cast<float>(engine::Screen::height) / REFERENCE_HEIGHT;
  ApplyScaleFactor(scaleFactor);
  ApplyReferencePixelsPerUnit(REFERENCE_PIXELS_PER_UNIT);
}

void CanvasScalerQW::ApplyScaleFactor(float value) {
  if (value == prevScaleFactor) return;
  prevScaleFactor = value;
  if (canvas) canvas->SetScaleFactor(value);
}

void CanvasScalerQW::ApplyReferencePixelsPerUnit(float value) {
  if (value == prevReferencePixelsPerUnit) return;
  prevReferencePixelsPerUnit = value;
  if (canvas) canvas->referencePixelsPerUnit = value;
}

}  // namespace rootmire
