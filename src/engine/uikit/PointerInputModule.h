#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/uikit/BaseInputModule.h"

namespace engine::ui {

// A module that tracks pointers by id between frames: the table of pointers, how a touch or the
// mouse fills its pointer and hits the interface, and the move and drag steps. The press and
// release step is the concrete module's.
class PointerInputModule : public BaseInputModule {
 public:
  static constexpr int MOUSE_LEFT_ID = -1;
  static constexpr int MOUSE_RIGHT_ID = -2;
  static constexpr int MOUSE_MIDDLE_ID = -3;

  // How a button changed during this frame.
  enum class FRAME_PRESS_STATE { PRESSED = 0, RELEASED = 1, PRESSED_AND_RELEASED = 2, NOT_CHANGED = 3 };

  struct MouseButtonEventData {
    FRAME_PRESS_STATE buttonState = FRAME_PRESS_STATE::NOT_CHANGED;
    PointerEventData* buttonData = nullptr;  // a pointer of the module's table

    bool PressedThisFrame() const;
    bool ReleasedThisFrame() const;
  };

  // The three mouse buttons' pointers and their changes this frame.
  class MouseState {
   public:
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
    // LEFT, RIGHT or MIDDLE; any other button reads as the left one.
    const MouseButtonEventData& GetButtonState(INPUT_BUTTON button) const;
    void SetButtonState(INPUT_BUTTON button, FRAME_PRESS_STATE state, PointerEventData* data);

   private:
    static std::size_t Slot(INPUT_BUTTON button);
    std::array<MouseButtonEventData, 3> _buttons;
  };

  PointerInputModule() = default;
  // A copy tracks no pointers: they belong to the frames the original saw.
  PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}

  bool IsPointerOverGameObject(int pointerId) const override;
  // The base's deactivation clears the selection.
  void Deactivate() override;
  std::string ToString() const override;

 protected:
  // The pointer with that id; made (and true answered) when there is none and create is set.
  virtual bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(const PointerEventData& data);
  // A touch's pointer, filled from the touch and hit-tested; pressed and released tell the
  // touch's change this frame.
  virtual PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
  // The mouse's three pointers for this frame, hit-tested once for the left button.
  virtual const MouseState& GetMousePointers();
  // Copies what a pointer sees (position, delta, scroll, hit, entered object) to another.
  static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
  static FRAME_PRESS_STATE StateForMouseButton(int button);
  // Fills the pointer's current hit from the event system's raycast.
  void Raycast(PointerEventData& data);

  // Enter and exit as the pointer moves.
  void ProcessMove(PointerEventData& data);
  // Begins a drag once the pointer went past the threshold, then sends drag; a drag ends the
  // chance of a click.
  void ProcessDrag(PointerEventData& data);
  static bool ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                              bool useDragThreshold);
  void ClearSelection();
  void DeselectIfSelectionChanged(GameObject* currentOverGo, PointerEventData& data);

  std::map<int, std::unique_ptr<PointerEventData>> pointerData;

 private:
  MouseState _mouseState;
};

}  // namespace engine::ui
