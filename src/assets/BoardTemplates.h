#pragma once

#include <memory>

#include "battle/TemplateRegistry.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace rootmire {

class PathClass;

// The board's templates for the battle scene: the shelf (a mesh holder showing the shelf atlas)
// and a decoration per name of BoardArt::DECORATION_NAMES on the board object; the bed with its
// restore indicator and the two bed effects in the template registry. Templates are inactive
// prototypes hung under a holder; the board switches its copies on.
class BoardTemplates {
 public:
  // Sets board.shelfTemplate and board.shelfStuff. Answers the shelves' shared material, showing
  // the first location's atlas: the level controller changes its texture per location
  // (BoardArt::ShelfAtlases()).
  static std::shared_ptr<engine::Material> FillBoard(PathClass& board, engine::Transform* holder);
  // Sets the bed template and the effects of a bed restored and a bed hit.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
