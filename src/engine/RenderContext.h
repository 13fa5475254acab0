#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Material;
class Mesh;
class Renderer;
class Texture;

// How one pass of drawing sees the world: a camera's view, or the screen itself.
struct View {
  Matrix4x4 worldToView;  // into the viewer's space: x right, y up, z the distance ahead
  bool orthographic = true;
  float pixelsPerUnit = 1;         // orthographic: pixels per world unit
  float focalPixels = 1;           // perspective: pixels per unit at distance 1
  float centerX = 0, centerY = 0;  // the pixel on the view axis (pixels from the top-left)
  float nearClip = 0.3f;
  float farClip = 1000;

  // Pixels from the top-left; false for a point too near (or behind) a perspective viewer.
  bool Project(Vector3 world, Vector2& pixel) const {
    const Vector3 local = worldToView.MultiplyPoint(world);
    if (orthographic) {
      pixel = {centerX + local.x * pixelsPerUnit, centerY - local.y * pixelsPerUnit};
      return true;
    }
    if (local.z < nearClip) return false;
    pixel = {centerX + local.x / local.z * focalPixels, centerY - local.y / local.z * focalPixels};
    return true;
  }
  // Distance ahead of the viewer.
  float Depth(Vector3 world) const { return worldToView.MultiplyPoint(world).z; }
  // Screen pixels with the origin at the bottom-left, y up: how quads in screen space and
  // touches are given.
  static View Screen(int height);
};

// What a renderer draws into: the frame's draw list seen through one view. Colours are multiplied
// by the material's tint and texture coordinates go through its offset and scale.
class RenderContext {
 public:
  RenderContext(DrawList& list, const View& view) : _list(list), _view(view) {}

  const View& view() const { return _view; }

  // Starts triangles drawn with a material (null: untextured, alpha-blended). A texture given
  // here replaces the material's (the glyph atlas of a text), and the material's texture offset
  // and scale, which belong to its own texture, are then not applied.
  void Begin(const Material* material, std::shared_ptr<Texture> texture = nullptr);
  // A vertex of the current run; -1 when it cannot be seen, which drops its triangles.
  int AddVertex(Vector3 world, Vector2 uv, const Color& color);
  void AddTriangle(int a, int b, int c) { _list.AddTriangle(a, b, c); }

  // Every sub-mesh of a mesh with the renderer's material for it; world holds the world
  // position of each vertex.
  void DrawMesh(const Mesh& mesh, const std::vector<Vector3>& world, const Renderer& renderer);

 private:
  // A vertex at a pixel, its colour tinted and its texture coordinates mapped.
  DrawVertex MakeVertex(Vector2 pixel, Vector2 uv, const Color& color);

  DrawList& _list;
  View _view;
  Color _tint;
  Vector2 _uvOffset;
  Vector2 _uvScale{1, 1};
  // The last vertex's colour before the tint, and what it packed to, while _lastColorKnown:
  // neighbouring vertices mostly share one.
  Color _lastColor;
  std::uint32_t _lastPacked = 0;
  bool _lastColorKnown = false;
  std::vector<int> _remap;  // mesh vertex -> vertex of the current run, per sub-mesh
};

}  // namespace engine
