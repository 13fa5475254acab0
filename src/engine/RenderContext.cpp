#include "engine/RenderContext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/Mesh.h"
#include "engine/Render.h"

namespace engine {

namespace {

// How many vertices triangles use when they name them first in the order they stand (0, 1, 2,
// ..., as meshes are mostly built), so that adding the vertices in order adds what naming them
// one by one would; -1 otherwise, or when one is not among the first `count`.
int VerticesInOrder(std::span<const int> corners, std::size_t count) {
  int next = 0;
  for (const int index : corners) {
    if (index < 0 || index > next || static_cast<std::size_t>(index) >= count) return -1;
    if (index == next) ++next;
  }
  return next;
}

// Colours compared bit for bit, which is cheaper than as numbers: the same bits pack alike.
bool SameBits(const Color& a, const Color& b) {
  using Bits = std::array<std::uint32_t, 4>;
  return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

}  // namespace

View View::Screen(int height) {
  View view;
  view.centerY = static_cast<float>(height);
  return view;
}

void RenderContext::Begin(const Material* material, std::shared_ptr<Texture> texture) {
  static const Material plain;
  const Material& used = material ? *material : plain;
  _tint = used.color;
  _uvOffset = texture ? Vector2{} : used.mainTextureOffset;
  _uvScale = texture ? Vector2{1, 1} : used.mainTextureScale;
  _lastColorKnown = false;
  if (!texture) texture = used.mainTexture;
  _list.BeginTriangles(std::move(texture), used.blend);
}

inline DrawVertex RenderContext::MakeVertex(Vector2 pixel, Vector2 uv, const Color& color) {
  if (!_lastColorKnown || !SameBits(color, _lastColor)) {
    _lastColor = color;
    _lastPacked = Texture::PackColor(color * _tint);
    _lastColorKnown = true;
  }
  const Vector2 mapped{uv.x * _uvScale.x + _uvOffset.x, uv.y * _uvScale.y + _uvOffset.y};
  DrawVertex vertex;
  vertex.x = pixel.x;
  vertex.y = pixel.y;
  const std::uint32_t rgba = _lastPacked;
  vertex.r = static_cast<std::uint8_t>(rgba);
  vertex.g = static_cast<std::uint8_t>(rgba >> 8);
  vertex.b = static_cast<std::uint8_t>(rgba >> 16);
  vertex.a = static_cast<std::uint8_t>(rgba >> 24);
  // Textures keep row 0 at the top while texture coordinates start at the bottom.
  vertex.u = Mathf::Clamp01(mapped.x);
  vertex.v = 1.0f - Mathf::Clamp01(mapped.y);
  return vertex;
}

int RenderContext::AddVertex(Vector3 world, Vector2 uv, const Color& color) {
  Vector2 pixel;
  if (!_view.Project(world, pixel)) return -1;
  return _list.AddVertex(MakeVertex(pixel, uv, color));
}

void RenderContext::DrawMesh(const Mesh& mesh, const std::vector<Vector3>& world, const Renderer& renderer) {
  const std::size_t count = std::min(world.size(), mesh.vertices.size());
  for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
    const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
    if (triangles.empty()) continue;
    Begin(renderer.GetSubMeshMaterial(subMesh));
    const Vector2 noUv;
    const Color white = Color::white();
    auto uvOf = [&](std::size_t i) -> const Vector2& { return i < mesh.uv.size() ? mesh.uv[i] : noUv; };
    auto colorOf = [&](std::size_t i) -> const Color& {
      return i < mesh.colors.size() ? mesh.colors[i] : white;
    };
    // Only the vertices a sub-mesh uses are added, each once, in the order its triangles first
    // name them. An orthographic view sees every vertex, so vertices named in their own order are
    // added together as they stand and the triangles copied behind them.
    const std::span<const int> corners(triangles.data(), triangles.size() - triangles.size() % 3);
    if (const int used = _view.orthographic ? VerticesInOrder(corners, count) : -1; used >= 0) {
      int first = 0;
      const std::span<DrawVertex> added = _list.AddVertices(static_cast<std::size_t>(used), first);
      const View view = _view;  // a copy the vertices written cannot alias, kept in registers
      for (std::size_t i = 0; i < added.size(); ++i) {
        Vector2 pixel;
        view.Project(world[i], pixel);
        added[i] = MakeVertex(pixel, uvOf(i), colorOf(i));
      }
      _list.AddTriangles(corners, first);
      continue;
    }
    _remap.assign(count, -2);
    auto vertexOf = [&](int index) {
      if (index < 0 || static_cast<std::size_t>(index) >= count) return -1;
      const auto i = static_cast<std::size_t>(index);
      int& slot = _remap[i];
      if (slot == -2) slot = AddVertex(world[i], uvOf(i), colorOf(i));
      return slot;
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      // Named one by one: the vertices are added in the order the triangle lists them.
      const int a = vertexOf(triangles[t]);
      const int b = vertexOf(triangles[t + 1]);
      const int c = vertexOf(triangles[t + 2]);
      AddTriangle(a, b, c);
    }
  }
}

}  // namespace engine
