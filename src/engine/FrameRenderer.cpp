#include "engine/FrameRenderer.h"

#include <algorithm>
#include <cstdint>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/RenderContext.h"

namespace engine {

namespace {

struct SortEntry {
  Vector3 position;
  std::uint64_t id;
  Renderer* renderer;
};

// Enabled renderers of active objects, larger world z first, equal z in creation order, with the
// world positions they were sorted by: no renderer moves another while the frame is drawn. The
// lists are made again each frame in the same storage.
const std::vector<SortEntry>& SortedRenderers() {
  static std::vector<Renderer*> enabled;
  static std::vector<SortEntry> entries;
  // The renderers, their objects and transforms lie scattered in memory: each pass reads one of
  // them for every renderer, so that the waits for them overlap instead of following each other.
  enabled.clear();
  for (Renderer* renderer : Renderer::all()) {
    if (renderer->enabled && renderer->gameObject()) enabled.push_back(renderer);
  }
  entries.clear();
  for (Renderer* renderer : enabled) {
    if (renderer->gameObject()->activeInHierarchy())
      entries.push_back({{}, renderer->GetInstanceID(), renderer});
  }
  for (SortEntry& entry : entries) entry.position = entry.renderer->transform()->position();
  std::sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.position.z != b.position.z) return a.position.z > b.position.z;
    return a.id < b.id;
  });
  return entries;
}

}  // namespace

void FrameRenderer::DrawFrame(DrawList& list) {
  list.Reset();
  const std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.empty()) list.Clear(Color::black());
  const std::vector<SortEntry>& renderers = SortedRenderers();
  for (const Camera* camera : cameras) {
    if (camera->clearFlags == CAMERA_CLEAR::SOLID_COLOR) list.Clear(camera->backgroundColor);
    RenderContext context(list, camera->GetView());
    for (const SortEntry& entry : renderers) {
      const float depth = context.view().Depth(entry.position);
      if (depth >= camera->nearClipPlane && depth <= camera->farClipPlane) entry.renderer->Render(context);
    }
  }
  list.MarkOverlayPosition();
  RenderContext screen(list, View::Screen(Screen::height));
  onDrawScreen(screen);
}

}  // namespace engine
