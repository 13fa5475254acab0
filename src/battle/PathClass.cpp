#include "battle/PathClass.h"

#include <algorithm>
#include <array>

#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float CENTER_COLUMN = 5.5f;
constexpr float CENTER_ROW = 3.5f;
constexpr const char* CONTAINER_NAME = "Shelfs";

// Board depths: lower rows draw in front of higher ones.
constexpr float SHELF_DEPTH = 0.9f;
constexpr float DEPTH_PER_ROW = 0.001f;
// A shelf object spans 0.8 cell heights, from 0.615 cells below its row's bottom edge.
constexpr float SHELF_DROP = 0.615f;
constexpr float SHELF_HEIGHT = 0.8f;
// The end caps stick out by a fifth of a half-cell quad.
constexpr float CAP_OVERHANG = 0.2f;
constexpr int QUADS_PER_CELL = 2;
// No shelf is wider than the board with its entry and spawn columns.
constexpr int MAX_SHELF_MESH_WIDTH = CONST::BOARD_COLUMNS + 2;
constexpr int VERTICES_PER_QUAD = 4;

// A tile of the shelf atlas: two rows, u to the right and v upward.
struct Tile {
  float u0, u1, v0, v1;
};
constexpr Tile LEFT_CAP{.u0 = 0, .u1 = 0.375f, .v0 = 0.5f, .v1 = 1};
constexpr Tile RIGHT_CAP{.u0 = 0.625f, .u1 = 1, .v0 = 0, .v1 = 0.5f};
constexpr std::array<Tile, 4> MIDDLE_PIECES{{
    {.u0 = 0.375f, .u1 = 0.6875f, .v0 = 0.5f, .v1 = 1},
    {.u0 = 0.6875f, .u1 = 1, .v0 = 0.5f, .v1 = 1},
    {.u0 = 0, .u1 = 0.3125f, .v0 = 0, .v1 = 0.5f},
    {.u0 = 0.3125f, .u1 = 0.625f, .v0 = 0, .v1 = 0.5f},
}};

// Half the draws show a piece as drawn, half mirrored.
bool Unmirrored() {
  return engine::Random::value() > 0.5f;
}

// The quad's vertices run (x0, 0), (x0, 1), (x1, 1), (x1, 0); mirrored swaps the tile's u ends.
void AddQuad(engine::Mesh& mesh, std::vector<int>& triangles, float x0, float x1, const Tile& tile,
             bool mirrored) {
  const int first = static_cast<int>(mesh.vertices.size());
  const float left = mirrored ? tile.u1 : tile.u0;
  const float right = mirrored ? tile.u0 : tile.u1;
  mesh.vertices.insert(mesh.vertices.end(), {Vector3(x0, 0), Vector3(x0, 1), Vector3(x1, 1), Vector3(x1, 0)});
  mesh.uv.insert(mesh.uv.end(), {Vector2(left, tile.v0), Vector2(left, tile.v1), Vector2(right, tile.v1),
                                 Vector2(right, tile.v0)});
  triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

// A template copy under parent, switched on: templates are inactive prototypes.
engine::GameObject* CopyUnder(const engine::GameObject& original, engine::Transform* parent) {
  engine::GameObject* copy = engine::Instantiate(&original, parent);
  if (copy) copy->SetActive(true);
  return copy;
}

}  // namespace

float PathClass::XToCellCenterX(float col) {
  return (col - CENTER_COLUMN) * CONST::CELL_SIZE.x;
}

float PathClass::YToCellCenterY(float row) {
  return (CENTER_ROW - row) * CONST::CELL_SIZE.y;
}

Vector3 PathClass::XYToCellCenter(float col, float row) {
  return {XToCellCenterX(col), YToCellCenterY(row), 0};
}

Vector3 PathClass::XYToCellBottom(float col, float row) {
  return {XToCellCenterX(col), YToCellBottomY(row), 0};
}

Vector3 PathClass::NodeToCellCenter(const Node& node) {
  return XYToCellCenter(static_cast<float>(node.x), static_cast<float>(node.y));
}

Vector3 PathClass::NodeToCellBottom(const Node& node) {
  return XYToCellBottom(static_cast<float>(node.x), static_cast<float>(node.y));
}

float PathClass::CellCenterXToX(float x) {
  return x / CONST::CELL_SIZE.x + CENTER_COLUMN;
}

float PathClass::CellCenterYToY(float y) {
  return CENTER_ROW - y / CONST::CELL_SIZE.y;
}

Vector3 PathClass::CalculatePositionLine(Vector3 startPosition, Vector3 startVelocity, float time) {
  return startPosition + startVelocity * time;
}

