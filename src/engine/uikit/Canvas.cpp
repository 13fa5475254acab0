/*
 * Turns a tree of interface objects into a flat drawing list and draws it. UpdateCanvas on a root
 * fits its rectangle to the screen, runs the pending layout, refreshes the rectangles and then
 * collects the enabled graphics of the whole tree, nested canvases included. This happens in
 * LateUpdate, on a forced update and again in DrawAll, which the first canvas enabled subscribes
 * for all of them. The static live list is where RootCanvases finds its candidates.
 */
#include "engine/uikit/Canvas.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/FrameRenderer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/uikit/Graphic.h"
#include "engine/uikit/LayoutRebuilder.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

Canvas::Canvas() {
  _liveEntry.Join(_live, this);
}

// The live entry, the collected graphics and the scratch list are left out on purpose: the copy
// joins the live list as itself and must not share another canvas's membership.
Canvas::Canvas(const Canvas& other)
    : UIBehaviour(other),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      sortingOrder(other.sortingOrder),
      referencePixelsPerUnit(other.referencePixelsPerUnit),
      _scaleFactor(other._scaleFactor) {
  _liveEntry.Join(_live, this);
}

void Canvas::SetScaleFactor(float value) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(value > 0)) {
    LogWarning("Canvas scale factor must be positive; kept " + std::to_string(_scaleFactor));
    return;
  }
  if (value == _scaleFactor) return;
  _scaleFactor = value;
  // Texts make their glyphs at their size on the screen.
  for (Graphic* graphic : gameObject()->GetComponentsInChildren<Graphic>(true)) graphic->SetVerticesDirty();
}

bool Canvas::isRootCanvas() const {
  for (Transform* at = transform()->parent(); at; at = at->parent()) {
    if (at->gameObject()->GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* at = transform()->parent(); at; at = at->parent()) {
    // No stop at the first match: the last canvas found on the way up is the outermost.
    if (auto* found = at->gameObject()->GetComponent<Canvas>()) root = found;
  }
  return root;
}

RectTransform* Canvas::rectTransform() const {
  return gameObject()->GetComponent<RectTransform>();
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
  // One subscription serves every canvas, since DrawAll walks all roots; a second one would draw
  // the interface twice. The reset zeroes the token so that the next canvas enabled subscribes
  // again.
  if (_drawToken == 0) _drawToken = FrameRenderer::onDrawScreen.Subscribe(&Canvas::DrawAll);
}

void Canvas::LateUpdate() {
  // A nested canvas would pass the call up to its root and repeat the whole tree's work.
  if (isRootCanvas()) UpdateCanvas();
}

void Canvas::PlaceRoot() {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  // On a 1920 by 1080 screen with factor 1.5 the rectangle is 1280 by 720 units, and the scale set
  // below brings it back to 1920 by 1080 pixels.
  const Vector2 size = screen / _scaleFactor;
  // The size delta equals the size only while both anchors coincide, so spread anchors are
  // replaced even when the delta matches.
  if (rect->sizeDelta() != size || rect->anchorMin() != rect->anchorMax()) {
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
  }
  const Vector2 pivot = rect->pivot();
  // The origin sits at the pivot, so a pivot of (0.5, 0.5) on that screen is placed at (960, 540).
  const Vector3 place{screen.x * pivot.x, screen.y * pivot.y, 0};
  if (transform()->localPosition() != place) transform()->SetLocalPosition(place);
  const Vector3 scale{_scaleFactor, _scaleFactor, 1};
  if (transform()->localScale() != scale) transform()->SetLocalScale(scale);
}

void Canvas::UpdateCanvas() {
  if (!isRootCanvas()) {
    rootCanvas()->UpdateCanvas();
    return;
  }
  // The order matters: layout needs the root's new size, and rectangles are refreshed once layout
  // has settled them.
  if (renderMode != RENDER_MODE::WORLD_SPACE) PlaceRoot();
  LayoutRebuilder::RebuildPending();
  if (RectTransform* rect = rectTransform()) rect->RefreshShown();
  _graphics.clear();
  CollectGraphics(gameObject());
}

void Canvas::CollectGraphics(GameObject* object) {
  if (object->activeInHierarchy()) CollectShownGraphics(object);
}

// Below a shown object, each child's own flag says whether it shows.
void Canvas::CollectShownGraphics(GameObject* object) {
  // One list serves the whole recursion. That works because the loop over it ends before the first
  // child is entered, which overwrites it.
  _found.clear();
  object->GetComponents(_found);
  for (Graphic* graphic : _found) {
    if (!graphic->enabled()) continue;
    // The depth is the index in the drawing list, so parents come before their children and a
    // later sibling is drawn over an earlier one.
    graphic->_depth = static_cast<int>(_graphics.size());
    _graphics.emplace_back(graphic);
  }
  for (Transform* child : object->transform()->children()) {
    if (child->gameObject()->activeSelf()) CollectShownGraphics(child->gameObject());
  }
}

std::vector<Canvas*> Canvas::RootCanvases() {
  struct Placed {
    Canvas* canvas;
    std::vector<int> path;
  };
  std::vector<Placed> roots;
  for (Canvas* canvas : _live) {
    const GameObject* object = canvas->gameObject();
    if (object && canvas->enabled() && canvas->renderMode != RENDER_MODE::WORLD_SPACE &&
        object->activeInHierarchy() && canvas->isRootCanvas())
      roots.push_back({canvas, canvas->transform()->HierarchyPath()});
  }
  // Equal orders keep the order in which a walk of the scene meets them.
  std::stable_sort(roots.begin(), roots.end(), [](const Placed& a, const Placed& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    // Paths compare element by element, and a path that begins another comes first: {0}, {0, 2},
    // {1}.
    return a.path < b.path;
  });
  std::vector<Canvas*> ordered;
  ordered.reserve(roots.size());
  for (const Placed& placed : roots) ordered.push_back(placed.canvas);
  return ordered;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* canvas : RootCanvases()) canvas->UpdateCanvas();
}

void Canvas::DrawAll(RenderContext& context) {
  for (Canvas* canvas : RootCanvases()) {
    // Updated again here so that changes made after LateUpdate still show in this frame.
    canvas->UpdateCanvas();
    for (const Ref<Graphic>& graphic : canvas->_graphics) {
      if (graphic) graphic->Draw(context);
    }
  }
}

}  // namespace engine::ui
