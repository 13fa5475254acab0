#include "engine/uikit/LayoutRebuilder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Layout.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

namespace {

constexpr int MAX_REBUILDS_PER_UPDATE = 4;  // a fitter may change its size once more in its own rebuild

std::vector<RectTransform*> ChildRects(const RectTransform* rect) {
  std::vector<RectTransform*> result;
  for (Transform* child : rect->transform()->children()) {
    GameObject* object = child->gameObject();
    if (!object->activeInHierarchy()) continue;
    if (auto* childRect = object->GetComponent<RectTransform>()) result.push_back(childRect);
  }
  return result;
}

// Children first, so that a group sums inputs its children already computed.
void CalculateInputs(RectTransform* rect, AXIS axis) {
  for (RectTransform* child : ChildRects(rect)) CalculateInputs(child, axis);
  for (ILayoutElement* element : EnabledComponents<ILayoutElement>(rect->gameObject())) {
    if (axis == AXIS::HORIZONTAL) {
      element->CalculateLayoutInputHorizontal();
    } else {
      element->CalculateLayoutInputVertical();
    }
  }
}

void Control(ILayoutController* controller, AXIS axis) {
  if (axis == AXIS::HORIZONTAL) {
    controller->SetLayoutHorizontal();
  } else {
    controller->SetLayoutVertical();
  }
}

// Parents first; on one object the self controllers before the groups.
void PerformControl(RectTransform* rect, AXIS axis) {
  const std::vector<ILayoutController*> controllers =
      EnabledComponents<ILayoutController>(rect->gameObject());
  for (ILayoutController* controller : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(controller)) Control(controller, axis);
  }
  for (ILayoutController* controller : controllers) {
    if (!dynamic_cast<ILayoutSelfController*>(controller)) Control(controller, axis);
  }
  for (RectTransform* child : ChildRects(rect)) PerformControl(child, axis);
}

bool HasLayoutGroup(const RectTransform* rect) {
  return rect && !EnabledComponents<ILayoutGroup>(rect->gameObject()).empty();
}

}  // namespace

RectTransform* LayoutRebuilder::LayoutRoot(RectTransform* rect) {
  RectTransform* root = rect;
  for (RectTransform* parent = rect->parentRect(); HasLayoutGroup(parent); parent = parent->parentRect())
    root = parent;
  return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->gameObject()) return;
  RectTransform* root = LayoutRoot(rect);
  const bool queued = std::any_of(_pending.begin(), _pending.end(),
                                  [root](const Ref<RectTransform>& r) { return r.get() == root; });
  if (!queued) _pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return;
  for (AXIS axis : {AXIS::HORIZONTAL, AXIS::VERTICAL}) {
    CalculateInputs(rect, axis);
    PerformControl(rect, axis);
  }
}

void LayoutRebuilder::RebuildPending() {
  // A rebuild may mark more trees (a fitter resizing its rectangle); they are laid out in the
  // next rounds, up to a bound so that two fitters driving each other cannot loop for ever.
  for (int round = 0; round < MAX_REBUILDS_PER_UPDATE && !_pending.empty(); ++round) {
    const std::vector<Ref<RectTransform>> batch = std::move(_pending);
    _pending.clear();
    for (const Ref<RectTransform>& rect : batch) ForceRebuildLayoutImmediate(rect.get());
  }
}

}  // namespace engine::ui
