#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/uikit/PointerInputModule.h"

namespace rootmire {

// The game's input module. The first finger on the screen is the left button and every further
// finger held with it gets the next button number, so that, as controls and the plant control
// answer only the left button, the interface is single-touch. Without touch support the mouse's
// left button is the finger (pointer id -1).
class SingleTouchInputModule : public engine::ui::PointerInputModule {
 public:
  engine::Vector2 lastMousePosition;
  engine::Vector2 mousePosition;

  void BeginFrame() override;
  bool IsSupported() const override { return true; }
  // Mouse mode: on a left press or a mouse move. Touch mode: while some touch is not over; a
  // frame without any touch releases every pointer and answers false.
  bool WantsActivation() override;
  void ProcessFrame() override;
  std::string ToString() const override;

  static bool UseMouseInput() { return !engine::Input::touchSupported; }

 protected:
  // A new pointer takes 1 + the highest button number in the table (0 for an empty table) and
  // keeps it until it is removed.
  bool GetPointerData(int id, engine::ui::PointerEventData*& data, bool create) override;
  engine::ui::PointerEventData* GetTouchPointerEventData(const engine::Touch& touch, bool& pressed,
                                                         bool& released) override;
  // The press (down, click counting, drag set-up) and the release (up, click or drop, end of
  // drag, exit). A pointer also lets go when the object it presses or drags was hidden.
  void PressAndRelease(engine::ui::PointerEventData& data, bool pressed, bool released);

 private:
  void ProcessTouches();
  void MouseAsTouch();
  void Press(engine::ui::PointerEventData& data, engine::GameObject* current);
  void Release(engine::ui::PointerEventData& data, engine::GameObject* current);
};

}  // namespace rootmire
