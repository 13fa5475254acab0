#include "engine/backend/HeadlessBackend.h"

#include "engine/Application.h"
#include "engine/Font.h"
#include "engine/Render.h"
#include "engine/backend/SoftwareCanvas.h"
#include "engine/backend/TtfGlyphSource.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) : _width(width), _height(height) {
  Screen::width = width;
  Screen::height = height;
}

HeadlessBackend::~HeadlessBackend() {
  if (_font && Font::source() == _font.get()) Font::SetSource(nullptr);
}

void HeadlessBackend::SetDrawingBands(int bands) {
  _bands = bands;
  if (_canvas) _canvas->SetBands(bands);
}

bool HeadlessBackend::PrepareDrawing() {
  if (_canvas) return true;
  _canvas = std::make_unique<SoftwareCanvas>(_width, _height);
  _canvas->SetBands(_bands);
  // Texts need a font; without one the rest of the picture is still drawn.
  _font = TtfGlyphSource::OpenDefaultWhenNeeded();
  if (_font) Font::SetSource(_font);
  return true;
}

void HeadlessBackend::ExpectFrame() {
  _canvas->ExpectFrame();
}

std::shared_ptr<Texture> HeadlessBackend::Show(const DrawList& list, bool capture) {
  _canvas->Draw(list);
  return capture ? _canvas->CopyPicture() : nullptr;
}

}  // namespace engine
