#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace rootmire {

// What a walker kind wears on its head: the silhouette that tells kinds apart at a glance.
enum class WALKER_HAT : int {
  HELMET = 0,
  VISOR = 1,
  FUSE = 2,
  TOP_HAT = 3,
  GOGGLES = 4,
  HORNS = 5,
  LEAVES = 6,  // a carrot's green top
  CROWN = 7,   // the walking boss
  BROW = 8,    // no hat: a gorilla's heavy brow and ears
};

// The build of the body below the head.
enum class WALKER_BODY : int {
  SUIT = 0,  // a uniform with a belt
  ROOT = 1,  // a carrot's ridged, tapering root
  FUR = 2,   // a gorilla's shaggy fur with a light chest
};

// The bones a walker's body follows; the values are the meshes' bone indexes. The last three
// carry props: a plate on the back, a rocket on the back, a crate.
enum class WALKER_BONE : int {
  BODY = 0,
  HEAD = 1,
  ARM = 2,
  LEG_LEFT = 3,
  LEG_RIGHT = 4,
  BACK = 5,
  ROCKET = 6,
  CRATE = 7,
};

// What a walker may carry, painted beside its body in its atlas.
enum class WALKER_PROP : int {
  SHOVEL = 0,      // in the hand
  BACK_PLATE = 1,  // a grave plate on the back
  ROCKET = 2,      // a firework rocket on the back
  CRATE = 3,       // a crate carrot's crate, with its lid band
  COUNT = 4,
};

// How one walker kind looks.
struct WalkerLook {
  engine::Color body;  // uniform, fur or root
  engine::Color skin;
  engine::Color hat;
  WALKER_HAT hatShape = WALKER_HAT::HELMET;
  float height = 1;  // size against the plain walker
  float width = 1;   // girth against the plain walker
  WALKER_BODY bodyShape = WALKER_BODY::SUIT;
  engine::Color belt = engine::Color::clear();  // a band across the body, when not clear
  // Walkers face left, toward the beds; the ones that set off rightward are drawn facing right.
  bool facesRight = false;
  unsigned props = 0;  // PropBit of each prop it carries

  static constexpr unsigned PropBit(WALKER_PROP prop) { return 1u << static_cast<unsigned>(prop); }
  bool Has(WALKER_PROP prop) const { return (props & PropBit(prop)) != 0; }
};

// Placeholder art of the walkers, drawn in code: a body atlas per look, the mesh of five parts
// (two legs, torso, head, arm) that follows the walker's bones, the props some kinds carry, the
// burn texture.
//
// Body atlas of the enemies (256 x 128): four columns across u; the first (u 0..0.25) holds the
// healthy look and the second the damaged one, so that moving every texture coordinate 0.25 to
// the right shows the damage; the third holds the props and the fourth their damaged look.
// The carrots' atlas (512 x 144) holds their damaged look at (+0.497, -0.069) in texture space, as
// the carrots shift their coordinates; a crate carrot's crate keeps the enemies' quarter step.
class WalkerArt {
 public:
  static constexpr int BONE_COUNT = 8;
  // The bones as paths below the walker, by WALKER_BONE.
  static constexpr std::array<const char*, BONE_COUNT> BONE_PATHS{
      "Body", "Body/Head", "Body/Arm", "LegL", "LegR", "Body/Back", "Body/Rocket", "Body/Crate"};
  // The crate's texture coordinates that lead a crate carrot's body mesh: two quads.
  static constexpr int CRATE_VERTEX_COUNT = 8;

  static std::shared_ptr<engine::Texture> BodyAtlas(const std::string& name, const WalkerLook& look);
  // The body in the walker's own space, feet at the origin, facing left (-x) unless the look faces
  // right; bone indexes set, bind poses left to the renderer that places the bones. A look with a
  // crate has the crate's two quads first.
  static std::shared_ptr<engine::Mesh> BodyMesh(const WalkerLook& look);
  // A prop carried on its own renderer (shovel, back plate, rocket), on the body's bones and atlas.
  static std::shared_ptr<engine::Mesh> PropMesh(WALKER_PROP prop, const WalkerLook& look);
  // Where each bone rests, in its parent's space (the walker for Body and the legs).
  static engine::Vector3 BoneRest(WALKER_BONE bone, const WalkerLook& look);
  // A point of the body in the walker's space before its size (the plain walker's proportions),
  // sized and mirrored as the look wants: where kinds hang their specials.
  static engine::Vector3 Place(engine::Vector3 point, const WalkerLook& look);

  // Three bands over v: clear above 0.666, charred below 0.333 and a glowing front between, so
  // that scrolling a third-high window down across it burns a body from the feet up.
  static std::shared_ptr<engine::Texture> BurnTexture();
};

}  // namespace rootmire
