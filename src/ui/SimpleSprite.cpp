/*
 * Gives the base widget its settings check and its quad: ApplySettings takes changed settings into
 * the copies, and BuildMesh reads only those copies.
 */
#include "ui/SimpleSprite.h"

#include <array>

namespace rootmire {

namespace {

constexpr float OFFSET_EPSILON = 1e-10f;  // squared distance under which two offsets are one
constexpr std::array TRIANGLES = {2, 0, 1, 1, 3, 2};

}  // namespace

bool SimpleSprite::ApplySettings() {
  bool changed = false;
  if (!(textureRect == _textureRect)) {
    _textureRect = textureRect;
    changed = true;
  }
  // The copy stays put while a shift is too small, so slow drifts add up until they pass the
  // limit.
  if ((offset - _offset).SqrMagnitude() >= OFFSET_EPSILON) {
    _offset = offset;
    changed = true;
  }
  return changed;
}

void SimpleSprite::CreateMesh(engine::Mesh& mesh) {
  _vertices.assign(VERTEX_COUNT, engine::Vector3{});
  _triangles = TRIANGLES;
  mesh.SetTriangles({_triangles.begin(), _triangles.end()});
}

void SimpleSprite::BuildMesh(engine::Mesh& mesh) {
  const auto [x, y, w, h] = _textureRect;
  const auto [ox, oy] = _offset;
  // The order is top left, top right, bottom left, bottom right; TRIANGLES and _uv depend on it.
  _vertices = {{ox - w / 2, oy + h / 2, 0},
               {ox + w / 2, oy + h / 2, 0},
               {ox - w / 2, oy - h / 2, 0},
               {ox + w / 2, oy - h / 2, 0}};
  _uv = {{x, y + h}, {x + w, y + h}, {x, y}, {x + w, y}};
  mesh.vertices = _vertices;
  mesh.uv = _uv;
}

}  // namespace rootmire
