/*
 * Fills an application's input, render and present stages and carries one draw list from the
 * second to the third. The render stage decides once whether the frame is drawn and leaves the
 * answer in _drawing, which the present stage obeys and then clears. A capture request stays set
 * until a drawn frame has served it.
 */
#include "engine/backend/Backend.h"

#include "engine/Application.h"
#include "engine/FrameRenderer.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/backend/ImageFile.h"

namespace engine {

Backend::~Backend() {
  // Leave the application (if it is still running) without stages that point here.
  if (_app && _app == Application::Current()) {
    Input::Install(*_app);
    _app->render = nullptr;
    _app->present = nullptr;
  }
}

void Backend::Attach(Application& app) {
  _app = &app;
  Texture::SetFileReader(&LoadPng);
  Input::Install(app, [this] { PollEvents(); });
  app.render = [this] { RenderStage(); };
  app.present = [this] { PresentStage(); };
}

bool Backend::SaveCapture(const std::string& file, const files::WriteGuard& guard) const {
  if (!_captured) {
    LogError("No picture to write to " + file);
    return false;
  }
  return SavePng(*_captured, file, guard);
}

void Backend::RenderStage() {
  _drawing = (drawsEveryFrame() || _captureRequested) && PrepareDrawing();
  if (!_drawing) return;
  ExpectFrame();
  FrameRenderer::DrawFrame(_list);
}

void Backend::PresentStage() {
  if (!_drawing) {
    Graphics::Discard();
    return;
  }
  Graphics::Flush(_list);
  std::shared_ptr<Texture> copy = Show(_list, _captureRequested);
  // A mark for whoever times the start-up.
  if (!_shownOnce) Log("First frame drawn");
  _shownOnce = true;
  if (_captureRequested) {
    // Show may answer null when the picture cannot be read; that replaces the earlier copy, and
    // the request still counts as served.
    _captured = std::move(copy);
    _captureRequested = false;
  }
  _drawing = false;
}

}  // namespace engine
