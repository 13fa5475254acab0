/*
 * Turns raw injected events into the input state that the getters answer from during a frame. Most
 * Inject functions only append to a queue; BeginFrame clears the one-frame flags, ages the touches
 * and applies the queue in arrival order, stopping at the first event that has to wait. It then
 * lets the primary finger drive the mouse and copies the touch records into the list that the game
 * reads. Acceleration and orientation skip the queue and change at once.
 */
#include "engine/Input.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr std::size_t KEY_LIMIT = 512;  // every KeyCode value is below this
// A second tap counts as a double tap within this real time and pixel distance of the first.
constexpr float TAP_INTERVAL = 0.3f;
constexpr float TAP_DISTANCE = 40.0f;
// The shake key's burst: sideways jolts of this size (in g), alternating each frame, for this
// long; strong enough to pass a low-pass shake detector's threshold on the first frame.
constexpr float SHAKE_JOLT = 2.5f;
constexpr float SHAKE_SECONDS = 0.25f;
constexpr Vector3 REST_ACCELERATION{0, 0, -1};

// One queued event; kind decides which of the other fields count. The Inject functions fill it by
// designated initializers, which must follow declaration order, so the fields cannot be reordered
// alone.
struct PendingEvent {
  enum class KIND { TOUCH = 0, MOUSE_POSITION = 1, MOUSE_BUTTON = 2, MOUSE_SCROLL = 3, KEY = 4 };
  KIND kind = KIND::TOUCH;
  int id = 0;  // finger or mouse button
  TouchPhase phase = TouchPhase::BEGAN;
  Vector2 position{};  // also the scroll delta
  bool down = false;
  KeyCode key = KeyCode::NONE;
};

struct TouchRecord {
  Touch touch;
  float changedAt = 0;            // real time of the last change
  bool fromMouse = false;         // made from the mouse: never drives the mouse emulation
  bool changedLifecycle = false;  // began or ended during this frame's promotion
};

struct InputState {
  std::vector<PendingEvent> pending;
  // Kept apart from the event queue: typed text shows on the next frame even when key events are
  // still waiting.
  std::string pendingText;
  std::string inputString;  // the frame's typed text
  std::vector<TouchRecord> records;
  std::vector<Touch> touches;  // the frame's view of records
  int primaryFinger = -1;      // the finger that drives the mouse emulation
  Vector2 mousePosition;
  Vector2 scroll;
  std::array<bool, Input::MOUSE_BUTTON_COUNT> mouseHeld{};
  std::array<bool, Input::MOUSE_BUTTON_COUNT> mouseDown{};
  std::array<bool, Input::MOUSE_BUTTON_COUNT> mouseUp{};
  std::bitset<KEY_LIMIT> keyHeld;
  std::bitset<KEY_LIMIT> keyDown;
  std::bitset<KEY_LIMIT> keyUp;
  Vector3 acceleration = REST_ACCELERATION;
  float shakeLeft = 0;
  DeviceOrientation orientation = DeviceOrientation::LANDSCAPE_LEFT;
  Vector2 lastTapPosition;
  // Far enough back that the first touch counts as a single tap: at time 0 the gap is 1000 s, well
  // over TAP_INTERVAL.
  float lastTapTime = -1000;
  int lastTapCount = 0;
};

InputState state;

// Also drops events still queued. The settings repeat the defaults declared in Input.h, so a
// changed default has to be changed in both places.
void ResetInput() {
  state = InputState{};
  Input::simulateMouseWithTouches = true;
  Input::simulateTouchesFromMouse = false;
  Input::touchSupported = false;
  Input::mousePresent = true;
  Input::shakeKey = KeyCode::S;
}

const bool registered = OnReset(ResetInput);

bool IsEnded(TouchPhase phase) {
  return phase == TouchPhase::ENDED || phase == TouchPhase::CANCELED;
}

// The result points into state.records, so it must not be used after a record is added or erased.
TouchRecord* FindRecord(int fingerId) {
  for (TouchRecord& record : state.records) {
    if (record.touch.fingerId == fingerId) return &record;
  }
  return nullptr;
}

