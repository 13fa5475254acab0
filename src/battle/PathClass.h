#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace rootmire {

class Node;

// The battle scene's board object. Its statics convert between grid cells (columns 0..11 to the
// right, rows 0..7 downward, fractions allowed) and world positions, and compute the flight paths
// of projectiles; Generate builds the level's shelves, decorations and move graph.
class PathClass : public engine::Behaviour {
 public:
  // Copied per shelf; carries a MeshRenderer that receives the built mesh and shows the shelf atlas.
  engine::Ref<engine::GameObject> shelfTemplate;
  // Decoration templates, found by their object's name.
  std::vector<engine::Ref<engine::GameObject>> shelfStuff;

  // No step of the board reads it.
  static constexpr float D_Y = 40.0f;

  static float XToCellCenterX(float col);
  static float YToCellCenterY(float row);
  static float XToCellLeftX(float col) { return XToCellCenterX(col - 0.5f); }
  static float XToCellRightX(float col) { return XToCellCenterX(col + 0.5f); }
  static float YToCellTopY(float row) { return YToCellCenterY(row - 0.5f); }
  static float YToCellBottomY(float row) { return YToCellCenterY(row + 0.5f); }
  static engine::Vector3 XYToCellCenter(float col, float row);
  // The middle of the cell's bottom edge, where a standing figure's feet are.
  static engine::Vector3 XYToCellBottom(float col, float row);
  static engine::Vector3 NodeToCellCenter(const Node& node);
  static engine::Vector3 NodeToCellBottom(const Node& node);
  // The inverses of XToCellCenterX and YToCellCenterY.
  static float CellCenterXToX(float x);
  static float CellCenterYToY(float y);

  static engine::Vector3 CalculatePositionLine(engine::Vector3 startPosition, engine::Vector3 startVelocity,
                                               float time);
  // Under CONST::GRAVITY.
  static engine::Vector3 CalculatePositionParabola(engine::Vector3 startPosition,
                                                   engine::Vector3 startVelocity, float time);

  // Builds the board of the level in play: false, with nothing built, without a board object.
  static bool Generate();
  // Destroys the current board's shelf and decoration objects.
  static void Clear();
  // Adds a shelf with its nodes to the level and creates its object; null without a board object.
  static engine::GameObject* AddAndSetupShelf(int x, int y, int width);

  // The mesh of a shelf of width cells, in the shelf object's own space (x -0.5..0.5 plus the
  // end caps, y 0..1), with atlas pieces drawn from engine::Random left to right. A width beyond
  // the board's 14 columns (with the entry and spawn columns) gets the pieces of 14.
  static std::shared_ptr<engine::Mesh> BuildShelfMesh(int width);

  // The live board object and the container of the current board; null outside a battle.
  static PathClass* instance() { return _this; }
  static engine::GameObject* container() { return _container.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlaceDecorations() const;

  static inline PathClass* _this = nullptr;
  static inline engine::Ref<engine::GameObject> _container;
  static inline const bool _reset = engine::OnReset([] {
    _this = nullptr;
    _container = nullptr;
  });
};

}  // namespace rootmire
