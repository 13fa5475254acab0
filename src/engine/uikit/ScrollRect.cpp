/*
 * Moves a content rectangle inside a view by dragging, wheel, glide and settling, and reports the
 * normalized position when it changes. OnDrag places the content from the pointer; LateUpdate
 * measures the speed meanwhile and, after the release, glides on or settles back. The limits come
 * from CalculateOffset, which compares content and view in the view's own space. Moves are written
 * through SetContentAnchoredPosition, which holds a locked axis still.
 */
#include "engine/uikit/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

namespace {

constexpr float MIN_SPEED = 1;                // units per second below which a glide stops
constexpr float VELOCITY_SMOOTHING = 10;      // how fast the measured drag speed follows the finger
constexpr float MIN_ELASTICITY = 0.001f;      // seconds; keeps the settle step finite
constexpr float SETTLED = 0.01f;              // units of overshoot left that count as back at the edge
constexpr float RUBBER_BAND_STRETCH = 0.55f;  // how hard dragging past the edge pulls

float On(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

float& On(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// Dragging past the edge moves the content less and less.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Nears the view's size but never reaches it: 100 units over in a view of 100 gives (1 - 1 /
  // 1.55) * 100, about 35.5.
  return (1 - 1 / (std::fabs(overStretching) * RUBBER_BAND_STRETCH / viewSize + 1)) * viewSize *
         Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* own = viewport.get()) return own;
  return gameObject()->GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = viewRect();
  if (!view) return {};
  const Rect r = view->rect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* view = viewRect();
  const RectTransform* moved = content.get();
  if (!view || !moved) return {};
  Vector3 corners[4];
  moved->GetWorldCorners(corners);
  Bounds bounds{view->ScreenToLocal(corners[0].xy()), view->ScreenToLocal(corners[2].xy())};
  const Bounds viewBounds = ViewBounds();
  const Vector2 pivot = moved->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // Content smaller than the view counts as filling it, with the spare room shared out by its
    // pivot. Content 200 high with pivot y 1 in a view of 300 gets all 100 added below, so it
    // rests at the top.
    const float missing = On(viewBounds.size(), axis) - On(bounds.size(), axis);
    if (missing <= 0) continue;
    On(bounds.min, axis) -= missing * On(pivot, axis);
    On(bounds.max, axis) += missing * (1 - On(pivot, axis));
  }
  return bounds;
}

