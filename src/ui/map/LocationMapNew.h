#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

namespace rootmire {

// The long picture of the locations behind the map's buttons: pieces in the world, moved with
// the map's scroll view. Only the pieces and decorations near the screen's centre are shown, and
// a piece's picture is loaded the first time it comes near.
class LocationMapNew : public engine::Behaviour {
 public:
  // A piece within this distance of the screen's centre is shown; a decoration within the second.
  static constexpr float PIECE_RANGE = 15;
  static constexpr float DECORATION_RANGE = 11;

  // The material and the object of each piece, in the same order.
  std::vector<std::shared_ptr<engine::Material>> mapMaterials;
  std::vector<engine::Ref<engine::Transform>> mapTransforms;
  std::vector<engine::Ref<engine::Transform>> decorTransforms;
  // Our additions, switched with this object: the camera that shows the pieces, and what they
  // stand in for (hidden while they show): the scene's own camera, interface pictures that would
  // cover them.
  engine::Ref<engine::Camera> mapCamera;
  std::vector<engine::Ref<engine::GameObject>> covers;

  // "maps/map_" and the piece's number in at least two digits.
  static std::string PiecePath(int piece);
  // Puts the picture at world x = position and shows what is near the screen.
  void Scroll(float position);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetShown(bool value) const;

  engine::Ref<engine::Transform> _transform;
};

}  // namespace rootmire
