#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/backend/Backend.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace engine {

class GlyphSource;
class SdlCanvas;
class SoftwareCanvas;

// An SDL2 window (landscape, resizable, fullscreen on request) drawn with SDL_RenderGeometry on
// an accelerated renderer, synchronised with the display; or, where there is none or its driver
// itself draws in software (llvmpipe, softpipe, swrast), by the software canvas, whose picture is
// copied into the window's own surface. SDL_RENDER_DRIVER still chooses: "software" asks for the
// canvas, any other name for that renderer. Frames aim at Application::targetFrameRate. Its
// events reach Input: touches, the mouse (touches that SDL also reports as mouse events are not
// counted twice), keys (Escape is the back key) and window changes.
class SdlWindowBackend final : public Backend {
 public:
  struct Settings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Rootmire";
  };

  // The longest step a frame may take, however long it really took.
  static constexpr float MAX_FRAME_TIME = 1.0f / 15.0f;

  // Null, with the reason in the log, when no window can be opened: also where SDL finds no
  // display and would open its offscreen window, unless SDL_VIDEODRIVER asks for that. The log
  // names the video driver and the renderer chosen.
  static std::unique_ptr<SdlWindowBackend> Open(const Settings& settings);
  ~SdlWindowBackend() override;

  // The measured time since the previous frame, after waiting out the rest of the frame's share.
  float FrameTime() override;

 protected:
  void PollEvents() override;
  bool drawsEveryFrame() const override { return true; }
  bool PrepareDrawing() override { return true; }
  // The canvas's threads are not woken ahead of a frame (ExpectFrame): at 60 frames a second,
  // their waiting for it would cost more of the processor than the moment it saves is worth.
  std::shared_ptr<Texture> Show(const DrawList& list, bool capture) override;

 private:
  // Without a canvas, the software canvas draws.
  SdlWindowBackend(SDL_Window* window, std::unique_ptr<SdlCanvas> canvas);
  void Handle(const SDL_Event& event);
  // Mouse positions come in window points, y down; the game wants pixels, y up.
  Vector2 MousePixel(int x, int y) const;
  void InjectFinger(const SDL_TouchFingerEvent& finger);
  void UpdateScreenSize();
  // Minimising the window sends the game to the background; showing it again brings it back.
  void SetMinimized(bool minimized);
  int FingerId(std::int64_t sdlFinger, bool release);
  // Copies the software canvas's picture into the window's surface and shows it.
  void ShowPicture();

  SDL_Window* _window;
  std::unique_ptr<SdlCanvas> _canvas;         // the accelerated renderer's, or null
  std::unique_ptr<SoftwareCanvas> _software;  // draws the frames when there is no accelerated renderer
  std::shared_ptr<GlyphSource> _font;
  std::unordered_map<std::int64_t, int> _fingers;  // SDL's finger ids to small ones
  std::uint64_t _lastFrame = 0;
  float _pixelsPerPoint = 1;  // window pixels per mouse unit (above 1 on dense screens)
  bool _minimized = false;
};

}  // namespace engine
