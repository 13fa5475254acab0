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

  Vector2 _lastMousePosition;
  Vector2 _mousePosition;
};

}  // namespace engine::ui
