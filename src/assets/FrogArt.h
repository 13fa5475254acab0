#pragma once

#include <memory>
#include <span>

#include "assets/RigArt.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace rootmire {

// Placeholder art of the frog, drawn in code: a rig of flat parts facing right, toward the
// enemies, that hops in and out as a whole and opens its jaw, and the tongue it shoots.
class FrogArt {
 public:
  // The frog's bones, by their index in Bones().
  enum BONE : int { HOP = 0, BODY = 1, HEAD = 2, JAW = 3, LEG_BACK = 4, LEG_FRONT = 5 };
  // The mouth, in the head's space before the frog's size: where the tongue leaves and the meal
  // arrives.
  static constexpr engine::Vector3 MOUTH{0.3f, 0.01f, 0};

  static std::span<const RigBone> Bones();
  static std::span<const RigPart> Parts();
  static std::shared_ptr<engine::Texture> Atlas();
  // The tongue on the frog's atlas: a strip along the local depth axis toward -z (the way the
  // frog's turn points it at its meal), as long as its reach at the middle of the tongue loop.
  static std::shared_ptr<engine::Mesh> TongueMesh();
};

}  // namespace rootmire