// Measures from the previous touch-down, not from the first of the series. Touches in one place at
// 1.0, 1.2 and 1.45 s count 1, 2 and 3, though the last comes 0.45 s after the first; another at
// 2.0 s starts again at 1.
int NextTapCount(Vector2 position, float now) {
  const bool repeated = now - state.lastTapTime <= TAP_INTERVAL &&
                        Vector2::Distance(position, state.lastTapPosition) <= TAP_DISTANCE;
  state.lastTapCount = repeated ? state.lastTapCount + 1 : 1;
  state.lastTapTime = now;
  state.lastTapPosition = position;
  return state.lastTapCount;
}

void MoveRecord(TouchRecord& record, Vector2 position, float now) {
  Touch& touch = record.touch;
  if (position == touch.position) return;
  // Summed, because several moves may arrive in one frame: from x = 10 to 14 and then 20 gives a
  // delta of 10. AgeTouches sets it back to zero.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  touch.deltaTime = now - record.changedAt;
  record.changedAt = now;
  // A touch that began this frame stays BEGAN however far it moves; otherwise the game would miss
  // its start.
  if (touch.phase == TouchPhase::STATIONARY) touch.phase = TouchPhase::MOVED;
}

void BeginRecord(int fingerId, Vector2 position, bool fromMouse, float now) {
  TouchRecord record;
  record.touch.fingerId = fingerId;
  record.touch.phase = TouchPhase::BEGAN;
  record.touch.position = position;
  record.touch.tapCount = NextTapCount(position, now);
  record.changedAt = now;
  record.fromMouse = fromMouse;
  record.changedLifecycle = true;
  state.records.push_back(record);
  // The first finger keeps the mouse until it ends; later ones do not take over. A touch made from
  // the mouse is kept out, as it would drive the very button that made it.
  const bool anotherFingerDown = state.primaryFinger >= 0;
  if (!fromMouse && !anotherFingerDown) state.primaryFinger = fingerId;
}

// Answers false when the event has to wait for the next frame: a finger begins or ends at most
// once per frame, so that every phase is seen by the game.
bool ApplyTouch(int fingerId, TouchPhase phase, Vector2 position, bool fromMouse, float now) {
  TouchRecord* record = FindRecord(fingerId);
  if (record && record->changedLifecycle) {
    // Moving a touch that began this frame is fine; ending it or beginning it again waits.
    if (phase == TouchPhase::MOVED || phase == TouchPhase::STATIONARY) {
      // A move that follows the end of its touch within the frame is used up without effect.
      if (!IsEnded(record->touch.phase)) MoveRecord(*record, position, now);
      return true;
    }
    // False keeps the event at the head of the queue, and everything behind it waits too, which
    // preserves the arrival order.
    return false;
  }
  switch (phase) {
    case TouchPhase::BEGAN:
      if (record) {
        // A finger that went down again without an end: the old touch is cancelled first.
        record->touch.phase = TouchPhase::CANCELED;
        record->changedLifecycle = true;
        // The same event is tried again next frame, when AgeTouches has removed the cancelled
        // record, and then begins a new touch.
        return false;
      }
      BeginRecord(fingerId, position, fromMouse, now);
      return true;
    case TouchPhase::MOVED:
    case TouchPhase::STATIONARY:
      if (record) MoveRecord(*record, position, now);
      return true;  // a move of an unknown finger is dropped
    case TouchPhase::ENDED:
    case TouchPhase::CANCELED:
      if (record) {
        // Moved first, so that the last stretch counts in deltaPosition; the phase is set
        // afterwards because MoveRecord may change it to MOVED.
        MoveRecord(*record, position, now);
        record->touch.phase = phase;
        record->changedLifecycle = true;
      }
      return true;
  }
  return true;
}

bool ApplyMouseButton(int button, bool down, float now) {
  const auto index = static_cast<std::size_t>(button);
  if (state.mouseDown[index] || state.mouseUp[index]) return false;
  if (state.mouseHeld[index] == down) return true;
  state.mouseHeld[index] = down;
  (down ? state.mouseDown : state.mouseUp)[index] = true;
  if (button == 0 && Input::simulateTouchesFromMouse) {
    // A button event carries no position of its own, so the touch starts or ends at the last mouse
    // position applied.
    ApplyTouch(Input::MOUSE_FINGER_ID, down ? TouchPhase::BEGAN : TouchPhase::ENDED, state.mousePosition,
               true, now);
  }
  return true;
}

