#include "plants/ammo/Fire.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int SUPER_LEVEL = 2;
constexpr int UPGRADED_LEVEL = 1;
constexpr float CELL = 0.25f;  // the flame atlas: 4 x 4 cells of a quarter

// The lower-left corner of each frame's atlas cell: frames 1 to 11 in reading order from the
// top-left cell, frame 0 the empty twelfth cell.
// clang-format off
constexpr Vector2 FRAME_CELLS[Fire::FRAME_COUNT] = {
    {0.75f, 0.25f}, {0, 0.75f}, {0.25f, 0.75f}, {0.5f, 0.75f}, {0.75f, 0.75f}, {0, 0.5f},
    {0.25f, 0.5f},  {0.5f, 0.5f}, {0.75f, 0.5f}, {0, 0.25f},   {0.25f, 0.25f}, {0.5f, 0.25f},
};
// clang-format on

int PepperLevel() {
  return Upgrade::GetValue(UPGRADE_ENTITY::PEPPER);
}

}  // namespace

// Each frame's cell corners in the order its quad's vertices take them.
std::array<Vector2, Fire::UV_COUNT> Fire::FrameUvs() {
  std::array<Vector2, UV_COUNT> uvs{};
  for (int frame = 0; frame < FRAME_COUNT; ++frame) {
    const Vector2 cell = FRAME_CELLS[frame];
    const Vector2 corners[CORNERS] = {cell, cell + Vector2{0, CELL}, cell + Vector2{CELL, CELL},
                                      cell + Vector2{CELL, 0}};
    for (int i = 0; i < CORNERS; ++i) uvs[static_cast<std::size_t>(CORNERS * frame + i)] = corners[i];
  }
  return uvs;
}

void Fire::Start() {
  _isSuper = PepperLevel() >= SUPER_LEVEL;
  Init();
}

void Fire::Init() {
  const int rows = _isSuper ? 4 : 2;
  const int quads = rows * _count + 1;
  _vertices.assign(static_cast<std::size_t>(CORNERS * quads), Vector3{});
  _uv.assign(static_cast<std::size_t>(CORNERS * quads), Vector2{});
  // The centre quad is listed last, so it is drawn over the rings.
  std::vector<int> triangles;
  triangles.reserve(static_cast<std::size_t>(6 * quads));
  for (int q = quads - 1; q >= 0; --q) {
    const int v = CORNERS * q;
    triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
  }
  _mesh = std::make_shared<engine::Mesh>();
  _mesh->name = "fire";
  Assign();
  _mesh->SetTriangles(std::move(triangles));
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->sharedMesh = _mesh;
  _ids.resize(static_cast<std::size_t>(_count + 1));
  for (int i = 0; i <= _count; ++i) _ids[static_cast<std::size_t>(i)] = -i;  // ring i lights i ticks late
}

void Fire::Assign() {
  _mesh->vertices = _vertices;
  _mesh->uv = _uv;
}

void Fire::Update() {
  if (GameLogic::isPause()) return;
  _time -= engine::Time::deltaTime;
  if (_time > 0) return;
  // At most one tick per frame: a fire behind its schedule catches up by one tick a frame.
  _time += _timeStep;
  Tick();
}

void Fire::Tick() {
  ++_tick;
  int litRing = 0;
  for (int i = 0; i <= _count; ++i) {
    if (++_ids[static_cast<std::size_t>(i)] >= 1) litRing = i;
  }
  int& outer = _ids[static_cast<std::size_t>(_count)];
  if (!_back && outer >= HOLD_FRAME) {
    _back = true;
    for (int i = 0; i <= _count; ++i) _ids[static_cast<std::size_t>(i)] = HOLD_FRAME - i;
  }
  if (_back && outer >= FRAME_COUNT) engine::Destroy(gameObject());
  PlaceQuads();
  // The turning tick deals nothing.
  if (!_back) Burn(litRing);
  Assign();
}

int Fire::RingFrame(int ring) const {
  if (ring < 0 || ring > _count) return 0;
  const int id = _ids[static_cast<std::size_t>(ring)];
  const int frame = _back ? std::max(id, HOLD_FRAME) : std::min(id, HOLD_FRAME);
  return frame >= 0 && frame < FRAME_COUNT ? frame : 0;
}

void Fire::PlaceQuads() {
  for (int j = 2 * _count; j >= 0; --j) {
    const int ring = (j + 1) / 2;
    const float side = j % 2 == 1 ? 1.0f : -1.0f;  // right of the centre, or left
    const float along = side * static_cast<float>(ring) * _step;
    // The flames flicker by spinning: a new turn for every quad on every tick.
    const float angle = 2 * engine::Mathf::PI * engine::Random::value();
    const float k = static_cast<float>(ring) / static_cast<float>(_count);
    const float size = j == 0 ? _sizeBig : k * _sizeMin + (1 - k) * _sizeMax;
    const int frame = RingFrame(ring);
    SetQuad(j, {along, 0, 0}, size, angle, frame);
    if (_isSuper && j >= 1) SetQuad(j + 2 * _count, {0, along, 0}, size, angle, frame);
  }
}

void Fire::SetQuad(int quad, Vector3 centre, float size, float angle, int frame) {
  const float c = std::cos(angle), d = std::sin(angle);
  const Vector3 corners[CORNERS] = {
      {-c - d, d - c, 0}, {d - c, c + d, 0}, {c + d, c - d, 0}, {c - d, -d - c, 0}};
  const float r = CONST::CELL_RADIUS;
  for (int i = 0; i < CORNERS; ++i) {
    const auto at = static_cast<std::size_t>(CORNERS * quad + i);
    _vertices[at] = (centre + corners[i] * (0.5f * size)) * r;
    _uv[at] = _uvs[static_cast<std::size_t>(CORNERS * frame + i)];
  }
}

// One share of the whole damage per tick of growth to each enemy in the horizontal strip, or in
// the vertical one of a super fire; an enemy in both takes one share.
void Fire::Burn(int litRing) {
  const float r = CONST::CELL_RADIUS;
  const Vector3 p = transform()->position();
  const float half = (_sizeMin / 2 + static_cast<float>(litRing) * _step) * r;
  const float thick = _sizeMax / 2 * r;
  _collider[0] = Gemtrix::Box({p.x - half, p.y - thick}, {p.x + half, p.y + thick});
  _collider[1] = Gemtrix::Box({p.x - thick, p.y - half}, {p.x + thick, p.y + half});
  float total = PepperLevel() >= UPGRADED_LEVEL ? CONST::PEPPER_DAMAGE_2 : CONST::PEPPER_DAMAGE;
  if (Upgrade::IsAddDamage()) total += CONST::PEPPER_ADD_DAMAGE;
  const float share = total / static_cast<float>(2 * _count - 1);
  BaseEnemy::all().ForEach([&](BaseEnemy& enemy) {
    const Gemtrix::Box box = enemy.GetCollider();
    if (Gemtrix::CollisionClass::GetIntersect(box, _collider[0]).isExist() ||
        (_isSuper && Gemtrix::CollisionClass::GetIntersect(box, _collider[1]).isExist()))
      enemy.ApplyDamage(share, true);
  });
}

}  // namespace rootmire
