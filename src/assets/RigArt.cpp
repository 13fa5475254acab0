#include "assets/RigArt.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"

namespace rootmire::RigArt {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int DAMAGED_COLUMN = 1;
constexpr float RIM_SHADE = 0.45f;

// The transform at path below root, made when missing.
engine::Transform* BoneAt(engine::Transform* root, std::string_view path) {
  engine::Transform* at = root;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string name(path.substr(start, end - start));
    engine::Transform* child = at->Find(name);
    at = child ? child : engine::GameObject::Create(name, at)->transform();
    start = end + 1;
  }
  return at;
}

}  // namespace

std::shared_ptr<engine::Texture> Atlas(const std::string& name, std::span<const RigPart> parts,
                                       const PartPaint& paint) {
  auto texture = Painter::ClearTexture(name, ATLAS_WIDTH, ATLAS_HEIGHT);
  for (int column : {0, DAMAGED_COLUMN}) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Painter::Region& r = parts[i].region;
      const Painter::Region placed{
          .x0 = column * COLUMN + r.x0, .y0 = r.y0, .width = r.width, .height = r.height};
      Painter::Paint(*texture, placed, [&](float u, float v, int px, int py) {
        return paint(static_cast<int>(i), column == DAMAGED_COLUMN, u, v, px, py);
      });
    }
  }
  engine::Texture::Register(texture);
  return texture;
}

engine::SkinnedMeshRenderer* Build(engine::GameObject& root, std::span<const RigBone> bones,
                                   std::span<const RigPart> parts, float size,
                                   std::shared_ptr<engine::Texture> atlas) {
  auto* renderer = root.AddComponent<engine::SkinnedMeshRenderer>();
  for (const RigBone& bone : bones) {
    engine::Transform* t = BoneAt(root.transform(), bone.path);
    t->SetLocalPosition(bone.rest * size);
    renderer->bones.emplace_back(t);
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = root.name;
  std::vector<int> triangles;
  for (const RigPart& part : parts) {
    const Painter::Region& r = part.region;
    const float u0 = static_cast<float>(r.x0) / ATLAS_WIDTH;
    const float u1 = static_cast<float>(r.x0 + r.width) / ATLAS_WIDTH;
    const float v0 = 1 - static_cast<float>(r.y0 + r.height) / ATLAS_HEIGHT;
    const float v1 = 1 - static_cast<float>(r.y0) / ATLAS_HEIGHT;
    const int first = static_cast<int>(mesh->vertices.size());
    for (const Vector3 corner : {Vector3{part.x0, part.y0}, Vector3{part.x0, part.y1},
                                 Vector3{part.x1, part.y1}, Vector3{part.x1, part.y0}})
      mesh->vertices.push_back(corner * size);
    mesh->uv.insert(mesh->uv.end(), {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}});
    mesh->boneIndices.insert(mesh->boneIndices.end(), 4, part.bone);
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  mesh->SetTriangles(triangles);
  mesh->bindPoses = renderer->ComputeBindPoses();
  renderer->sharedMesh = std::move(mesh);
  auto material = std::make_shared<engine::Material>();
  material->mainTexture = std::move(atlas);
  renderer->sharedMaterial = std::move(material);
  return renderer;
}

void Turn(engine::AnimationClip& clip, const RigBone& bone, const Keys& keys) {
  engine::AnimationCurve& curve = clip.AddCurve(bone.path, engine::CurveProperty::LOCAL_EULER_ANGLES);
  for (const auto& [share, degrees] : keys) curve.Key(share * clip.length, Vector3{0, 0, degrees});
}

void Move(engine::AnimationClip& clip, const RigBone& bone, float size, const VectorKeys& keys) {
  engine::AnimationCurve& curve = clip.AddCurve(bone.path, engine::CurveProperty::LOCAL_POSITION);
  for (const auto& [share, offset] : keys)
    curve.Key(share * clip.length, (bone.rest + Vector3{offset.x, offset.y, 0}) * size);
}

void Scale(engine::AnimationClip& clip, const RigBone& bone, const VectorKeys& keys) {
  engine::AnimationCurve& curve = clip.AddCurve(bone.path, engine::CurveProperty::LOCAL_SCALE);
  for (const auto& [share, scale] : keys) curve.Key(share * clip.length, Vector3{scale.x, scale.y, 1});
}

Color Fill(Color fill, float distance) {
  return Painter::Filled(fill, distance, RIM_SHADE);
}

Color Lit(Color color, float u, float v) {
  return Painter::Shade(color, 0.8f + 0.25f * v - 0.15f * u);
}

Color Damaged(Color color, int px, int py) {
  constexpr float SOOT_SHARE = 0.8f;
  Color c = Painter::Shade(color, 0.7f);
  if (c.a > 0 && Painter::Noise(px / 4, py / 4) > SOOT_SHARE) c = Painter::Shade(c, 0.4f);
  return c;
}

}  // namespace rootmire::RigArt