void ApplyMousePosition(Vector2 position, float now) {
  state.mousePosition = position;
  // The record appears with the press, so moving the mouse with no button down makes no touch. The
  // result below can be ignored, since a move never has to wait.
  if (Input::simulateTouchesFromMouse && FindRecord(Input::MOUSE_FINGER_ID)) {
    ApplyTouch(Input::MOUSE_FINGER_ID, TouchPhase::MOVED, position, true, now);
  }
}

bool ApplyKey(KeyCode key, bool down) {
  const auto index = static_cast<std::size_t>(key);
  if (state.keyDown[index] || state.keyUp[index]) return false;
  // A repeated press of a held key, or a release of one that is not held, is used up without
  // raising a flag.
  if (state.keyHeld[index] == down) return true;
  state.keyHeld[index] = down;
  (down ? state.keyDown : state.keyUp)[index] = true;
  // BeginFrame has already taken this frame's time off shakeLeft, so the burst starts at its full
  // length; pressing again restarts it.
  if (down && key == Input::shakeKey) state.shakeLeft = SHAKE_SECONDS;
  return true;
}

bool Apply(const PendingEvent& event, float now) {
  switch (event.kind) {
    case PendingEvent::KIND::TOUCH:
      return ApplyTouch(event.id, event.phase, event.position, false, now);
    case PendingEvent::KIND::MOUSE_POSITION:
      ApplyMousePosition(event.position, now);
      return true;
    case PendingEvent::KIND::MOUSE_BUTTON:
      return ApplyMouseButton(event.id, event.down, now);
    case PendingEvent::KIND::MOUSE_SCROLL:
      state.scroll += event.position;
      return true;
    case PendingEvent::KIND::KEY:
      return ApplyKey(event.key, event.down);
  }
  return true;
}

// What last frame showed as ended is gone; the rest stands still until an event moves it.
void AgeTouches() {
  // Must come before the loop, which would turn ended touches back into STATIONARY ones. Erasing
  // keeps the others in the order they went down.
  std::erase_if(state.records, [](const TouchRecord& record) { return IsEnded(record.touch.phase); });
  for (TouchRecord& record : state.records) {
    record.touch.phase = TouchPhase::STATIONARY;
    record.touch.deltaPosition = Vector2{};
    record.changedLifecycle = false;
  }
}

// The first finger stands in for the left mouse button.
void EmulateMouse() {
  if (!Input::simulateMouseWithTouches || state.primaryFinger < 0) return;
  const TouchRecord* primary = FindRecord(state.primaryFinger);
  // The finger may have ended while simulateMouseWithTouches was off, leaving its id behind.
  if (!primary) {
    state.primaryFinger = -1;
    return;
  }
  // Runs after the queue, so the finger's position wins over mouse positions injected for the same
  // frame.
  state.mousePosition = primary->touch.position;
  if (primary->touch.phase == TouchPhase::BEGAN && !state.mouseHeld[0]) {
    state.mouseHeld[0] = true;
    state.mouseDown[0] = true;
  } else if (IsEnded(primary->touch.phase)) {
    // No release is reported unless the button was held; a cancelled touch releases it just as an
    // ended one does.
    if (state.mouseHeld[0]) state.mouseUp[0] = true;
    state.mouseHeld[0] = false;
    state.primaryFinger = -1;
  }
}

bool ValidButton(int button) {
  if (button >= 0 && button < Input::MOUSE_BUTTON_COUNT) return true;
  LogWarning("Input: no mouse button " + std::to_string(button));
  return false;
}

// Checked before queueing, because ApplyKey indexes the bitsets without a check. A negative code
// becomes a huge unsigned index and fails the same comparison.
bool ValidKey(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  if (key != KeyCode::NONE && index < KEY_LIMIT) return true;
  LogWarning("Input: no key " + std::to_string(static_cast<int>(key)));
  return false;
}

// The silent counterpart of ValidButton, for the getters: a button out of range simply reads as
// false.
bool InRange(int button) {
  return button >= 0 && button < Input::MOUSE_BUTTON_COUNT;
}

bool KeyBit(const std::bitset<KEY_LIMIT>& bits, KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  return index < KEY_LIMIT && bits[index];
}

}  // namespace

void Input::Install(Application& app, std::function<void()> pump) {
  app.pollInput = [pump = std::move(pump)] {
    if (pump) pump();
    BeginFrame();
  };
}

