/*
 * Derives a scale factor from the screen size and hands it, with the reference pixels per unit, to
 * the root canvas on the same object. It runs on enabling and every update, so a resized screen is
 * followed without any notice.
 */
#include "engine/uikit/CanvasScaler.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/uikit/Canvas.h"

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  if (uiScaleMode == SCALE_MODE::CONSTANT_PIXEL_SIZE) return scaleFactor > 0 ? scaleFactor : 1;
  if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1;
  const float widthLog = std::log2(screenSize.x / referenceResolution.x);
  const float heightLog = std::log2(screenSize.y / referenceResolution.y);
  // For a 2560 by 720 screen against 1280 by 720 the logs are 1 and 0; a match of 0.5 gives 2^0.5,
  // about 1.41.
  return std::exp2(Mathf::Lerp(widthLog, heightLog, Mathf::Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Handle() {
  Canvas* canvas = gameObject()->GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == RENDER_MODE::WORLD_SPACE) return;
  canvas->SetScaleFactor(
      ComputeScaleFactor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)}));
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

void CanvasScaler::OnDisable() {
  if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
    // These are the values a new canvas starts with.
    canvas->SetScaleFactor(1);
    canvas->referencePixelsPerUnit = 100;
  }
}

}  // namespace engine::ui
