#include "engine/SkinnedMeshRenderer.h"

#include <span>

#include "engine/Mesh.h"
#include "engine/RenderContext.h"
#include "engine/Transform.h"

namespace engine {

std::vector<Matrix4x4> SkinnedMeshRenderer::ComputeBindPoses() const {
  const Matrix4x4 ownToWorld = transform()->localToWorldMatrix();
  std::vector<Matrix4x4> poses;
  poses.reserve(bones.size());
  for (const Ref<Transform>& bone : bones) {
    poses.push_back(bone ? bone->worldToLocalMatrix() * ownToWorld : Matrix4x4::Identity());
  }
  return poses;
}

void SkinnedMeshRenderer::Render(RenderContext& context) {
  if (!sharedMesh) return;
  const Mesh& mesh = *sharedMesh;
  const Matrix4x4 ownToWorld = transform()->localToWorldMatrix();
  // The bones' transforms are looked up before any matrix is made, so that these scattered reads
  // overlap instead of each waiting behind the last bone's matrix.
  _boneTransforms.resize(bones.size());
  for (std::size_t b = 0; b < bones.size(); ++b) _boneTransforms[b] = bones[b].get();
  _boneMatrices.resize(bones.size());
  for (std::size_t b = 0; b < bones.size(); ++b) {
    const Transform* bone = _boneTransforms[b];
    if (!bone) {
      _boneMatrices[b] = ownToWorld;  // a destroyed bone leaves its vertices with the object
      continue;
    }
    const Matrix4x4& boneToWorld = bone->localToWorldMatrix();
    _boneMatrices[b] = b < mesh.bindPoses.size() ? boneToWorld * mesh.bindPoses[b] : boneToWorld;
  }
  _world.resize(mesh.vertices.size());
  // Read through spans the positions written cannot alias, so that they stay in registers.
  const std::span<const Matrix4x4> boneMatrices(_boneMatrices);
  const std::span<const int> boneIndices(mesh.boneIndices);
  for (std::size_t i = 0; i < _world.size(); ++i) {
    const int bone = i < boneIndices.size() ? boneIndices[i] : -1;
    const bool hasBone = bone >= 0 && static_cast<std::size_t>(bone) < boneMatrices.size();
    const Matrix4x4& toWorld = hasBone ? boneMatrices[static_cast<std::size_t>(bone)] : ownToWorld;
    _world[i] = toWorld.MultiplyPoint(mesh.vertices[i]);
  }
  context.DrawMesh(mesh, _world, *this);
}

}  // namespace engine
