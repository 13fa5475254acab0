#include "engine/RenderContext.h"

#include <algorithm>
#include <utility>

#include "engine/Mesh.h"
#include "engine/Render.h"

namespace engine {

bool View::Project(Vector3 world, Vector2& pixel) const {
  const Vector3 local = worldToView.MultiplyPoint(world);
  if (orthographic) {
    pixel = {centerX + local.x * pixelsPerUnit, centerY - local.y * pixelsPerUnit};
    return true;
  }
  if (local.z < nearClip) return false;
  pixel = {centerX + local.x / local.z * focalPixels, centerY - local.y / local.z * focalPixels};
  return true;
}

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

int RenderContext::AddVertex(Vector3 world, Vector2 uv, const Color& color) {
  Vector2 pixel;
  if (!_view.Project(world, pixel)) return -1;
  if (!_lastColorKnown || !(color == _lastColor)) {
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
  return _list.AddVertex(vertex);
}

void RenderContext::DrawMesh(const Mesh& mesh, const std::vector<Vector3>& world, const Renderer& renderer) {
  const std::size_t count = std::min(world.size(), mesh.vertices.size());
  for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
    const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
    if (triangles.empty()) continue;
    Begin(renderer.GetSubMeshMaterial(subMesh));
    // Only the vertices a sub-mesh uses are added, each once.
    _remap.assign(count, -2);
    auto vertexOf = [&](int index) {
      if (index < 0 || static_cast<std::size_t>(index) >= count) return -1;
      int& slot = _remap[static_cast<std::size_t>(index)];
      if (slot == -2) {
        const auto i = static_cast<std::size_t>(index);
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
        const Color color = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        slot = AddVertex(world[i], uv, color);
      }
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
