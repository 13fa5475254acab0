/*
 * Turns the frame's touches, or the mouse when there are none, into pointer events on UI objects.
 * ProcessFrame picks the source, and both paths hand each pointer to ProcessPress before its move
 * and drag steps. BeginFrame keeps two successive mouse positions, from which WantsActivation
 * detects movement.
 */
#include "engine/uikit/StandaloneInputModule.h"

#include "engine/Time.h"
#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/ExecuteEvents.h"

namespace engine::ui {

namespace {

constexpr float DOUBLE_CLICK_SECONDS = 0.3f;

}  // namespace

void StandaloneInputModule::BeginFrame() {
  _lastMousePosition = _mousePosition;
  _mousePosition = Input::mousePosition();
}

bool StandaloneInputModule::WantsActivation() {
  if (!PointerInputModule::WantsActivation()) return false;
  if (Input::touchCount() > 0) return true;
  for (int button = 0; button < Input::MOUSE_BUTTON_COUNT; ++button) {
    if (Input::GetMouseButtonDown(button)) return true;
  }
  return (_mousePosition - _lastMousePosition).SqrMagnitude() > 0 ||
         Input::mouseScrollDelta().SqrMagnitude() > 0;
}

void StandaloneInputModule::Activate() {
  _mousePosition = Input::mousePosition();
  // Equal positions mean that movement from before the activation does not count as new.
  _lastMousePosition = _mousePosition;
}

void StandaloneInputModule::ProcessFrame() {
  // The mouse is skipped in a frame with touches, so one finger does not act as two pointers where
  // touches also move the mouse.
  if (!ProcessTouchEvents() && Input::mousePresent) ProcessMouseEvent();
}

bool StandaloneInputModule::ProcessTouchEvents() {
  // A copy: handlers may change what the input reports only on a later frame, but keep the loop safe.
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& touch : touches) {
    bool pressed = false;
    bool released = false;
    PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
    // A count of 0 marks pointer data without an earlier press. It takes over the last tap, so
    // ProcessPress can compare this press with one made by a finger already lifted.
    if (pressed && data->clickCount == 0) {
      data->SetLastPress(_lastTap.pressed.get());
      data->clickTime = _lastTap.time;
      data->clickCount = _lastTap.count;
    }
    ProcessPress(*data, pressed, released, true);
    if (released) {
      // Must be saved before the pointer's data is removed. ProcessPress has already updated the
      // time and count.
      _lastTap = {data->lastPress(), data->clickTime, data->clickCount};
      RemovePointerData(*data);
    } else {
      ProcessMove(*data);
      ProcessDrag(*data);
    }
  }
  return !touches.empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
  const MouseState& state = GetMousePointers();
  const MouseButtonEventData& left = state.GetButtonState(INPUT_BUTTON::LEFT);
  ProcessPress(*left.buttonData, left.PressedThisFrame(), left.ReleasedThisFrame(), false);
  // The left button's pointer alone handles hovering; the other buttons get press and drag, so
  // enter and exit are not sent three times.
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);
  for (INPUT_BUTTON button : {INPUT_BUTTON::RIGHT, INPUT_BUTTON::MIDDLE}) {
    const MouseButtonEventData& other = state.GetButtonState(button);
    ProcessPress(*other.buttonData, other.PressedThisFrame(), other.ReleasedThisFrame(), false);
    ProcessDrag(*other.buttonData);
  }
  PointerEventData& data = *left.buttonData;
  if (data.IsScrolling()) {
    GameObject* target =
        ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get());
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, data, &IScrollHandler::OnScroll);
  }
}

void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released,
                                         bool exitOnRelease) {
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Reset before OnInitializePotentialDrag below, where a handler such as Slider can turn the
    // threshold off for this press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(current, data);
    if (data.pointerEnter.get() != current) HandlePointerExitAndEnter(data, current);
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses still becomes the pressed one, or the release
    // could not click it.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = Time::unscaledTime;
    // Time runs from press to press on the same object: presses at 1.0, 1.2 and 1.4 seconds count
    // 1, 2, 3, while a gap of 0.3 or more starts again at 1.
    if (newPressed == data.lastPress() && now - data.clickTime < DOUBLE_CLICK_SECONDS) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.SetPointerPress(newPressed);
    data.rawPointerPress = current;
    data.clickTime = now;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (data.pointerDrag) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
  }
  if (!released) return;
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // A click needs the release to find the same handler as the press. Otherwise a drag under way
  // becomes a drop on whatever lies under the pointer.
  if (data.pointerPress() && data.pointerPress() == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress(), data,
                                                 &IPointerClickHandler::OnPointerClick);
  } else if (data.pointerDrag && data.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, data, &IDropHandler::OnDrop);
  }
  data.eligibleForClick = false;
  data.SetPointerPress(nullptr);
  data.rawPointerPress = nullptr;
  // End-drag comes after the drop, and both come before the drag fields are cleared, so their
  // handlers can still read what was dragged.
  if (data.pointerDrag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A lifted finger hovers over nothing, so its objects get their exit now.
  if (exitOnRelease) HandlePointerExitAndEnter(data, nullptr);
}

}  // namespace engine::ui
