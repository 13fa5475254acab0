#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/Painter.h"
#include "engine/Math.h"

namespace engine {
class AnimationClip;
class GameObject;
class Mesh;
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace rootmire {

// A bone of a rig: its path below the model's root (a parent comes before its children) and
// where it rests in its parent's space.
struct RigBone {
  const char* path;
  engine::Vector3 rest;
};

// One painted part of a rig: the quad it covers in the model's space at rest, the bone it
// follows, and its picture's place in an atlas column, in pixels. Parts are drawn in their order.
struct RigPart {
  int bone;
  float x0, x1, y0, y1;
  Painter::Region region;
};

// The models of the fliers and the frog: a few flat painted parts on bones, in the way of the
// walkers. Their atlas is four columns of 128 x 128 pixels across 512 x 128; the first column
// holds the healthy look and the second the damaged one, so that moving every texture coordinate
// 0.25 to the right shows the damage.
namespace RigArt {

constexpr int COLUMN = 128;
constexpr int ATLAS_WIDTH = 4 * COLUMN;
constexpr int ATLAS_HEIGHT = COLUMN;

// What a part's pixel shows: the part's index, whether it is the damaged look, and the pixel's
// place over the part's picture (u right, v up) and in the atlas.
using PartPaint = std::function<engine::Color(int part, bool damaged, float u, float v, int px, int py)>;

// An atlas painted once per name: both columns of every part.
std::shared_ptr<engine::Texture> Atlas(const std::string& name, std::span<const RigPart> parts,
                                       const PartPaint& paint);
// The bones under root at their rests, and a renderer on root drawing the parts, sized by size,
// with the atlas.
engine::SkinnedMeshRenderer* Build(engine::GameObject& root, std::span<const RigBone> bones,
                                   std::span<const RigPart> parts, float size,
                                   std::shared_ptr<engine::Texture> atlas);

// Keys of a clip on a bone's path, as (time share, value) pairs: its turn about z in degrees,
// its offset from rest (in the model's units before the size), its scale.
using Keys = std::vector<std::pair<float, float>>;
using VectorKeys = std::vector<std::pair<float, engine::Vector2>>;
void Turn(engine::AnimationClip& clip, const RigBone& bone, const Keys& keys);
void Move(engine::AnimationClip& clip, const RigBone& bone, float size, const VectorKeys& keys);
void Scale(engine::AnimationClip& clip, const RigBone& bone, const VectorKeys& keys);

// A dark rim keeps every part readable against the sky and the board.
engine::Color Fill(engine::Color fill, float distance);
// Light from the upper left.
engine::Color Lit(engine::Color color, float u, float v);
// The damaged look: darker, with soot in spots.
engine::Color Damaged(engine::Color color, int px, int py);

}  // namespace RigArt

}  // namespace rootmire
