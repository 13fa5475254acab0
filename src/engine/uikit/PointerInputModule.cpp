/*
 * Turns raw touch and mouse input into per-pointer event data that persists between frames, and
 * sends the hover and drag events that follow from it. Each frame a pointer's data is fetched or
 * created by id, given its new position and movement, and raycast to find what lies under it; the
 * move and drag steps then work from that result. The map of pointers owns the data, and callers
 * get plain pointers into it.
 */
#include "engine/uikit/PointerInputModule.h"

#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/ExecuteEvents.h"

namespace engine::ui {

bool PointerInputModule::MouseButtonEventData::PressedThisFrame() const {
  return buttonState == FRAME_PRESS_STATE::PRESSED || buttonState == FRAME_PRESS_STATE::PRESSED_AND_RELEASED;
}

bool PointerInputModule::MouseButtonEventData::ReleasedThisFrame() const {
  return buttonState == FRAME_PRESS_STATE::RELEASED || buttonState == FRAME_PRESS_STATE::PRESSED_AND_RELEASED;
}

std::size_t PointerInputModule::MouseState::Slot(INPUT_BUTTON button) {
  const int index = static_cast<int>(button);
  // A button outside the three slots falls back to the left button's slot, for reading and writing
  // alike.
  return index >= 0 && index < 3 ? static_cast<std::size_t>(index) : 0;
}

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
  for (const MouseButtonEventData& button : _buttons) {
    if (button.PressedThisFrame()) return true;
  }
  return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
  for (const MouseButtonEventData& button : _buttons) {
    if (button.ReleasedThisFrame()) return true;
  }
  return false;
}

const PointerInputModule::MouseButtonEventData& PointerInputModule::MouseState::GetButtonState(
    INPUT_BUTTON button) const {
  return _buttons[Slot(button)];
}

void PointerInputModule::MouseState::SetButtonState(INPUT_BUTTON button, FRAME_PRESS_STATE state,
                                                    PointerEventData* data) {
  _buttons[Slot(button)] = {state, data};
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  const auto found = pointerData.find(pointerId);
  // Reads the object recorded as entered, so the answer is as recent as the last hover update, not
  // a new raycast. An unknown id counts as not over anything.
  return found != pointerData.end() && found->second->pointerEnter != nullptr;
}

void PointerInputModule::Deactivate() {
  BaseInputModule::Deactivate();
  ClearSelection();
}

std::string PointerInputModule::ToString() const {
  std::string out = BaseInputModule::ToString();
  for (const auto& [id, data] : pointerData)
    out += "\npointer " + std::to_string(id) + "\n" + data->ToString();
  return out;
}

// Returns true only when the entry was made by this call, which callers use to recognise a
// pointer's first frame. Finding an existing entry returns false with data set, so the result does
// not tell whether data is usable; without create, an unknown id leaves it null.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  const auto found = pointerData.find(id);
  if (found != pointerData.end()) {
    data = found->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  auto made = std::make_unique<PointerEventData>();
  made->pointerId = id;
  data = made.get();
  pointerData.emplace(id, std::move(made));
  return true;
}

void PointerInputModule::RemovePointerData(const PointerEventData& data) {
  // Destroys the data that was passed in, so neither this reference nor pointers obtained earlier
  // may be used afterwards.
  pointerData.erase(data.pointerId);
}

void PointerInputModule::Raycast(PointerEventData& data) {
  if (const EventSystem* system = eventSystem()) system->RaycastAll(data, raycastResultCache);
  data.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache);
  // The result list is shared by all pointers, so it is emptied for the next raycast.
  raycastResultCache.clear();
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
  PointerEventData* data = nullptr;
  const bool created = GetPointerData(touch.fingerId, data, true);
  data->Reset();
  // A finger without an entry counts as pressed whatever its phase, so a touch whose first frame
  // was missed still begins with a press. One that is first seen as it ends is both pressed and
  // released.
  pressed = created || touch.phase == TouchPhase::BEGAN;
  released = touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELED;
  if (created) data->position = touch.position;
  // Must be computed before the position is overwritten. A finger going from x 100 to 104 gives 4,
  // while a new press gives zero so that no jump from an earlier position is reported.
  data->delta = pressed ? Vector2{} : touch.position - data->position;
  data->position = touch.position;
  data->button = INPUT_BUTTON::LEFT;
  Raycast(*data);
  return data;
}

