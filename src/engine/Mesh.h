#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Geometry built in code: positions in the owner's space, texture coordinates ((0, 0) at the
// texture's bottom-left, (1, 1) at its top-right), vertex colours and triangles in sub-meshes.
// Renderers hold meshes through shared pointers, and copies of an object share them: replace a
// shared mesh by a copy before changing it for one object only.
class Mesh {
 public:
  // Far more than any mesh of this game; keeps a bad index from allocating without bound.
  static constexpr int MAX_SUB_MESHES = 64;

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;    // a vertex without one uses (0, 0)
  std::vector<Color> colors;  // a vertex without one is white
  // Bone of each vertex for SkinnedMeshRenderer, an index into its bones; a vertex without one,
  // or with an index that names no live bone, follows the renderer's own object.
  std::vector<int> boneIndices;
  // Per bone: from the mesh's space into the bone's space at rest. A bone without one takes the
  // vertex as given in its own space.
  std::vector<Matrix4x4> bindPoses;

  int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
  // Drops or adds (empty) sub-meshes at the end.
  void SetSubMeshCount(int count);
  // Three vertex indices per triangle; a sub-mesh past the count adds sub-meshes up to it.
  void SetTriangles(std::vector<int> triangles, int subMesh = 0);
  // Empty for a sub-mesh that does not exist.
  const std::vector<int>& GetTriangles(int subMesh) const;
  // The triangles of every sub-mesh, in order.
  std::vector<int> triangles() const;
  // Whether any triangle names a vertex that does not exist (such triangles are not drawn).
  bool HasBadTriangles() const;
  void Clear();

 private:
  std::vector<std::vector<int>> _subMeshes{1};
};

}  // namespace engine
