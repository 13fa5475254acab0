/*
 * Recolours a finished mesh by height in two passes: the first finds the lowest and highest y of
 * the triangle stream, the second rewrites each vertex with a mix of the two colours. The range
 * comes from the vertices, not the rectangle, so the full gradient spans what is drawn.
 */
#include "ui/widgets/Gradient.h"

#include <algorithm>
#include <vector>

namespace rootmire {

namespace {

constexpr float CHANNEL_MAX = 255;

std::uint8_t MixChannel(std::uint8_t bottom, std::uint8_t top, float t) {
  return static_cast<std::uint8_t>(static_cast<float>(bottom) + static_cast<float>(top - bottom) * t);
}

engine::Color ToColor(Gradient::Color32 c) {
  return {c.r / CHANNEL_MAX, c.g / CHANNEL_MAX, c.b / CHANNEL_MAX, c.a / CHANNEL_MAX};
}

}  // namespace

Gradient::Color32 Gradient::Mix(Color32 bottom, Color32 top, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {MixChannel(bottom.r, top.r, t), MixChannel(bottom.g, top.g, t), MixChannel(bottom.b, top.b, t),
          MixChannel(bottom.a, top.a, t)};
}

void Gradient::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
  std::vector<engine::ui::UIVertex> stream;
  vh.GetUIVertexStream(stream);
  if (stream.empty()) return;
  float lowest = stream.front().position.y;
  float highest = lowest;
  for (const engine::ui::UIVertex& vertex : stream) {
    if (vertex.position.y > highest) {
      highest = vertex.position.y;
    } else if (vertex.position.y < lowest) {
      lowest = vertex.position.y;
    }
  }
  // A flat graphic has no height: every vertex takes the bottom colour instead of a NaN one.
  const float height = highest - lowest;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    engine::ui::UIVertex vertex;
    vh.PopulateUIVertex(vertex, i);
    // With y running from -10 to 30, a vertex at 0 gets t = 10 / 40 = 0.25.
    const float t = height > 0 ? (vertex.position.y - lowest) / height : 0;
    vertex.color = ToColor(Mix(bottomColor, topColor, t));
    vh.SetUIVertex(vertex, i);
  }
}

}  // namespace rootmire
