#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

// The canvas under the platform's stand-in screens (the alert dialog, the local video) and the
// few drawing helpers they share.
namespace engine::platform::OverlayCanvas {

// A canvas named name over the game's own at sortingOrder, scaled by height from the game's
// 1280 x 720 reference, that takes touches and outlives scene loads.
GameObject* Create(const std::string& name, int sortingOrder);
// A child of parent, size big, at position from the parent's centre.
ui::RectTransform* Place(const std::string& name, ui::RectTransform* parent, Vector2 position, Vector2 size);
// A plain image of the colour on rect.
ui::Image* Fill(ui::RectTransform* rect, Color color);

}  // namespace engine::platform::OverlayCanvas
