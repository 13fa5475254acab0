#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class AXIS { HORIZONTAL = 0, VERTICAL = 1 };

// The rectangle of an interface object, placed inside its parent's rectangle: anchors (fractions
// of the parent's size), a pivot (fraction of its own size), the pivot's offset from the anchors
// and the size beyond the anchors' span. It lives beside the object's Transform and drives that
// Transform's local x and y (the pivot's place in the parent's rectangle), so the Transform's
// matrices map the rectangle onto the screen. A RectTransform whose parent has none (a root
// canvas) leaves its Transform to the canvas.
class RectTransform final : public Component {
 public:
  // An active object with a RectTransform under parent (a root when null).
  static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
  // The object's RectTransform, added when it has none; null for a null object.
  static RectTransform* Of(GameObject* object);

  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 anchoredPosition() const { return _anchoredPosition; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetSizeDelta(Vector2 value);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // Moves the rectangle so that its pivot lies over the world point, by its anchored position
  // (anchors and depth kept). Setting the Transform instead would be undone by the next layout.
  void SetWorldPosition(Vector3 world);
  // Sets the width or height, keeping the anchors.
  void SetSizeWithCurrentAnchors(AXIS axis, float size);

  // The rectangle in its own space: the pivot at the origin.
  Rect rect() const;
  Vector2 size() const;
  // The rectangle's corners on the screen (lower-left, upper-left, upper-right, lower-right).
  void GetWorldCorners(Vector3 (&corners)[4]) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // A screen point in the rectangle's own space.
  Vector2 ScreenToLocal(Vector2 screenPoint) const;

  RectTransform* parentRect() const;
  // Places the Transform from the rectangle, and then every child rectangle, shown or not; tells
  // the object's interface components when the size changed. The setters do this themselves.
  void Refresh();
  // The same for the shown part of the tree alone: canvases do it each frame, for objects moved
  // to another parent or placed through their Transform. A hidden subtree is placed by it again
  // on the first frame it shows, before that frame is hit or drawn.
  void RefreshShown();

 private:
  enum class REACH { ALL = 0, SHOWN = 1 };
  void RefreshIn(const RectTransform* parent, Vector2 parentSize, REACH reach);
  // Places the Transform alone; the children's places depend on their parent's size and pivot,
  // not on where it stands.
  void Place();
  void PlaceIn(const RectTransform* parent, Vector2 parentSize);
  // Tells the object's interface components when the size is not the one they were last told.
  void Changed(Vector2 now);
  // Where the pivot lies in the parent's space with a zero anchored position.
  Vector2 AnchorReference(Vector2 parentPivot, Vector2 parentSize) const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta{100, 100};
  Vector2 _lastSize{-1, -1};  // the size the components were last told of
};

}  // namespace engine::ui
