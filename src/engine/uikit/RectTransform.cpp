/*
 * Turns anchors, pivot, anchored position and size into the Transform's local x and y, and tells
 * the object's interface components when the size changes. A setter stores its value and then runs
 * Refresh, or Place when only the position changed. Both go through PlaceIn, and Refresh goes on
 * to the child rectangles, whose places and sizes depend on this one. Sizes are worked out from
 * the chain of parents on demand; _lastSize serves only to notice a change.
 */
#include "engine/uikit/RectTransform.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

namespace {

Vector2 Times(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
  GameObject* object = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
  return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(GameObject* object) {
  if (!object) return nullptr;
  if (auto* existing = object->GetComponent<RectTransform>()) return existing;
  return object->AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 value) {
  _anchorMin = value;
  Refresh();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  _anchorMax = value;
  Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
  _pivot = value;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  _anchoredPosition = value;
  Place();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  _sizeDelta = value;
  Refresh();
}

Vector2 RectTransform::offsetMin() const {
  return _anchoredPosition - Times(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
  return _anchoredPosition + Times(_sizeDelta, Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 change = value - offsetMin();
  _sizeDelta -= change;
  _anchoredPosition += Times(change, Vector2{1, 1} - _pivot);
  Refresh();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 change = value - offsetMax();
  _sizeDelta += change;
  _anchoredPosition += Times(change, _pivot);
  Refresh();
}

// The anchors' span already gives part of the size, so only the rest is stored: anchors 0 to 1 in
// a parent 400 wide and a wanted width of 300 give a sizeDelta of -100. A later change of the
// parent's size changes the result again.
void RectTransform::SetSizeWithCurrentAnchors(AXIS axis, float size) {
  const RectTransform* parent = parentRect();
  const Vector2 parentSize = parent ? parent->size() : Vector2{};
  if (axis == AXIS::HORIZONTAL) {
    _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
  } else {
    _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
  }
  Refresh();
}

// Climbs the parents on every call. Without a parent rectangle the anchors add nothing and the
// size is sizeDelta.
Vector2 RectTransform::size() const {
  const RectTransform* parent = parentRect();
  const Vector2 parentSize = parent ? parent->size() : Vector2{};
  return Times(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::rect() const {
  const Vector2 extent = size();
  return {-_pivot.x * extent.x, -_pivot.y * extent.y, extent.x, extent.y};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  const Rect local = rect();
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  corners[0] = toWorld.MultiplyPoint({local.xMin(), local.yMin(), 0});
  corners[1] = toWorld.MultiplyPoint({local.xMin(), local.yMax(), 0});
  corners[2] = toWorld.MultiplyPoint({local.xMax(), local.yMax(), 0});
  corners[3] = toWorld.MultiplyPoint({local.xMax(), local.yMin(), 0});
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  return transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0}).xy();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const Rect local = rect();
  const Vector2 p = ScreenToLocal(screenPoint);
  // Edges included on both sides, so that a point on the border of a full-screen panel hits.
  return p.x >= local.xMin() && p.x <= local.xMax() && p.y >= local.yMin() && p.y <= local.yMax();
}

// Looks at the direct parent only: a plain object in between ends the chain, and the rectangle is
// then treated as a root.
RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform() ? transform()->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Refresh() {
  if (!gameObject()) return;
  const RectTransform* parent = parentRect();
  RefreshIn(parent, parent ? parent->size() : Vector2{}, REACH::ALL);
}

void RectTransform::RefreshShown() {
  if (!gameObject()) return;
  const RectTransform* parent = parentRect();
  RefreshIn(parent, parent ? parent->size() : Vector2{}, REACH::SHOWN);
}

void RectTransform::Place() {
  if (!gameObject()) return;
  const RectTransform* parent = parentRect();
  PlaceIn(parent, parent ? parent->size() : Vector2{});
}

// Each rectangle's size is worked out once and handed down, so that a pass over a deep tree costs
// one step per rectangle.
void RectTransform::RefreshIn(const RectTransform* parent, Vector2 parentSize, REACH reach) {
  PlaceIn(parent, parentSize);
  // Taken after PlaceIn, because a component told of the new size there may have set _sizeDelta,
  // and the children must get the final value.
  const Vector2 own = Times(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
  for (Transform* child : transform()->children()) {
    const GameObject* object = child->gameObject();
    if (reach == REACH::SHOWN && !object->activeSelf()) continue;
    if (auto* childRect = object->GetComponent<RectTransform>()) childRect->RefreshIn(this, own, reach);
  }
}

void RectTransform::PlaceIn(const RectTransform* parent, Vector2 parentSize) {
  if (parent) {
    const Vector2 place = AnchorReference(parent->_pivot, parentSize) + _anchoredPosition;
    const Vector3 old = transform()->localPosition();
    // The depth is kept, and a rectangle already in place writes nothing to its Transform, which
    // matters as RefreshShown runs each frame.
    if (old.x != place.x || old.y != place.y) transform()->SetLocalPosition({place.x, place.y, old.z});
  }
  Changed(Times(parentSize, _anchorMax - _anchorMin) + _sizeDelta);
}

Vector2 RectTransform::AnchorReference(Vector2 parentPivot, Vector2 parentSize) const {
  // Anchors at 0 in a parent 400 wide with pivot 0.5 give (0 - 0.5) * 400 = -200, the parent's
  // left edge. With the anchors apart, the pivot picks the point between them.
  return Times(_anchorMin + Times(_anchorMax - _anchorMin, _pivot) - parentPivot, parentSize);
}

void RectTransform::SetWorldPosition(Vector3 world) {
  const RectTransform* parent = parentRect();
  if (!parent) {
    transform()->SetPosition(world);
    return;
  }
  const Vector3 local = parent->transform()->InverseTransformPoint(world);
  // The reverse of PlaceIn: what is left after taking away the anchor reference is the anchored
  // position.
  SetAnchoredPosition(Vector2{local.x, local.y} - AnchorReference(parent->_pivot, parent->size()));
}

void RectTransform::Changed(Vector2 now) {
  if (now == _lastSize) return;
  // Stored before the components are told, so that a handler which refreshes this rectangle at the
  // same size ends here instead of calling itself without end.
  _lastSize = now;
  for (UIBehaviour* component : gameObject()->GetComponents<UIBehaviour>())
    component->OnRectTransformDimensionsChange();
}

}  // namespace engine::ui
