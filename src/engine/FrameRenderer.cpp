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
  float z;
  std::uint64_t id;
  Renderer* renderer;
};

}  // namespace

std::vector<Renderer*> FrameRenderer::SortedRenderers() {
  std::vector<SortEntry> entries;
  for (Renderer* renderer : Renderer::all()) {
    if (renderer->enabled && renderer->gameObject() && renderer->gameObject()->activeInHierarchy())
      entries.push_back({renderer->transform()->position().z, renderer->GetInstanceID(), renderer});
  }
  std::sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.z != b.z) return a.z > b.z;
    return a.id < b.id;
  });
  std::vector<Renderer*> sorted;
  sorted.reserve(entries.size());
  for (const SortEntry& entry : entries) sorted.push_back(entry.renderer);
  return sorted;
}

void FrameRenderer::DrawFrame(DrawList& list) {
  list.Reset();
  const std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.empty()) list.Clear(Color::black());
  const std::vector<Renderer*> renderers = SortedRenderers();
  for (const Camera* camera : cameras) {
    if (camera->clearFlags == CAMERA_CLEAR::SOLID_COLOR) list.Clear(camera->backgroundColor);
    RenderContext context(list, camera->GetView());
    for (Renderer* renderer : renderers) {
      const float depth = context.view().Depth(renderer->transform()->position());
      if (depth >= camera->nearClipPlane && depth <= camera->farClipPlane) renderer->Render(context);
    }
  }
  list.MarkOverlayPosition();
  RenderContext screen(list, View::Screen(Screen::height));
  onDrawScreen(screen);
}

}  // namespace engine
