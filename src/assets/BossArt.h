#pragma once

#include <array>
#include <memory>

#include "engine/Math.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace rootmire {

// The standing bosses that have a figure of their own.
enum class BOSS_FIGURE : int { CAPTAIN = 0, KING = 1, DRACULA = 2, GRENADORN = 3 };

// The bones a boss's figure follows; the values are the mesh's bone indexes.
enum class BOSS_BONE : int { BODY = 0, HEAD = 1, ARM = 2, LEG_LEFT = 3, LEG_RIGHT = 4 };

// Placeholder art of the bosses, drawn in code once per run: a sheet of the figure's looks by
// damage stage, laid out where each kind's change of look leads (the captain's 2 by 2 quarters,
// four columns across u for the king and the cannon boss, two for the vampire), the mesh of its
// five parts that follows its bones (the king's crown a second sub-mesh that keeps its look), the
// cannon with its two looks, the balls, and the cage of the rescue levels with its three looks.
//
// Positions are in the boss's own space before its scale: feet at the origin, facing left (-x).
class BossArt {
 public:
  static constexpr int BONE_COUNT = 5;
  static constexpr std::array<const char*, BONE_COUNT> BONE_PATHS{"Body", "Body/Head", "Body/Arm", "LegL",
                                                                  "LegR"};
  // The cage's looks in its sheet, as texture offsets of a quarter-sized window.
  static constexpr engine::Vector2 CAGE_SCALE{0.5f, 0.5f};

  static std::shared_ptr<engine::Texture> Sheet(BOSS_FIGURE figure);
  static std::shared_ptr<engine::Mesh> BodyMesh(BOSS_FIGURE figure);
  // Where each bone rests, in its parent's space.
  static engine::Vector3 BoneRest(BOSS_FIGURE figure, BOSS_BONE bone);
  // The figure's height, for where its bubbles, stars and hands go.
  static float Height(BOSS_FIGURE figure);

  // The cannon beside the cannon boss, its barrel's mouth at MuzzleAt: two looks across u, the
  // second a quarter to the right.
  static std::shared_ptr<engine::Texture> CannonSheet();
  static std::shared_ptr<engine::Mesh> CannonMesh();
  static engine::Vector3 MuzzleAt();

  // An iron cannon ball and the king's golden bullet.
  static std::shared_ptr<engine::Texture> CannonBall();
  static std::shared_ptr<engine::Texture> GoldBall();
  // The cage: whole at offset (0, 0.5), cracked at (0.5, 0.5), broken at (0, 0) of its sheet.
  static std::shared_ptr<engine::Texture> CageSheet();
};

}  // namespace rootmire
