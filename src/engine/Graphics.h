#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/Reset.h"

namespace engine {

class DrawList;

enum class QUAD_SPACE { WORLD = 0, SCREEN = 1 };

// Immediate-mode quads, queued during OnPostRender and drawn in the same frame over what the
// cameras drew, in the order queued (and under anything drawn over the whole screen). World
// quads are seen through Camera::main(); screen quads are in pixels from the bottom-left, y up.
// The corners go around the quad, which is drawn as the triangles 0-1-2 and 2-3-0.
class Graphics {
 public:
  // The material gives the texture, tint, texture offset and scale and blend mode (null: white,
  // untextured); color tints the quad further.
  static void DrawQuad(const Material* material, const std::array<Vector3, 4>& corners,
                       const std::array<Vector2, 4>& uv, Color color = Color::white(),
                       QUAD_SPACE space = QUAD_SPACE::WORLD);
  static std::size_t queuedCount() { return _queue.size(); }
  // Adds the queued quads to a frame at its overlay position and empties the queue.
  static void Flush(DrawList& list);
  // Empties the queue of a frame that is not drawn.
  static void Discard() { _queue.clear(); }

 private:
  struct Quad {
    Material material;
    std::array<Vector3, 4> corners;
    std::array<Vector2, 4> uv;
    Color color;
    QUAD_SPACE space;
  };

  static inline std::vector<Quad> _queue;
  static inline const bool _reset = OnReset([] { _queue.clear(); });
};

}  // namespace engine