PointerInputModule::FRAME_PRESS_STATE PointerInputModule::StateForMouseButton(int button) {
  const bool down = Input::GetMouseButtonDown(button);
  const bool up = Input::GetMouseButtonUp(button);
  // Tested first, because a quick click can go down and up within one frame and either single test
  // would lose half of it.
  if (down && up) return FRAME_PRESS_STATE::PRESSED_AND_RELEASED;
  if (down) return FRAME_PRESS_STATE::PRESSED;
  if (up) return FRAME_PRESS_STATE::RELEASED;
  return FRAME_PRESS_STATE::NOT_CHANGED;
}

// Copies what the mouse buttons share. Press, click and drag state stay separate, so that one
// button can drag while another is merely hovering.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}

const PointerInputModule::MouseState& PointerInputModule::GetMousePointers() {
  PointerEventData* left = nullptr;
  const bool created = GetPointerData(MOUSE_LEFT_ID, left, true);
  left->Reset();
  const Vector2 mouse = Input::mousePosition();
  // On the first frame this makes the movement zero instead of the distance from the origin.
  if (created) left->position = mouse;
  left->delta = mouse - left->position;
  left->position = mouse;
  left->scrollDelta = Input::mouseScrollDelta();
  left->button = INPUT_BUTTON::LEFT;
  // One raycast serves all three buttons, which share a position; the copies below have to come
  // after it to pick up the hit.
  Raycast(*left);

  PointerEventData* right = nullptr;
  GetPointerData(MOUSE_RIGHT_ID, right, true);
  right->Reset();
  CopyFromTo(*left, *right);
  right->button = INPUT_BUTTON::RIGHT;

  PointerEventData* middle = nullptr;
  GetPointerData(MOUSE_MIDDLE_ID, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->button = INPUT_BUTTON::MIDDLE;

  _mouseState.SetButtonState(INPUT_BUTTON::LEFT, StateForMouseButton(0), left);
  _mouseState.SetButtonState(INPUT_BUTTON::RIGHT, StateForMouseButton(1), right);
  _mouseState.SetButtonState(INPUT_BUTTON::MIDDLE, StateForMouseButton(2), middle);
  return _mouseState;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  // Compares squares to avoid a root: a move of (6, 8) gives 100, which just reaches a threshold
  // of 10.
  return (pressPosition - currentPosition).SqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  const EventSystem* system = eventSystem();
  // Without an event system the threshold is 0, so any movement starts the drag.
  const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 0;
  if (!data.dragging &&
      ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
    // The flag is set afterwards, so the handler for the drag's start still sees dragging as
    // false.
    ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
  }
  if (!data.dragging) return;
  // Once dragging, the press no longer leads to a click.
  if (data.pointerPress() != data.pointerDrag.get()) {
    // Reached when the pressed object is not the dragged one, such as a button inside a scrolling
    // area. It is told of the release while pointerPress still names it. An object that is both
    // pressed and dragged skips this block and stays eligible for a click.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void PointerInputModule::ClearSelection() {
  if (EventSystem* system = eventSystem()) system->SetSelectedGameObject(nullptr);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, PointerEventData& /*data*/) {
  EventSystem* system = eventSystem();
  // The selection survives only when the object under the pointer is the selected one itself;
  // pressing empty space or another object clears it.
  if (system && system->currentSelectedGameObject() != currentOverGo) system->SetSelectedGameObject(nullptr);
}

}  // namespace engine::ui
