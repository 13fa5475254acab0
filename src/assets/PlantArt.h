#pragma once

#include <array>
#include <memory>

#include "data/PLANT_TYPE.h"
#include "engine/Math.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace rootmire {

// The bones a plant's body follows; the values are the mesh's bone indexes. The pot follows the
// plant itself.
enum class PLANT_BONE : int { BODY = 0, HEAD = 1, DECO_LEAVES = 2, DECO_CROWN = 3 };

// Placeholder art of the plants, drawn in code once per run: an atlas per kind and the mesh of its
// parts (a clay pot, the stem with two leaves, the head that tells the kinds apart, and the
// decorations of upgrade levels 1 and 2: golden leaves and a crown), the markers of the plant
// control and the ammo indicator's icon.
//
// Positions are in the plant's own space before its size: the cell's centre at the origin, its
// bottom edge at y -0.46, one unit about a cell radius.
class PlantArt {
 public:
  static constexpr int BONE_COUNT = 4;
  // The bones as paths below the plant, by PLANT_BONE. The neck between body and head is turned
  // so that the head's turns (about y, or x for the sunflower) happen in the board's plane.
  static constexpr std::array<const char*, BONE_COUNT> BONE_PATHS{"Body", "Body/Neck/Head", "Body/Leaves",
                                                                  "Body/Neck/Head/Crown"};
  static constexpr const char* NECK_PATH = "Body/Neck";

  static std::shared_ptr<engine::Texture> Atlas(PLANT_TYPE type);
  // A kind's head as its atlas paints it, at (u, v) of a square of side pixels (u right, v up):
  // the menus' pictures of a plant wear its battle face.
  static engine::Color Head(PLANT_TYPE type, float u, float v, int side);
  // Every part but the corn's head, whose cob changes its look; super: the pumpkin's super look.
  static std::shared_ptr<engine::Mesh> BodyMesh(PLANT_TYPE type, bool super = false);
  // The corn's head: a husk of 55 vertices, then the six of the cob (texture coordinates 55 to
  // 60), which moving by CornAmmo::SUPER_OFFSET shows as the super cob.
  static std::shared_ptr<engine::Mesh> CornHeadMesh();
  // The cob's area of the corn atlas, for the corn's projectile.
  static engine::Rect CobRect();
  // The pot that every kind but the pumpkin stands in: its area of a kind's atlas, and its box in
  // the plant's space.
  static engine::Rect PotRect();
  static engine::Rect PotBox();
  // Where the bones rest, in the plant's space.
  static engine::Vector3 BoneRest(PLANT_BONE bone);
  static engine::Vector3 NeckRest();
  // The neck's turn that brings the head's turning axis into the board's plane.
  static engine::Vector3 NeckTurn(PLANT_TYPE type);
  // The head's own rest angles, as the kind's clips pose it.
  static engine::Vector3 HeadRest(PLANT_TYPE type);
  // Where shots leave the head, at rest.
  static engine::Vector3 MouthAt(PLANT_TYPE type);
  // The tomato held in the tomato's mouth: a quad of its own on the mouth.
  static std::shared_ptr<engine::Mesh> HeldMesh();

  // The control's markers: the aim line's dot, the arrow at the active plant, the sign under a
  // finger that cannot aim, a stone of a boss stomp, the glows of gadget levels 1 to 3.
  static std::shared_ptr<engine::Texture> AimDot();
  static std::shared_ptr<engine::Texture> Arrow();
  static std::shared_ptr<engine::Texture> NoCursor();
  static std::shared_ptr<engine::Texture> Stone();
  static std::shared_ptr<engine::Texture> Glow(int level);
  // The pumpkin's marker on the chosen cell.
  static std::shared_ptr<engine::Texture> CellMarker();
  // A shot of the ammo indicator; the spent look is a tint of it.
  static std::shared_ptr<engine::Texture> Bullet();
};

}  // namespace rootmire