void Input::BeginFrame() {
  const float now = Time::realtimeSinceStartup;
  state.mouseDown = {};
  state.mouseUp = {};
  state.keyDown.reset();
  state.keyUp.reset();
  state.scroll = Vector2{};
  state.inputString = std::move(state.pendingText);
  // A moved-from string has unspecified contents, so it is emptied explicitly.
  state.pendingText.clear();
  state.shakeLeft -= Time::unscaledDeltaTime;
  AgeTouches();

  // If S down, S up and A down arrive together, this frame applies only S down: S up waits because
  // S already changed, and A down waits behind it. The next frame applies both. Only the applied
  // front part is erased.
  std::size_t applied = 0;
  while (applied < state.pending.size() && Apply(state.pending[applied], now)) ++applied;
  state.pending.erase(state.pending.begin(), state.pending.begin() + static_cast<std::ptrdiff_t>(applied));

  EmulateMouse();
  state.touches.clear();
  for (const TouchRecord& record : state.records) state.touches.push_back(record.touch);
}

int Input::touchCount() {
  return static_cast<int>(state.touches.size());
}

// The reference stays valid, but the next BeginFrame replaces the contents; copy what has to
// outlast the frame.
const std::vector<Touch>& Input::touches() {
  return state.touches;
}

Touch Input::GetTouch(int index) {
  if (index >= 0 && index < touchCount()) return state.touches[static_cast<std::size_t>(index)];
  LogWarning("Input: no touch at index " + std::to_string(index));
  return Touch{};
}

Vector2 Input::mousePosition() {
  return state.mousePosition;
}

Vector2 Input::mouseScrollDelta() {
  return state.scroll;
}

bool Input::GetMouseButton(int button) {
  return InRange(button) && state.mouseHeld[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
  return InRange(button) && state.mouseDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
  return InRange(button) && state.mouseUp[static_cast<std::size_t>(button)];
}

bool Input::GetKey(KeyCode key) {
  return KeyBit(state.keyHeld, key);
}

bool Input::GetKeyDown(KeyCode key) {
  return KeyBit(state.keyDown, key);
}

bool Input::GetKeyUp(KeyCode key) {
  return KeyBit(state.keyUp, key);
}

bool Input::anyKey() {
  // The three buttons are written out, so a larger MOUSE_BUTTON_COUNT needs more terms here and in
  // anyKeyDown.
  return state.keyHeld.any() || state.mouseHeld[0] || state.mouseHeld[1] || state.mouseHeld[2];
}

bool Input::anyKeyDown() {
  return state.keyDown.any() || state.mouseDown[0] || state.mouseDown[1] || state.mouseDown[2];
}

const std::string& Input::inputString() {
  return state.inputString;
}

Vector3 Input::acceleration() {
  if (state.shakeLeft <= 0) return state.acceleration;
  // At rest, a burst reads (2.5, 0, -1) on even frames and (-2.5, 0, -1) on odd ones; the stored
  // reading itself is not changed.
  const float side = Time::frameCount % 2 == 0 ? SHAKE_JOLT : -SHAKE_JOLT;
  return state.acceleration + Vector3{side, 0, 0};
}

DeviceOrientation Input::deviceOrientation() {
  return state.orientation;
}

// A negative primaryFinger means that there is none, so a finger injected with a negative id would
// not drive the mouse.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
  state.pending.push_back(
      {.kind = PendingEvent::KIND::TOUCH, .id = fingerId, .phase = phase, .position = position});
}

void Input::InjectMousePosition(Vector2 position) {
  state.pending.push_back({.kind = PendingEvent::KIND::MOUSE_POSITION, .position = position});
}

void Input::InjectMouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  state.pending.push_back({.kind = PendingEvent::KIND::MOUSE_BUTTON, .id = button, .down = down});
}

void Input::InjectMouseScroll(Vector2 delta) {
  state.pending.push_back({.kind = PendingEvent::KIND::MOUSE_SCROLL, .position = delta});
}

void Input::InjectKey(KeyCode key, bool down) {
  if (!ValidKey(key)) return;
  state.pending.push_back({.kind = PendingEvent::KIND::KEY, .down = down, .key = key});
}

void Input::InjectText(std::string_view utf8) {
  state.pendingText += utf8;
}

// Not queued: of several readings between two frames, only the last is seen.
void Input::InjectAcceleration(Vector3 gravityUnits) {
  state.acceleration = gravityUnits;
}

void Input::InjectDeviceOrientation(DeviceOrientation orientation) {
  state.orientation = orientation;
}

}  // namespace engine
