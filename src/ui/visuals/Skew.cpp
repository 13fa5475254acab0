#include "ui/visuals/Skew.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace rootmire {

namespace {

constexpr float REST_X = 0.5f;
constexpr std::size_t SWAYING_VERTICES = 3;  // vertices 1 and 2 sway

}  // namespace

void Skew::Start() {
  // Copies of one template share their mesh: the sway goes into a mesh of this object's own, or
  // the copies would sway each other.
  auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
  if (renderer && renderer->sharedMesh) {
    _mesh = std::make_shared<engine::Mesh>(*renderer->sharedMesh);
    renderer->sharedMesh = _mesh;
    _vertices = _mesh->vertices;
  }
  _phase = engine::Random::value() * 2 * engine::Mathf::PI;
}

void Skew::Update() {
  if (!_mesh || _vertices.size() < SWAYING_VERTICES) return;
  const float a = std::sin(engine::Time::fixedTime * engine::Mathf::PI / period + _phase);
  _vertices[1].x = amplitude * a + REST_X;
  _vertices[2].x = amplitude * a - REST_X;
  _mesh->vertices = _vertices;
}

}  // namespace rootmire