Vector3 PathClass::CalculatePositionParabola(Vector3 startPosition, Vector3 startVelocity, float time) {
  return startPosition + (startVelocity + 0.5f * CONST::GRAVITY * time) * time;
}

void PathClass::Awake() {
  _this = this;
}

void PathClass::OnDestroy() {
  if (_this == this) _this = nullptr;
}

bool PathClass::Generate() {
  if (!_this) return false;
  Clear();
  engine::GameObject* container = engine::GameObject::Create(CONTAINER_NAME, _this->transform());
  _container = container;
  Shelf::Clear();
  Node::Clear();
  for (const ShelfPosition& position : GameLogic::shelfPositions())
    AddAndSetupShelf(position.x, position.y, position.width);
  _this->PlaceDecorations();
  Node::Analyze();
  return true;
}

void PathClass::Clear() {
  if (_this && _container) engine::Destroy(_container.get());
}

engine::GameObject* PathClass::AddAndSetupShelf(int x, int y, int width) {
  Shelf::Add(Shelf::Create(x, y, width, true));
  if (!_this || !_container || !_this->shelfTemplate) return nullptr;
  engine::GameObject* copy = CopyUnder(*_this->shelfTemplate, _container->transform());
  const float row = static_cast<float>(y);
  const float centerColumn = static_cast<float>(x) + static_cast<float>(width) * 0.5f - 0.5f;
  copy->transform()->SetPosition(
      XYToCellBottom(centerColumn, row) +
      Vector3(0, -SHELF_DROP * CONST::CELL_SIZE.y, SHELF_DEPTH - DEPTH_PER_ROW * row));
  copy->transform()->SetLocalScale(
      {static_cast<float>(width) * CONST::CELL_SIZE.x, SHELF_HEIGHT * CONST::CELL_SIZE.y, 1});
  if (auto* renderer = copy->GetComponentInChildren<engine::MeshRenderer>(true))
    renderer->sharedMesh = BuildShelfMesh(width);
  return copy;
}

std::shared_ptr<engine::Mesh> PathClass::BuildShelfMesh(int width) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Shelf";
  if (width <= 0) return mesh;
  const int quads = QUADS_PER_CELL * std::min(width, MAX_SHELF_MESH_WIDTH);
  const float h = 1.0f / static_cast<float>(quads);
  std::vector<int> triangles;
  mesh->vertices.reserve(static_cast<std::size_t>(quads * VERTICES_PER_QUAD));
  for (int i = 0; i < quads; ++i) {
    float x0 = static_cast<float>(i) * h - 0.5f;
    float x1 = static_cast<float>(i + 1) * h - 0.5f;
    if (i == 0) x0 -= CAP_OVERHANG * h;
    if (i == quads - 1) x1 += CAP_OVERHANG * h;
    if (i == 0) {
      // A left cap, or the right cap turned round.
      const bool asDrawn = Unmirrored();
      AddQuad(*mesh, triangles, x0, x1, asDrawn ? LEFT_CAP : RIGHT_CAP, !asDrawn);
    } else if (i == quads - 1) {
      const bool asDrawn = Unmirrored();
      AddQuad(*mesh, triangles, x0, x1, asDrawn ? RIGHT_CAP : LEFT_CAP, !asDrawn);
    } else {
      const int piece = static_cast<int>(engine::Random::value() * static_cast<float>(MIDDLE_PIECES.size()));
      AddQuad(*mesh, triangles, x0, x1, MIDDLE_PIECES[static_cast<std::size_t>(piece)], !Unmirrored());
    }
  }
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

// Each record places every template of its name (none for an unknown name), at the bottom of
// its cell, sized by the cell and the record's scale, turned round when flipped.
void PathClass::PlaceDecorations() const {
  const float cellScale = CONST::CELL_RADIUS * CONST::LEVEL_STUFF_SCALE;
  for (const ShelfStuff& stuff : GameLogic::shelfStuffs()) {
    const float size = cellScale * stuff.scale;
    const Vector3 factor{size * (stuff.flip ? -1.0f : 1.0f), size, 1};
    const Vector3 position =
        XYToCellBottom(stuff.x, stuff.y) + Vector3(0, 0, SHELF_DEPTH - DEPTH_PER_ROW * (stuff.y + 0.5f));
    for (const engine::Ref<engine::GameObject>& decoration : shelfStuff) {
      if (!decoration || decoration->name != stuff.name) continue;
      engine::GameObject* copy = CopyUnder(*decoration, _container->transform());
      copy->transform()->SetPosition(position);
      copy->transform()->SetLocalScale(Vector3::Scale(decoration->transform()->localScale(), factor));
    }
  }
}

}  // namespace rootmire
