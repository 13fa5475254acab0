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
  // The three mouse buttons' pointers and their changes, as GetMousePointers last found them.
  MouseState mouseState;

  void BeginFrame() override;
  bool IsSupported() const override { return true; }
  // Mouse mode: on a left press or a mouse move. Touch mode: while some touch is not over; a
  // frame without any touch releases every pointer and answers false.
  bool WantsActivation() override;
  void ProcessFrame() override;
  std::string ToString() const override;

  static bool UseMouseInput() { return !engine::Input::touchSupported; }

 protected:
  // The pointer with that id; made (and true answered) when there is none and create is set. A
  // new pointer takes 1 + the highest button number in the table (0 for an empty table) and
  // keeps it until it is removed.
  bool GetPointer(int id, engine::ui::PointerEventData*& data, bool create);
  // A touch's pointer, filled from the touch and hit-tested, keeping its button number; pressed
  // and released tell the touch's change this frame.
  engine::ui::PointerEventData* GetTouchPointer(const engine::Touch& touch, bool& pressed, bool& released);
  // Pointer -1 follows the mouse and is hit-tested; -2 and -3 copy what it sees. They are the
  // left, right and middle buttons whatever their numbers in the table.
  const MouseState& GetMousePointers() override;
  // What a pointer sees (position, delta, scroll, hit, entered object), onto another.
  static void CopyPointer(const engine::ui::PointerEventData& from, engine::ui::PointerEventData& to);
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
