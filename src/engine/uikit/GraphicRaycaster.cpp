/*
 * Finds which graphics of a canvas lie under a pointer and appends them to a shared result list,
 * topmost first. Candidates come from the root canvas, pass a series of tests ending with the
 * graphic's own, and are sorted by depth before they are added.
 */
#include "engine/uikit/GraphicRaycaster.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/Graphic.h"
#include "engine/uikit/RectMask2D.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

namespace {

// Edges included, as for the graphics' own rectangles.
bool Inside(const Rect& r, Vector2 p) {
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace

const Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* canvas = gameObject()->GetComponent<Canvas>();
  // An overlay canvas answers null even when a camera is set on it.
  if (!canvas || canvas->renderMode == RENDER_MODE::SCREEN_SPACE_OVERLAY) return nullptr;
  return canvas->worldCamera.get();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* canvas = gameObject()->GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled() || canvas->renderMode == RENDER_MODE::WORLD_SPACE) return;
  const Canvas* root = canvas->rootCanvas();
  std::vector<RaycastResult> hits;
  // The list belongs to the root canvas, so it can hold graphics outside this object's hierarchy;
  // the IsChildOf test drops those. A depth below 0 means the canvas has not yet placed the
  // graphic in its drawing order.
  for (const Ref<Graphic>& entry : root->graphics()) {
    Graphic* graphic = entry.get();
    if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled() || graphic->depth() < 0)
      continue;
    if (!graphic->transform()->IsChildOf(transform())) continue;
    const RectTransform* rect = graphic->rectTransform();
    if (!rect || !rect->ContainsScreenPoint(eventData.position)) continue;
    // A part cut away by a mask is not drawn, so it must not catch the pointer either.
    if (const std::optional<RectMask2D::Clipping> clip = RectMask2D::ClippingFor(*graphic);
        clip && !Inside(clip->rect, eventData.position))
      continue;
    if (!graphic->Raycast(eventData.position, eventCamera())) continue;
    RaycastResult hit;
    hit.gameObject = graphic->gameObject();
    hit.module = this;
    hit.depth = graphic->depth();
    hit.sortingOrder = root->sortingOrder;
    hit.screenPosition = eventData.position;
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  for (RaycastResult& hit : hits) {
    // Results may already hold other hits, so the index counts from the whole list: after two
    // earlier hits, the first one here gets 2.
    hit.index = static_cast<int>(results.size());
    results.push_back(hit);
  }
}

}  // namespace engine::ui
