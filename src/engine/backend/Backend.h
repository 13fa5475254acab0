#pragma once

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Files.h"

namespace engine {

class Application;
class Texture;

// Where frames go: HeadlessBackend (tests, tools, offscreen screenshots) or SdlWindowBackend.
// Attached to an application, it fills the input, render and present stages: the render stage
// builds the frame's draw list, the present stage adds the immediate quads and shows it. A frame
// that is not to be drawn builds nothing.
class Backend {
 public:
  Backend() = default;
  virtual ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  void Attach(Application& app);
  // Seconds the next frame advances.
  virtual float FrameTime() = 0;

  // The next frame is drawn (also where frames are not drawn otherwise) and copied.
  void RequestCapture() { _captureRequested = true; }
  // The last copy; null before one was made.
  const std::shared_ptr<Texture>& capturedFrame() const { return _captured; }
  // Writes the last copy as PNG, where guard lets it; false, with a log line, without one or when
  // writing fails.
  bool SaveCapture(const std::string& file, const files::WriteGuard& guard = {}) const;

 protected:
  // The event pump, run first in every frame: feeds Input, may ask the application to quit.
  virtual void PollEvents() {}
  virtual bool drawsEveryFrame() const = 0;
  // Makes drawing possible (a canvas, a font) before the first frame is drawn; false when it
  // cannot be.
  virtual bool PrepareDrawing() = 0;
  // The frame's draw list is about to be built, and then shown: what shows it may get ready
  // meanwhile. Nothing by default.
  virtual void ExpectFrame() {}
  // Shows a frame; answers a copy of the picture when one is asked for.
  virtual std::shared_ptr<Texture> Show(const DrawList& list, bool capture) = 0;

  Application* application() const { return _app; }

 private:
  void RenderStage();
  void PresentStage();

  Application* _app = nullptr;
  DrawList _list;
  bool _captureRequested = false;
  bool _drawing = false;  // the current frame is being drawn
  bool _shownOnce = false;
  std::shared_ptr<Texture> _captured;
};

}  // namespace engine
