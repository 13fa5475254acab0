#pragma once

#include <memory>

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace rootmire {

// Placeholder art of the projectiles, drawn in code once per run: a picture per shot (the corn's
// cob comes from the corn's atlas), the earthquake's rock and the burning ground's flame atlas.
class AmmoArt {
 public:
  static std::shared_ptr<engine::Texture> Pea();
  static std::shared_ptr<engine::Texture> Seed();
  static std::shared_ptr<engine::Texture> Tomato();
  static std::shared_ptr<engine::Texture> Cucumber();
  static std::shared_ptr<engine::Texture> Pepper();
  static std::shared_ptr<engine::Texture> Rock();
  // 4 x 4 cells of a quarter (u right, v up): frames 1 to 11 in reading order from the top-left
  // cell, growing flames up to 7 and dying ones after; frame 0, the third row's last cell, and
  // the bottom row are empty.
  static std::shared_ptr<engine::Texture> FlameAtlas();
  // The rock as a flat stone facing the camera at the tilt (270, 90, 270) it is thrown with, so
  // that other tilts turn it a little out of the board's plane.
  static std::shared_ptr<engine::Mesh> RockMesh();
};

}  // namespace rootmire
