#include "engine/backend/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SDL_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// SDL's video drivers that show nothing on a screen: SDL falls back on its offscreen driver where
// it finds no display.
bool ShowsNothing(std::string_view driver) {
  return SameName(driver, "offscreen") || SameName(driver, "dummy") || SameName(driver, "evdev");
}

// The graphics drivers that draw on the processor, slower than the software canvas and with far
// more memory.
bool IsSoftwareGraphicsDriver(std::string_view name) {
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast"}) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

// The OpenGL driver behind an OpenGL renderer (whose context SDL has just made current), or empty.
std::string GraphicsDriverOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return "";
  constexpr unsigned GL_RENDERER = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

std::string RendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  const std::string name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
  const std::string driver = GraphicsDriverOf(renderer);
  return driver.empty() ? name : name + " (" + driver + ")";
}

// Where the kernel offers no graphics processor to render with (no render node), every OpenGL
// driver draws in software: the canvas draws without loading one, which would take tens of
// megabytes only to find that out.
constexpr const char* GRAPHICS_DEVICES = "/dev/dri";
constexpr std::string_view RENDER_NODE = "renderD";

bool HasGraphicsProcessor() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(GRAPHICS_DEVICES, error)) {
    if (entry.path().filename().string().starts_with(RENDER_NODE)) return true;
  }
  return false;
}

// The accelerated renderer for the window; null where the software canvas is to draw: where there
// is none, where its driver draws in software, or where SDL_RENDER_DRIVER asks for software.
// Says in `chosen` what draws.
std::unique_ptr<SdlCanvas> AcceleratedCanvas(SDL_Window* window, std::string& chosen) {
  const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (requested && SameName(requested, "software")) {
    chosen = "the software canvas, as SDL_RENDER_DRIVER asks";
    return nullptr;
  }
  if (!requested && !HasGraphicsProcessor()) {
    chosen = std::string("the software canvas: no graphics processor (") + GRAPHICS_DEVICES +
             " has no render node), so any accelerated renderer would draw in software";
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    chosen = std::string("the software canvas: no accelerated renderer (") + SDL_GetError() + ")";
    return nullptr;
  }
  const std::string name = RendererName(renderer);
  if (!requested && IsSoftwareGraphicsDriver(GraphicsDriverOf(renderer))) {
    SDL_DestroyRenderer(renderer);
    chosen = "the software canvas: the accelerated renderer " + name + " draws in software";
    return nullptr;
  }
  chosen = "the renderer " + name;
  return std::make_unique<SdlCanvas>(renderer);
}

// Bands of rows the software canvas draws at once in a window: half the processors, up to four,
// so that the rest of the machine keeps some.
constexpr int MOST_WINDOW_BANDS = 4;
int WindowBands() {
  return std::clamp(SDL_GetCPUCount() / 2, 1, MOST_WINDOW_BANDS);
}

// The picture's RGBA pixels into a row of the window's surface; a format other than the two that
// windows use is converted by SDL.
void CopyRow(const std::uint32_t* from, std::uint32_t* to, int count, Uint32 format) {
  if (format == SDL_PIXELFORMAT_RGBA32) {
    std::copy_n(from, count, to);
    return;
  }
  // Red and blue change places.
  for (int i = 0; i < count; ++i) {
    const std::uint32_t pixel = from[i];
    to[i] = (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
  }
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(const Settings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("Cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "none";
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (ShowsNothing(driver) && !(requested && SameName(requested, driver))) {
    LogError(
        "No display could be opened (no DISPLAY or WAYLAND_DISPLAY answers): SDL chose the video driver " +
        driver + ", which shows no window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
  std::string chosen;
  std::unique_ptr<SdlCanvas> canvas = AcceleratedCanvas(window, chosen);
  if (!canvas) {
    // The picture goes straight into the window's surface; SDL would otherwise show that
    // surface through a renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
      LogError(std::string("Cannot draw into the window: ") + SDL_GetError());
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return nullptr;
    }
  }
  Log("Video driver " + driver + "; drawing with " + chosen);
  return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(window, std::move(canvas)));
}

SdlWindowBackend::SdlWindowBackend(SDL_Window* window, std::unique_ptr<SdlCanvas> canvas)
    : _window(window), _canvas(std::move(canvas)), _font(TtfGlyphSource::OpenDefaultWhenNeeded()) {
  if (_font) Font::SetSource(_font);
  Input::touchSupported = SDL_GetNumTouchDevices() > 0;
  UpdateScreenSize();
  if (!_canvas) {
    _software = std::make_unique<SoftwareCanvas>(Screen::width, Screen::height);
    _software->SetBands(WindowBands());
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
  if (_canvas) {
    _canvas->GetSize(width, height);
  } else {
    SDL_GetWindowSizeInPixels(_window, &width, &height);
  }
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
  if (_software) {
    if (_software->picture().width() != Screen::width || _software->picture().height() != Screen::height)
      _software->Resize(Screen::width, Screen::height);
    _software->Draw(list);
    ShowPicture();
    return capture ? _software->CopyPicture() : nullptr;
  }
  _canvas->Draw(list);
  // Read before presenting: afterwards the picture belongs to the display.
  std::shared_ptr<Texture> copy = capture ? _canvas->ReadPixels() : nullptr;
  SDL_RenderPresent(_canvas->renderer());
  return copy;
}

void SdlWindowBackend::ShowPicture() {
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  const Texture& picture = _software->picture();
  // While a resize is under way the picture and the surface may differ: the next frame fits.
  if (!surface || surface->w != picture.width() || surface->h != picture.height()) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const Uint32 format = surface->format->format;
  if (surface->format->BytesPerPixel == 4 &&
      (format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_ARGB8888 ||
       format == SDL_PIXELFORMAT_RGB888)) {
    for (int y = 0; y < picture.height(); ++y) {
      CopyRow(
          picture.pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width()),
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                           static_cast<std::ptrdiff_t>(y) * surface->pitch),
          picture.width(), format);
    }
  } else {
    SDL_ConvertPixels(picture.width(), picture.height(), SDL_PIXELFORMAT_RGBA32, picture.pixels().data(),
                      picture.width() * 4, format, surface->pixels, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(_window);
}

}  // namespace engine
