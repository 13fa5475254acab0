#include "ui/SimpleSprite.h"

namespace rootmire {

namespace {

constexpr float OFFSET_EPSILON = 1e-10f;  // squared distance under which two offsets are one

}  // namespace

bool SimpleSprite::ApplySettings() {
  bool changed = false;
  if (!(textureRect == _textureRect)) {
    _textureRect = textureRect;
    changed = true;
  }
  if ((offset - _offset).SqrMagnitude() >= OFFSET_EPSILON) {
    _offset = offset;
    changed = true;
  }
  return changed;
}

void SimpleSprite::CreateMesh(engine::Mesh& mesh) {
  mesh.SetTriangles({2, 0, 1, 1, 3, 2});
}

void SimpleSprite::BuildMesh(engine::Mesh& mesh) const {
  const auto [x, y, w, h] = _textureRect;
  const auto [ox, oy] = _offset;
  mesh.vertices = {{ox - w / 2, oy + h / 2, 0},
                   {ox + w / 2, oy + h / 2, 0},
                   {ox - w / 2, oy - h / 2, 0},
                   {ox + w / 2, oy - h / 2, 0}};
  mesh.uv = {{x, y + h}, {x + w, y + h}, {x, y}, {x + w, y}};
}

}  // namespace rootmire
