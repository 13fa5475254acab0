#pragma once

#include <memory>

#include "engine/backend/Backend.h"

namespace engine {

class GlyphSource;
class SoftwareCanvas;

// No window and no sound device; every frame advances a fixed 1/60 s. Frames are drawn only on
// request (RequestCapture, or every frame for benchmarks), by the software canvas into a picture
// of its own, made when the first frame is drawn.
class HeadlessBackend final : public Backend {
 public:
  static constexpr float FRAME_TIME = 1.0f / 60.0f;

  // Sets the screen size the game sees.
  explicit HeadlessBackend(int width = 1280, int height = 720);
  ~HeadlessBackend() override;

  void SetDrawEveryFrame(bool value) { _drawEveryFrame = value; }
  // Frames are drawn in this many bands of rows at once (1 by default; see SoftwareCanvas).
  void SetDrawingBands(int bands);
  float FrameTime() override { return FRAME_TIME; }

 protected:
  bool drawsEveryFrame() const override { return _drawEveryFrame; }
  bool PrepareDrawing() override;
  // Wakes the canvas's threads: frames drawn one after another, as benchmarks draw them, then
  // start their bands without waiting for the threads to wake.
  void ExpectFrame() override;
  std::shared_ptr<Texture> Show(const DrawList& list, bool capture) override;

 private:
  int _width;
  int _height;
  bool _drawEveryFrame = false;
  int _bands = 1;
  std::unique_ptr<SoftwareCanvas> _canvas;
  std::shared_ptr<GlyphSource> _font;
};

}  // namespace engine
