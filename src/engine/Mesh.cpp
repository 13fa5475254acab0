/*
 * Keeps triangle lists per sub-mesh and guards their shape: a sub-mesh number out of range is
 * refused with a warning, and a list is cut to whole triangles. Vertex indices are not checked on
 * entry; HasBadTriangles compares them with the vertices present when it is called.
 */
#include "engine/Mesh.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace engine {

void Mesh::SetSubMeshCount(int count) {
  if (count < 0 || count > MAX_SUB_MESHES) {
    LogWarning("Mesh::SetSubMeshCount: count out of range in " + name);
    return;
  }
  _subMeshes.resize(static_cast<std::size_t>(count));
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= MAX_SUB_MESHES) {
    LogWarning("Mesh::SetTriangles: sub-mesh out of range in " + name);
    return;
  }
  if (triangles.size() % 3 != 0) {
    LogWarning("Mesh::SetTriangles: index count is not a multiple of three in " + name);
    // Drops the incomplete last triangle: of 7 indices the first 6 stay.
    triangles.resize(triangles.size() - triangles.size() % 3);
  }
  // The range check above ensures that this growth is not refused, so the index below exists.
  if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
  _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // Static, so that the returned reference outlives the call.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return _subMeshes[static_cast<std::size_t>(subMesh)];
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& subMesh : _subMeshes) all.insert(all.end(), subMesh.begin(), subMesh.end());
  return all;
}

bool Mesh::HasBadTriangles() const {
  const auto count = static_cast<int>(vertices.size());
  return std::any_of(_subMeshes.begin(), _subMeshes.end(), [count](const std::vector<int>& subMesh) {
    return std::any_of(subMesh.begin(), subMesh.end(),
                       [count](int index) { return index < 0 || index >= count; });
  });
}

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  boneIndices.clear();
  bindPoses.clear();
  // One empty sub-mesh remains, as in a new mesh; the name is kept.
  _subMeshes.assign(1, {});
}

}  // namespace engine
