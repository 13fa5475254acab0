/*
 * Turns characters into alpha pictures and advances with SDL_ttf, from a font file that fontconfig
 * finds by family name. The default font is looked up under two names in turn, and a deferred
 * source can put that search off until a glyph or a line height is first asked for. One open font
 * serves every size: a request first switches it to its pixel size, so the source carries state
 * from call to call. Opening starts SDL_ttf and destruction stops it, and the two must stay
 * paired.
 */
#include "engine/backend/TtfGlyphSource.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <optional>

#include "engine/Log.h"

namespace engine {

namespace {

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

const FcChar8* FcText(const char* text) {
  return reinterpret_cast<const FcChar8*>(text);
}

// The file of an installed font family; fontconfig answers its nearest match for any name, so
// only a match that really is the family counts.
std::optional<FontFile> FindFamily(const char* family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<FontFile> result;
  FcPattern* pattern = FcNameParse(FcText(family));
  // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
  // rules, then the defaults for what is still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult outcome = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &outcome)) {
    FcChar8* name = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    bool sameFamily = false;
    // A font can list several family names, for example one per language; one that equals the
    // wanted name, ignoring case, is enough.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      sameFamily = sameFamily || strcasecmp(reinterpret_cast<const char*>(name), family) == 0;
    }
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      // The index stays 0 when the match holds none; in a collection file it selects the face.
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // The path is copied here because file points into match, which is destroyed next.
      result = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return result;
}

// The size glyph files open at; every use sets its own size.
constexpr int OPEN_SIZE = 32;

// Opens the default font on first use; without one it answers no glyph, as no source would.
class DeferredGlyphSource final : public GlyphSource {
 public:
  bool RenderGlyph(char32_t codePoint, int pixelSize, GlyphImage& out) override {
    GlyphSource* font = Font();
    return font && font->RenderGlyph(codePoint, pixelSize, out);
  }
  int LineHeight(int pixelSize) override {
    GlyphSource* font = Font();
    return font ? font->LineHeight(pixelSize) : 0;
  }

 private:
  GlyphSource* Font() {
    // _tried is set even when opening fails, so a missing font costs one search and its log lines
    // once, not again for each glyph.
    if (!_tried) _font = TtfGlyphSource::OpenDefault();
    _tried = true;
    return _font.get();
  }

  std::shared_ptr<TtfGlyphSource> _font;
  bool _tried = false;
};

}  // namespace

std::shared_ptr<TtfGlyphSource> TtfGlyphSource::OpenDefault() {
  std::optional<FontFile> file = FindFamily(CJK_FAMILY);
  if (!file) {
    LogWarning(std::string("No font \"") + CJK_FAMILY + "\": Chinese texts will show as '?'; using " +
               FALLBACK_FAMILY);
    file = FindFamily(FALLBACK_FAMILY);
  }
  if (!file) {
    LogError("No font found: texts are not drawn");
    return nullptr;
  }
  return OpenFile(file->path, file->faceIndex);
}

std::shared_ptr<GlyphSource> TtfGlyphSource::OpenDefaultWhenNeeded() {
  return std::make_shared<DeferredGlyphSource>();
}

std::shared_ptr<TtfGlyphSource> TtfGlyphSource::OpenFile(const std::string& file, int faceIndex) {
  if (TTF_Init() != 0) {
    LogError(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), OPEN_SIZE, faceIndex);
  if (!font) {
    LogError("Cannot open font " + file + ": " + TTF_GetError());
    // Balances the TTF_Init above. SDL_ttf counts its starts, so other open sources keep working.
    TTF_Quit();
    return nullptr;
  }
  // The constructor is private, out of std::make_shared's reach. From here on the destructor owes
  // both the TTF_CloseFont and the TTF_Quit.
  return std::shared_ptr<TtfGlyphSource>(new TtfGlyphSource(font));
}

TtfGlyphSource::~TtfGlyphSource() {
  // The font is closed first, while the library it belongs to is still running.
  TTF_CloseFont(_font);
  TTF_Quit();
}

// _size starts at 0 rather than OPEN_SIZE, so a first request for 32 still sets the size. It
// changes only on success, so a refused size is tried again next time.
bool TtfGlyphSource::UseSize(int pixelSize) {
  if (pixelSize == _size) return true;
  if (pixelSize <= 0 || TTF_SetFontSize(_font, pixelSize) != 0) return false;
  _size = pixelSize;
  return true;
}

// False means that the font has no such glyph or cannot measure it at this size, and out is then
// left untouched.
bool TtfGlyphSource::RenderGlyph(char32_t codePoint, int pixelSize, GlyphImage& out) {
  if (!UseSize(pixelSize) || !TTF_GlyphIsProvided32(_font, codePoint)) return false;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(_font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
  out = {};
  out.advance = static_cast<float>(advance);
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(_font, codePoint, SDL_Color{255, 255, 255, 255});
  if (!surface) return true;  // nothing to draw (a space), but it still advances
  // The picture starts at the line's top and, for a glyph reaching left of the pen, that far left.
  out.left = std::min(0, minX);
  out.width = surface->w;
  out.height = surface->h;
  out.alpha.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  SDL_LockSurface(surface);
  const SDL_PixelFormat* format = surface->format;
  for (int y = 0; y < surface->h; ++y) {
    // SDL may pad its rows, so the source steps by pitch, while out.alpha is packed at exactly
    // width bytes a row.
    const auto* row = reinterpret_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t pixel = 0;
      SDL_memcpy(&pixel, row + x * format->BytesPerPixel, format->BytesPerPixel);
      // The glyph is drawn in white, so its shape is all in the alpha. With Amask 0xFF000000 and
      // Ashift 24, the pixel 0x80FFFFFF gives 0x80, about half covered.
      out.alpha[static_cast<std::size_t>(y * surface->w + x)] =
          static_cast<std::uint8_t>((pixel & format->Amask) >> format->Ashift);
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return true;
}

int TtfGlyphSource::LineHeight(int pixelSize) {
  return UseSize(pixelSize) ? TTF_FontLineSkip(_font) : 0;
}

}  // namespace engine
