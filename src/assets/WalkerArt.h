#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class AudioClip;
class Mesh;
class Texture;
}  // namespace engine

namespace rootmire {

// What a walker kind wears on its head: the silhouette that tells kinds apart at a glance.
enum class WALKER_HAT : int { HELMET = 0, VISOR = 1, FUSE = 2, TOP_HAT = 3, GOGGLES = 4, HORNS = 5 };

// The bones a walker's body follows; the values are the mesh's bone indexes.
enum class WALKER_BONE : int { BODY = 0, HEAD = 1, ARM = 2, LEG_LEFT = 3, LEG_RIGHT = 4 };

// How one walker kind looks.
struct WalkerLook {
  engine::Color body;  // uniform
  engine::Color skin;
  engine::Color hat;
  WALKER_HAT hatShape = WALKER_HAT::HELMET;
  float height = 1;  // size against the plain walker
  float width = 1;   // girth against the plain walker
};

// Placeholder art of the walkers, drawn in code: a body atlas per look, the mesh of five parts
// (two legs, torso, head, arm) that follows the walker's bones, the burn texture and the sounds.
//
// Body atlas: four columns across u; the first (u 0..0.25) is the healthy look and the second
// (u 0.25..0.5) the damaged one, so that moving every texture coordinate 0.25 to the right shows
// the damage. Each column holds the same parts at the same places.
class WalkerArt {
 public:
  static constexpr int BONE_COUNT = 5;
  // The bones as paths below the walker, by WALKER_BONE.
  static constexpr std::array<const char*, BONE_COUNT> BONE_PATHS{"Body", "Body/Head", "Body/Arm", "LegL",
                                                                  "LegR"};

  static std::shared_ptr<engine::Texture> BodyAtlas(const std::string& name, const WalkerLook& look);
  // The body in the walker's own space, feet at the origin, facing left (-x); bone indexes set,
  // bind poses left to the renderer that places the bones.
  static std::shared_ptr<engine::Mesh> BodyMesh(const WalkerLook& look);
  // Where each bone rests, in its parent's space (the walker for Body and the legs).
  static engine::Vector3 BoneRest(WALKER_BONE bone, const WalkerLook& look);

  // Three bands over v: clear above 0.666, charred below 0.333 and a glowing front between, so
  // that scrolling a third-high window down across it burns a body from the feet up.
  static std::shared_ptr<engine::Texture> BurnTexture();

  static std::shared_ptr<engine::AudioClip> DeathSound();
  static std::shared_ptr<engine::AudioClip> AttackSound();
};

}  // namespace rootmire
