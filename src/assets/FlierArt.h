#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "assets/RigArt.h"
#include "engine/Math.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace rootmire {

// What a bird wears on its head: the silhouette that tells the kinds apart.
enum class BIRD_HEAD : int { PLAIN = 0, CREST = 1, BALD = 2 };

// How one bird kind looks.
struct BirdLook {
  engine::Color body;
  engine::Color belly;
  engine::Color wing;
  engine::Color head;
  engine::Color beak;
  BIRD_HEAD headShape = BIRD_HEAD::PLAIN;
  float size = 1;
};

// What a plane carries under its belly, and drops.
enum class PLANE_CARGO : int { DOOR = 0, CRATE = 1, BOMB = 2 };

// How one plane looks.
struct PlaneLook {
  engine::Color body;
  engine::Color stripe;
  engine::Color wing;
  engine::Color emblem;
  PLANE_CARGO cargo = PLANE_CARGO::DOOR;
  bool friendly = false;  // a star on the side rather than a cross
  float size = 1;
};

// Placeholder art of everything that flies over the board, drawn in code: the birds and planes as
// rigs of flat parts (facing left: a plane flying right is mirrored), the bombs, the fly and the
// parachute the dropped walkers hang under.
class FlierArt {
 public:
  // The bird's bones, by their index in BirdBones().
  enum BIRD_BONE : int { BIRD_BODY = 0, BIRD_HEAD_BONE = 1, WING_BACK = 2, WING_FRONT = 3, BIRD_TAIL = 4 };
  // The plane's bones, by their index in PlaneBones().
  enum PLANE_BONE : int { PLANE_BODY = 0, PROPELLER = 1, PILOT = 2, CARGO = 3 };

  static std::span<const RigBone> BirdBones();
  static std::span<const RigPart> BirdParts();
  static std::shared_ptr<engine::Texture> BirdAtlas(const std::string& name, const BirdLook& look);

  static std::span<const RigBone> PlaneBones();
  static std::span<const RigPart> PlaneParts();
  static std::shared_ptr<engine::Texture> PlaneAtlas(const std::string& name, const PlaneLook& look);

  // A bomb pointing left, its nose where it falls: the plane's bomb points back along its path.
  static std::shared_ptr<engine::Texture> Bomb(bool heavy);
  // A fly seen from the side, wings up.
  static std::shared_ptr<engine::Texture> Fly();
  // A striped canopy with its lines, seen from the side.
  static std::shared_ptr<engine::Texture> Chute();
};

}  // namespace rootmire
