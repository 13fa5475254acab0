#include "engine/backend/HeadlessBackend.h"

#include "engine/Application.h"
#include "engine/Font.h"
#include "engine/Render.h"
#include "engine/backend/SoftwareCanvas.h"
#include "engine/backend/TtfGlyphSource.h"

namespace engine {

// The font is there from the start, as in a window: pictures painted from its glyphs before the
// first drawn frame need it too. It opens its file only when a glyph is first asked for.
HeadlessBackend::HeadlessBackend(int width, int height)
    : _width(width), _height(height), _font(TtfGlyphSource::OpenDefaultWhenNeeded()) {
  Screen::width = width;
  Screen::height = height;
  Font::SetSource(_font);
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
