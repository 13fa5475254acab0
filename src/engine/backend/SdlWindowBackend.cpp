#include "engine/backend/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/backend/SdlCanvas.h"
#include "engine/backend/SoftwareCanvas.h"
#include "engine/backend/TtfGlyphSource.h"

namespace engine {

namespace {

// SDL's key codes for ASCII keys are the characters themselves, as are ours.
KeyCode ToKeyCode(SDL_Keycode key) {
  const bool ascii = key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_ESCAPE ||
                     key == SDLK_SPACE || key == SDLK_DELETE || (key >= SDLK_0 && key <= SDLK_9) ||
                     (key >= SDLK_a && key <= SDLK_z);
  if (ascii) return static_cast<KeyCode>(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + static_cast<int>(key - SDLK_F1));
  }
  switch (key) {
    case SDLK_UP:
      return KeyCode::UP_ARROW;
    case SDLK_DOWN:
      return KeyCode::DOWN_ARROW;
    case SDLK_RIGHT:
      return KeyCode::RIGHT_ARROW;
    case SDLK_LEFT:
      return KeyCode::LEFT_ARROW;
    case SDLK_RSHIFT:
      return KeyCode::RIGHT_SHIFT;
    case SDLK_LSHIFT:
      return KeyCode::LEFT_SHIFT;
    case SDLK_RCTRL:
      return KeyCode::RIGHT_CONTROL;
    case SDLK_LCTRL:
      return KeyCode::LEFT_CONTROL;
    default:
      return KeyCode::NONE;
  }
}

// SDL numbers mouse buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
int ToMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// Key repeats are not new presses.
void InjectKey(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return;
  if (const KeyCode code = ToKeyCode(key.keysym.sym); code != KeyCode::NONE) {
    Input::InjectKey(code, key.type == SDL_KEYDOWN);
  }
}

double SecondsBetween(std::uint64_t from, std::uint64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(const Settings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("Cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!window) {
    LogError(std::string("Cannot open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    LogError(std::string("Cannot draw into the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<SdlWindowBackend>(
      new SdlWindowBackend(window, std::make_unique<SdlCanvas>(renderer)));
}

SdlWindowBackend::SdlWindowBackend(SDL_Window* window, std::unique_ptr<SdlCanvas> canvas)
    : _window(window), _canvas(std::move(canvas)), _font(TtfGlyphSource::OpenDefaultWhenNeeded()) {
  if (_font) Font::SetSource(_font);
  Input::touchSupported = SDL_GetNumTouchDevices() > 0;
  UpdateScreenSize();
  // SDL's software renderer fills triangles several times slower than the canvas.
  if (_canvas->software()) {
    _software = std::make_unique<SoftwareCanvas>(Screen::width, Screen::height);
    Log("Drawing frames in software");
  }
  _lastFrame = SDL_GetPerformanceCounter();
}

SdlWindowBackend::~SdlWindowBackend() {
  if (_font && Font::source() == _font.get()) Font::SetSource(nullptr);
  _canvas.reset();  // the renderer goes before its window
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The last part of SDL to go also lets go of what SDL keeps for the whole process.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

float SdlWindowBackend::FrameTime() {
  const double target = 1.0 / std::max(1, Application::targetFrameRate);
  std::uint64_t now = SDL_GetPerformanceCounter();
  const double early = target - SecondsBetween(_lastFrame, now);
  // The display's own pace usually holds a frame long enough; a faster display needs a wait.
  if (early > 0.001) {
    SDL_Delay(static_cast<Uint32>(early * 1000.0));
    now = SDL_GetPerformanceCounter();
  }
  const double elapsed = SecondsBetween(_lastFrame, now);
  _lastFrame = now;
  return std::min(static_cast<float>(elapsed), MAX_FRAME_TIME);
}

void SdlWindowBackend::UpdateScreenSize() {
  int width = 0, height = 0, points = 0, unused = 0;
  _canvas->GetSize(width, height);
  SDL_GetWindowSize(_window, &points, &unused);
  if (width <= 0 || height <= 0) return;
  Screen::width = width;
  Screen::height = height;
  _pixelsPerPoint = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f;
}

int SdlWindowBackend::FingerId(std::int64_t sdlFinger, bool release) {
  auto found = _fingers.find(sdlFinger);
  if (found == _fingers.end()) {
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
      ++id;
    }
    found = _fingers.emplace(sdlFinger, id).first;
  }
  const int id = found->second;
  if (release) _fingers.erase(found);
  return id;
}

void SdlWindowBackend::SetMinimized(bool minimized) {
  // A restore also ends a maximised state; only the end of a minimised one is a return.
  if (_minimized == minimized) return;
  _minimized = minimized;
  if (Application* app = application()) app->Pause(minimized);
}

void SdlWindowBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void SdlWindowBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (Application* app = application()) app->Quit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetMinimized(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetMinimized(false);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      InjectKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::InjectText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Input::InjectMousePosition(MousePixel(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && ToMouseButton(event.button.button) >= 0) {
        Input::InjectMousePosition(MousePixel(event.button.x, event.button.y));
        Input::InjectMouseButton(ToMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) {
        Input::InjectMouseScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      InjectFinger(event.tfinger);
      break;
    default:
      break;
  }
}

Vector2 SdlWindowBackend::MousePixel(int x, int y) const {
  return {static_cast<float>(x) * _pixelsPerPoint,
          static_cast<float>(Screen::height) - static_cast<float>(y) * _pixelsPerPoint};
}

void SdlWindowBackend::InjectFinger(const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // made from the mouse, which is already counted
  const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
                           : finger.type == SDL_FINGERUP ? TouchPhase::ENDED
                                                         : TouchPhase::MOVED;
  const Vector2 position{finger.x * static_cast<float>(Screen::width),
                         (1.0f - finger.y) * static_cast<float>(Screen::height)};
  Input::InjectTouch(FingerId(finger.fingerId, phase == TouchPhase::ENDED), phase, position);
}

std::shared_ptr<Texture> SdlWindowBackend::Show(const DrawList& list, bool capture) {
  std::shared_ptr<Texture> copy;
  if (_software) {
    if (_software->picture().width() != Screen::width || _software->picture().height() != Screen::height)
      _software->Resize(Screen::width, Screen::height);
    _software->Draw(list);
    _canvas->DrawPicture(_software->picture());
    if (capture) copy = _software->CopyPicture();
  } else {
    _canvas->Draw(list);
    // Read before presenting: afterwards the picture belongs to the display.
    if (capture) copy = _canvas->ReadPixels();
  }
  SDL_RenderPresent(_canvas->renderer());
  return copy;
}

}  // namespace engine
