#pragma once

#include <memory>

#include "content/DESK_OBJECT.h"

namespace engine {
class Texture;
}

namespace rootmire {

// The icons of the desk objects, which the briefing shows beside its lecture and the map's flag
// carries: each shows what its name says with the battle's own figures (the walker, the boss, the
// plant, the pickup, the cage with its captive, the bed with its health), framed to fill its
// square on a clear ground. Painted when first loaded by its resource path, and kept in the art
// cache.
class DeskIcons {
 public:
  static constexpr int PIXELS = 192;

  // The painters of every "novelty_on_map/icons/" picture.
  static void Register();
  // The icon of a desk object; null outside 0..51.
  static std::shared_ptr<engine::Texture> Paint(DESK_OBJECT desk);
};

}  // namespace rootmire
