#pragma once

#include <memory>

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace rootmire {

// Placeholder art of what the ground enemies throw, plant, light and swing on, drawn in code:
// the grave plate, the firework rocket, the kamikaze's flame, the gorilla's liana, the crate
// carrot's crate face and glow. Sizes are in the units of the walker that carries them (before
// the character size).
class EnemyPropArt {
 public:
  // Four columns across u, the healthy plate in the first and the cracked one a quarter to the
  // right.
  static std::shared_ptr<engine::Texture> GravePlate();
  // The plate's face in its x-z plane (x across, z up), standing on its origin: the plane the
  // throw turns to face the camera.
  static std::shared_ptr<engine::Mesh> GravePlateMesh();
  static std::shared_ptr<engine::Texture> Rocket();
  // The rocket in its x-z plane with its nose along -x, its stick at the origin: the axis its
  // flight turns from up through left to down.
  static std::shared_ptr<engine::Mesh> RocketMesh();
  // A flame standing on its origin in the x-y plane, drawn added onto what is behind it.
  static std::shared_ptr<engine::Texture> Flame();
  static std::shared_ptr<engine::Mesh> FlameMesh();
  // A rope hanging down to its origin, length long.
  static std::shared_ptr<engine::Texture> Rope();
  static std::shared_ptr<engine::Mesh> RopeMesh(float length);
  // The crate's label: its top-right texel glows gold, which is what a gadget crate's label shows
  // once its coordinates move a whole texture up and right (they clamp to that corner).
  static std::shared_ptr<engine::Texture> CrateFace();
  static std::shared_ptr<engine::Mesh> CrateFaceMesh();
  // A soft round glow, white: its material's colour tints it.
  static std::shared_ptr<engine::Texture> Glow();
  // A centred square of side size in the x-y plane.
  static std::shared_ptr<engine::Mesh> SquareMesh(float size);
};

}  // namespace rootmire
