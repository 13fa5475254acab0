#pragma once

#include "engine/uikit/PointerInputModule.h"

namespace engine::ui {

// The standard module: every touch is a pointer of its own; without touches the mouse's three
// buttons are, and its wheel scrolls. It wakes on any touch, mouse press, movement or scroll.
class StandaloneInputModule : public PointerInputModule {
 public:
  void BeginFrame() override;
  bool WantsActivation() override;
  void Activate() override;
  void ProcessFrame() override;

 protected:
  // Press and release of one pointer: down up the hierarchy, then (on release) up, click when
  // the press was not dragged away, drop and end-drag. A touch also leaves its objects on release.
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool exitOnRelease);

 private:
  bool ProcessTouchEvents();
  void ProcessMouseEvent();

  // The last finger's press, so that a quick second tap with a new finger counts as a double tap.
  struct LastTap {
    Ref<GameObject> pressed;
    float time = 0;
    int count = 0;
  };

  LastTap _lastTap;
  Vector2 _lastMousePosition;
  Vector2 _mousePosition;
};

}  // namespace engine::ui