// Gives the correction that brings the content back to the edge after a move by delta, zero when
// no gap opens. Content from -50 to 150 in a view from 0 to 100, moved by 70, starts at 20, so the
// offset is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MOVEMENT_TYPE::UNRESTRICTED) return offset;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const bool moves[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!moves[axis]) continue;
    const float min = On(bounds.min, axis) + On(delta, axis);
    const float max = On(bounds.max, axis) + On(delta, axis);
    if (min > On(view.min, axis)) {
      On(offset, axis) = On(view.min, axis) - min;
    } else if (max < On(view.max, axis)) {
      On(offset, axis) = On(view.max, axis) - max;
    }
  }
  return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = On(bounds.size(), axis) - On(view.size(), axis);
    if (hidden <= 0) {
      On(result, axis) = On(view.min, axis) > On(bounds.min, axis) ? 1.0f : 0.0f;
    } else {
      // Content from -50 to 150 in a view from 0 to 100 hides 100 units, 50 of them before the
      // view, which gives 0.5. 0 shows the left or bottom end, 1 the right or top.
      On(result, axis) = (On(view.min, axis) - On(bounds.min, axis)) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  RectTransform* moved = content.get();
  if (!moved) return;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  Vector2 position = moved->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = On(bounds.size(), axis) - On(view.size(), axis);
    const float wantedMin = On(view.min, axis) - On(value, axis) * hidden;
    // The shift is measured in the view's space but added to the anchored position, so the
    // content's parent has to share the view's scale and direction.
    On(position, axis) += wantedMin - On(bounds.min, axis);
  }
  SetContentAnchoredPosition(position);
  // A glide still running would carry the content away from the place just set.
  _velocity = {};
  NotifyIfMoved();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* moved = content.get();
  if (!moved) return;
  const Vector2 now = moved->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) moved->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != INPUT_BUTTON::LEFT) return;
  // Stops a glide as soon as the content is pressed, before the pointer has passed the drag
  // threshold.
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  const RectTransform* view = viewRect();
  if (eventData.button != INPUT_BUTTON::LEFT || !isActiveAndEnabled() || !view || !content) return;
  _pointerStartLocal = view->ScreenToLocal(eventData.position);
  _contentStartPosition = content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  const RectTransform* view = viewRect();
  if (!_dragging || eventData.button != INPUT_BUTTON::LEFT || !view || !content) return;
  // Measured from the start of the drag, not from the last event, so the rubber band's shortening
  // does not add up and the content comes back with the finger.
  Vector2 position = _contentStartPosition + (view->ScreenToLocal(eventData.position) - _pointerStartLocal);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MOVEMENT_TYPE::ELASTIC) {
    const Vector2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has put the content at the edge; taking away the shortened offset lets part of
      // the overshoot back. An offset of -100 in a view of 100 leaves the content about 35.5 past
      // the edge.
      if (On(offset, axis) != 0) On(position, axis) -= RubberDelta(On(offset, axis), On(viewSize, axis));
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // The speed is kept, for LateUpdate to glide on with.
  if (eventData.button == INPUT_BUTTON::LEFT) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 delta = eventData.scrollDelta;
  // A wheel turned up shows what lies above: the content moves down.
  delta.y = -delta.y;
  // With one axis free, a wheel turned mainly along the other still scrolls the free one.
  if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta = {0, delta.x};
  if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta = {delta.y, 0};
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here; LateUpdate then settles it back.
  if (movementType == MOVEMENT_TYPE::CLAMPED)
    position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  NotifyIfMoved();
}

void ScrollRect::LateUpdate() {
  RectTransform* moved = content.get();
  if (!moved) return;
  const float dt = Time::unscaledDeltaTime;
  const Vector2 offset = CalculateOffset({});
  if (!_dragging && dt > 0 && (offset != Vector2{} || _velocity != Vector2{})) {
    Vector2 position = moved->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = On(_velocity, axis);
      if (movementType == MOVEMENT_TYPE::ELASTIC && On(offset, axis) != 0) {
        // Settle back towards the edge by a share of the way each frame; the last sliver at once.
        const float share = 1 - std::exp(-dt / std::max(elasticity, MIN_ELASTICITY));
        // The exponential makes the way back independent of the frame rate. With elasticity 0.1
        // and a frame of 0.1 seconds the share is about 0.63, so of 50 units over, about 18
        // remain.
        const float remaining = On(offset, axis) * (1 - share);
        On(position, axis) += std::fabs(remaining) < SETTLED ? On(offset, axis) : On(offset, axis) * share;
        speed = 0;
      } else if (inertia) {
        // The rate is the part of the speed left after one second: 0.25 halves the speed every
        // half second.
        speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < MIN_SPEED) speed = 0;
        On(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType == MOVEMENT_TYPE::CLAMPED)
      position += CalculateOffset(position - moved->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (_dragging && inertia && dt > 0) {
    const Vector2 measured = (moved->anchoredPosition() - _previousPosition) / dt;
    // Blending evens out jerky pointer steps: a frame of 0.02 seconds takes over a fifth of the
    // measured speed.
    _velocity = Vector2::Lerp(_velocity, measured, dt * VELOCITY_SMOOTHING);
  }
  // Has to follow the measurement above, which needs the position from the end of the last frame.
  _previousPosition = moved->anchoredPosition();
  NotifyIfMoved();
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = {};
}

void ScrollRect::NotifyIfMoved() {
  const Vector2 now = normalizedPosition();
  if (now == _lastNotified) return;
  // Stored before the calls, so that a listener which moves the content and comes back here is not
  // told of the same position twice.
  _lastNotified = now;
  // Works on a copy, so that a listener may change the list while it is being called.
  const std::vector<MessageBinding> calls = onValueChangedCalls;
  for (const MessageBinding& call : calls) call.Send(now);
  onValueChanged(now);
}

}  // namespace engine::ui
