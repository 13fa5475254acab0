#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/uikit/ControlEvent.h"
#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/MessageBinding.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

class RectTransform;

enum class MOVEMENT_TYPE { UNRESTRICTED = 0, ELASTIC = 1, CLAMPED = 2 };

// A view onto content larger than the viewport, moved by dragging with the left button (and
// gliding on after release with inertia) or by the mouse wheel. The content is expected to be
// a child of the viewport. Its place is read and set as a normalised position: (0, 0) shows the
// content's lower-left, (1, 1) its upper-right.
class ScrollRect final : public UIBehaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rectangle when empty
  bool horizontal = true;
  bool vertical = true;
  MOVEMENT_TYPE movementType = MOVEMENT_TYPE::ELASTIC;
  float elasticity = 0.1f;  // seconds an overshoot takes to settle, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // speed kept after one second
  float scrollSensitivity = 20;     // units per wheel step
  ControlEvent<Vector2> onValueChanged;
  std::vector<MessageBinding> onValueChangedCalls;

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, verticalNormalizedPosition()});
  }
  void SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({horizontalNormalizedPosition(), value});
  }
  Vector2 velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };

  RectTransform* viewRect() const;
  Bounds ViewBounds() const;
  // The content's rectangle in the viewport's space, grown to the viewport's size when smaller.
  Bounds ContentBounds() const;
  // How far the content, moved by delta, lies beyond where it may be.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void NotifyIfMoved();

  Vector2 _pointerStartLocal;
  Vector2 _contentStartPosition;
  Vector2 _velocity;
  Vector2 _previousPosition;
  Vector2 _lastNotified{-1, -1};
  bool _dragging = false;
};

}  // namespace engine::ui
