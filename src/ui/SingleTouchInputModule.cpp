/*
 * Turns touches, or the left mouse button where touch is not supported, into press, click, drag
 * and drop events for the interface. ProcessFrame takes one of the two paths, and both lead to
 * PressAndRelease; a pointer still held then goes on to the base class's move and drag handling.
 * The base class's pointer table carries each pointer's state from frame to frame: a touch gets
 * its entry when first seen and loses it on release. BeginFrame has to run before WantsActivation,
 * which compares the two mouse positions it keeps.
 */
#include "ui/SingleTouchInputModule.h"

#include <algorithm>
#include <vector>

#include "engine/Time.h"
#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/ExecuteEvents.h"

namespace rootmire {

namespace {

using engine::GameObject;
using engine::Input;
using engine::TouchPhase;
using engine::ui::ExecuteEvents;
using engine::ui::INPUT_BUTTON;
using engine::ui::PointerEventData;

// Two presses of one control closer than this (unscaled seconds) count as one more click.
constexpr float CLICK_INTERVAL = 0.3f;

// The left mouse button as the input numbers it.
constexpr int MOUSE_LEFT_BUTTON = 0;

bool IsOver(TouchPhase phase) {
  return phase == TouchPhase::ENDED || phase == TouchPhase::CANCELED;
}

// An empty reference is not gone; an object hidden through one of its parents is.
bool Gone(const engine::Ref<GameObject>& object) {
  return object && !object->activeInHierarchy();
}

}  // namespace

void SingleTouchInputModule::BeginFrame() {
  lastMousePosition = mousePosition;
  mousePosition = Input::mousePosition();
}

bool SingleTouchInputModule::WantsActivation() {
  if (!PointerInputModule::WantsActivation()) return false;
  if (UseMouseInput())
    return Input::GetMouseButtonDown(MOUSE_LEFT_BUTTON) ||
           (mousePosition - lastMousePosition).SqrMagnitude() > 0;
  const std::vector<engine::Touch>& touches = Input::touches();
  if (!touches.empty())
    return std::any_of(touches.begin(), touches.end(),
                       [](const engine::Touch& t) { return !IsOver(t.phase); });
  // Fingers that vanished without an end are let go.
  std::vector<PointerEventData*> tracked;
  // Collected first, because a release runs handlers, and these should not run while the table
  // itself is being iterated.
  for (const auto& [id, data] : pointerData) tracked.push_back(data.get());
  // No new hit test is made here, so each release uses what its pointer last hit.
  for (PointerEventData* data : tracked) PressAndRelease(*data, false, true);
  pointerData.clear();
  return false;
}

void SingleTouchInputModule::ProcessFrame() {
  if (UseMouseInput()) {
    MouseAsTouch();
  } else {
    ProcessTouches();
  }
}

std::string SingleTouchInputModule::ToString() const {
  std::string out = UseMouseInput() ? "Input mode: mouse" : "Input mode: touch";
  for (const auto& [id, data] : pointerData) {
    // Mouse mode lists the left button's pointer alone.
    if (UseMouseInput() && id != MOUSE_LEFT_ID) continue;
    out.append("\n").append(std::to_string(id)).append(" ").append(data->ToString());
  }
  return out;
}

bool SingleTouchInputModule::GetPointer(int id, PointerEventData*& data, bool create) {
  int next = 0;
  // Worked out before the lookup, or a new entry would count itself. With buttons 0 and 1 held the
  // next finger gets 2, and it still gets 2 if button 0 has been let go meanwhile; 0 comes back
  // only once the table is empty.
  for (const auto& [otherId, other] : pointerData) next = std::max(next, static_cast<int>(other->button) + 1);
  const bool created = PointerInputModule::GetPointerData(id, data, create);
  if (created) data->button = static_cast<INPUT_BUTTON>(next);
  return created;
}

PointerEventData* SingleTouchInputModule::GetTouchPointer(const engine::Touch& touch, bool& pressed,
                                                          bool& released) {
  PointerEventData* data = nullptr;
  const bool created = GetPointer(touch.fingerId, data, true);
  data->Reset();
  // A touch first seen in mid-gesture, without its BEGAN phase, counts as pressed too, so the
  // press set-up is not missed.
  pressed = created || touch.phase == TouchPhase::BEGAN;
  released = IsOver(touch.phase);
  if (created) data->position = touch.position;
  // Needs the position of the previous frame, so it comes before the overwrite below: a move from
  // (10, 5) to (14, 5) gives (4, 0). A press starts at zero.
  data->delta = pressed ? engine::Vector2{} : touch.position - data->position;
  data->position = touch.position;
  Raycast(*data);
  return data;
}

const SingleTouchInputModule::MouseState& SingleTouchInputModule::GetMousePointers() {
  // The package's three pointers: each mouse button is its own, whatever the fingers' numbering.
  mouseState = PointerInputModule::GetMousePointers();
  return mouseState;
}

// The same fields as the package's own copy.
void SingleTouchInputModule::CopyPointer(const PointerEventData& from, PointerEventData& to) {
  CopyFromTo(from, to);
}

void SingleTouchInputModule::ProcessTouches() {
  const std::vector<engine::Touch> touches = Input::touches();  // handlers may not change the frame's list
  for (const engine::Touch& touch : touches) {
    bool pressed = false;
    bool released = false;
    PointerEventData* data = GetTouchPointer(touch, pressed, released);
    PressAndRelease(*data, pressed, released);
    // Only the end of the touch removes the entry. A pointer that let go early because its object
    // was hidden stays in the table, and keeps its button number, until the finger lifts.
    if (released) {
      RemovePointerData(*data);
    } else {
      ProcessMove(*data);
      ProcessDrag(*data);
    }
  }
}

void SingleTouchInputModule::MouseAsTouch() {
  const MouseButtonEventData& left = GetMousePointers().GetButtonState(engine::ui::INPUT_BUTTON::LEFT);
  PointerEventData& data = *left.buttonData;
  if (left.PressedThisFrame()) data.delta = {};
  PressAndRelease(data, left.PressedThisFrame(), left.ReleasedThisFrame());
  // Like a finger, the mouse does not hover: it moves and drags only while the button is down.
  if (Input::GetMouseButton(MOUSE_LEFT_BUTTON)) {
    ProcessMove(data);
    ProcessDrag(data);
  }
}

// A tap that begins and ends within one frame gets both halves, press first. The hidden check also
// follows the press, so a control hidden by its own down handler lets go in the same frame.
void SingleTouchInputModule::PressAndRelease(PointerEventData& data, bool pressed, bool released) {
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();
  if (pressed) Press(data, current);
  // A control hidden while it is held lets go at once.
  if (released || Gone(data.pointerDrag) ||
      (data.pointerPress() && !data.pointerPress()->activeInHierarchy()))
    Release(data, current);
}

void SingleTouchInputModule::Press(PointerEventData& data, GameObject* current) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  DeselectIfSelectionChanged(current, data);
  if (data.pointerEnter.get() != current) HandlePointerExitAndEnter(data, current);
  // The down event goes to the nearest object up the hierarchy that handles it. Failing that, the
  // click handler becomes the pressed object, so that Release can still match it and send the
  // click.
  GameObject* candidate = ExecuteEvents::ExecuteHierarchy<engine::ui::IPointerDownHandler>(
      current, data, &engine::ui::IPointerDownHandler::OnPointerDown);
  if (!candidate) candidate = ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(current);
  const float now = engine::Time::unscaledTime;
  // clickTime still holds the previous press here and is overwritten below. For one control,
  // presses at 1.0 and 1.2 seconds count 2, while another at 1.6 starts again at 1.
  const bool repeated = candidate == data.lastPress() && now - data.clickTime < CLICK_INTERVAL;
  data.clickCount = repeated ? data.clickCount + 1 : 1;
  data.SetPointerPress(candidate);
  data.rawPointerPress = current;
  data.clickTime = now;
  // Looked up separately from the press target, so the two may differ, as with a button inside a
  // scrolling list.
  data.pointerDrag = ExecuteEvents::GetEventHandler<engine::ui::IDragHandler>(current);
  if (data.pointerDrag) {
    ExecuteEvents::Execute<engine::ui::IInitializePotentialDragHandler>(
        data.pointerDrag.get(), data,
        &engine::ui::IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void SingleTouchInputModule::Release(PointerEventData& data, GameObject* current) {
  GameObject* pressedObject = data.pointerPress();
  ExecuteEvents::Execute<engine::ui::IPointerUpHandler>(pressedObject, data,
                                                        &engine::ui::IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(current);
  // A click needs the release to be over the same click handler that was pressed; sliding off the
  // control before letting go gives none.
  if (pressedObject && pressedObject == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
        pressedObject, data, &engine::ui::IPointerClickHandler::OnPointerClick);
  } else if (data.pointerDrag) {
    ExecuteEvents::ExecuteHierarchy<engine::ui::IDropHandler>(current, data,
                                                              &engine::ui::IDropHandler::OnDrop);
  }
  data.eligibleForClick = false;
  data.SetPointerPress(nullptr);
  data.rawPointerPress = nullptr;
  data.dragging = false;
  // The drag's end is told last, after any drop. By then dragging is false and the pressed object
  // is cleared, but pointerDrag is still set for the handler.
  if (data.pointerDrag) {
    ExecuteEvents::Execute<engine::ui::IEndDragHandler>(data.pointerDrag.get(), data,
                                                        &engine::ui::IEndDragHandler::OnEndDrag);
  }
  data.pointerDrag = nullptr;
  // A lifted finger is over nothing, so whatever the pointer had entered gets its exit.
  HandlePointerExitAndEnter(data, nullptr);
}

}  // namespace rootmire
