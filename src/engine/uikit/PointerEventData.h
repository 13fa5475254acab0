#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {

class BaseRaycaster;

// The pointer's button: the mouse's buttons, and for touches the order in which fingers went
// down (a module may number further fingers 3, 4, ...).
enum class INPUT_BUTTON { LEFT = 0, RIGHT = 1, MIDDLE = 2 };

// What a pointer hit: the object of a graphic and where it lies in the drawing order.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0;
  int index = 0;         // place in the list it was found in
  int depth = 0;         // drawing order within its canvas: larger is on top
  int sortingOrder = 0;  // its canvas's sorting order: larger is on top
  Vector2 screenPosition;

  bool isValid() const { return gameObject != nullptr; }
  void Clear() { *this = {}; }
};

// One pointer (a finger, or a mouse button) as the event system tracks it between frames, and
// the argument of every pointer event.
class PointerEventData {
 public:
  int pointerId = -1;
  INPUT_BUTTON button = INPUT_BUTTON::LEFT;
  Vector2 position;
  Vector2 delta;
  Vector2 scrollDelta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last press
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  // The object that took the press; changing it keeps the previous one as lastPress.
  GameObject* pointerPress() const { return _pointerPress.get(); }
  void SetPointerPress(GameObject* value);
  GameObject* lastPress() const { return _lastPress.get(); }
  void SetLastPress(GameObject* value) { _lastPress = value; }

  // A handler may mark the event as taken.
  bool used() const { return _used; }
  void Use() { _used = true; }
  void Reset() { _used = false; }

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
  // Several lines for the log: the pointer's state and the objects it refers to.
  std::string ToString() const;

 private:
  Ref<GameObject> _pointerPress;
  Ref<GameObject> _lastPress;
  bool _used = false;
};

}  // namespace engine::ui
