#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Application;

enum class TouchPhase { BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4 };

// One finger on the screen during this frame. Positions are in pixels with the origin at the
// bottom-left corner of the screen and y growing upward (SDL's top-left origin is flipped by
// the backend before injecting).
struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::CANCELED;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  float deltaTime = 0;    // real seconds since the touch last changed
  int tapCount = 0;       // 1 for a single tap, 2 for a quick second tap near the first, ...
};

// Key codes; ESCAPE is the device's back key.
// clang-format off
enum class KeyCode {
  NONE = 0,
  BACKSPACE = 8, TAB = 9, RETURN = 13, ESCAPE = 27, SPACE = 32, DELETE = 127,
  ALPHA0 = 48, ALPHA1 = 49, ALPHA2 = 50, ALPHA3 = 51, ALPHA4 = 52,
  ALPHA5 = 53, ALPHA6 = 54, ALPHA7 = 55, ALPHA8 = 56, ALPHA9 = 57,
  A = 97,  B = 98,  C = 99,  D = 100, E = 101, F = 102, G = 103, H = 104, I = 105,
  J = 106, K = 107, L = 108, M = 109, N = 110, O = 111, P = 112, Q = 113, R = 114,
  S = 115, T = 116, U = 117, V = 118, W = 119, X = 120, Y = 121, Z = 122,
  UP_ARROW = 273, DOWN_ARROW = 274, RIGHT_ARROW = 275, LEFT_ARROW = 276,
  F1 = 282, F2 = 283, F3 = 284, F4 = 285,  F5 = 286,  F6 = 287,
  F7 = 288, F8 = 289, F9 = 290, F10 = 291, F11 = 292, F12 = 293,
  RIGHT_SHIFT = 303, LEFT_SHIFT = 304, RIGHT_CONTROL = 305, LEFT_CONTROL = 306,
};
// clang-format on

enum class DeviceOrientation {
  UNKNOWN = 0,
  PORTRAIT = 1,
  PORTRAIT_UPSIDE_DOWN = 2,
  LANDSCAPE_LEFT = 3,
  LANDSCAPE_RIGHT = 4,
  FACE_UP = 5,
  FACE_DOWN = 6,
};

// The input of this frame: touches, mouse, keys, accelerometer and orientation.
//
// Backends and tests inject raw events at any time; the application's input stage (first in
// the frame, see Install) promotes them into the state that the game reads during the frame:
// - a touch that began is BEGAN for one frame, then STATIONARY until it moves (MOVED for the
//   frame it moved in) or ends; an ENDED or CANCELED touch is seen for one frame and is gone on
//   the next;
// - a press and a release that arrive before the same frame are spread over two frames, so a
//   quick tap, click or key stroke is never lost (the later events wait for the next frame);
// - with simulateMouseWithTouches the first finger also drives the mouse (position, button 0);
// - with simulateTouchesFromMouse the left mouse button also drives a touch (MOUSE_FINGER_ID).
// Mouse positions use the same pixel convention as touches (origin bottom-left, y up).
class Input {
 public:
  static constexpr int MOUSE_FINGER_ID = 1000;  // the touch made from the mouse
  static constexpr int MOUSE_BUTTON_COUNT = 3;  // 0 left, 1 right, 2 middle

  // Sets app.pollInput: first pump (the backend's event loop, which calls the Inject functions;
  // may be empty), then the promotion of the injected events into this frame's state.
  static void Install(Application& app, std::function<void()> pump = {});
  // The promotion step on its own (what the input stage runs after the pump).
  static void BeginFrame();

  // Touches of this frame, in the order their fingers went down.
  static int touchCount();
  static const std::vector<Touch>& touches();
  // The touch at index; a neutral touch (fingerId -1, CANCELED) with a warning when out of range.
  static Touch GetTouch(int index);

  static Vector2 mousePosition();
  static Vector2 mouseScrollDelta();           // this frame's wheel movement
  static bool GetMouseButton(int button);      // held
  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButtonUp(int button);    // went up this frame

  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  static bool anyKey();                 // any key or mouse button held
  static bool anyKeyDown();             // any key or mouse button went down this frame
  // The text typed during this frame (UTF-8), as the keyboard's layout makes it.
  static const std::string& inputString();

  // In units of g. A phone lying face up reads (0, 0, -1); a shake adds short jolts.
  static Vector3 acceleration();
  static DeviceOrientation deviceOrientation();

  // Injection, for the backends and the tests. Positions in pixels, origin bottom-left.
  static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void InjectMousePosition(Vector2 position);
  static void InjectMouseButton(int button, bool down);
  static void InjectMouseScroll(Vector2 delta);
  static void InjectKey(KeyCode key, bool down);
  // Typed text (UTF-8); it reaches inputString in the next frame.
  static void InjectText(std::string_view utf8);
  // The accelerometer's reading, kept until the next injection.
  static void InjectAcceleration(Vector3 gravityUnits);
  static void InjectDeviceOrientation(DeviceOrientation orientation);

  // Settings (reset with the run state).
  static inline bool simulateMouseWithTouches = true;
  static inline bool simulateTouchesFromMouse = false;
  static inline bool touchSupported = false;  // the device has a touch screen
  static inline bool mousePresent = true;
  // Pressing this key makes a short burst of jolts on the accelerometer, standing in for a
  // shake of the device on machines that have none.
  static inline KeyCode shakeKey = KeyCode::S;
};

}  // namespace engine
