/*
 * Moves the long picture with the scroll view and switches its pieces by their distance from world
 * x = 0. Scroll moves its own transform before it reads the pieces' world positions, so the range
 * tests use the new place. Enabling and disabling swaps the map camera with the covers.
 */
#include "ui/map/LocationMapNew.h"

#include <cmath>
#include <cstddef>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"

namespace rootmire {

std::string LocationMapNew::PiecePath(int piece) {
  // Pads a single digit: 7 gives "maps/map_07", 12 gives "maps/map_12".
  return std::string("maps/map_") + (piece >= 0 && piece < 10 ? "0" : "") + std::to_string(piece);
}

void LocationMapNew::Awake() {
  _transform = transform();
}

void LocationMapNew::OnEnable() {
  SetShown(true);
}

void LocationMapNew::OnDisable() {
  SetShown(false);
}

void LocationMapNew::SetShown(bool value) const {
  if (mapCamera) mapCamera->enabled = value;
  for (const engine::Ref<engine::GameObject>& cover : covers) {
    if (cover) cover->SetActive(!value);
  }
}

void LocationMapNew::Scroll(float position) {
  if (_transform) _transform->SetPosition({position, 0, 0});
  // The shorter list ends the loop, so a piece without its partner stays as it was.
  for (std::size_t i = 0; i < mapMaterials.size() && i < mapTransforms.size(); ++i) {
    engine::Transform* piece = mapTransforms[i].get();
    engine::Material* material = mapMaterials[i].get();
    if (!piece || !material) continue;
    const bool near = std::abs(piece->position().x) < PIECE_RANGE;
    // A picture that failed to load is tried again at each later scroll while the piece is near.
    if (near && !material->mainTexture)
      material->mainTexture = engine::Texture::Load(PiecePath(static_cast<int>(i)));
    piece->gameObject()->SetActive(near);
  }
  for (const engine::Ref<engine::Transform>& decoration : decorTransforms) {
    if (decoration)
      decoration->gameObject()->SetActive(std::abs(decoration->position().x) < DECORATION_RANGE);
  }
}

void LocationMapNew::OnDestroy() {
  // The materials are shared and may outlive this object, so their pictures are released here.
  for (const std::shared_ptr<engine::Material>& material : mapMaterials) {
    if (material) material->mainTexture = nullptr;
  }
}

}  // namespace rootmire
