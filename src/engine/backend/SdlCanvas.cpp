#include "engine/backend/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Render.h"

namespace engine {

namespace {

// SDL reads the colour of a DrawVertex in place.
static_assert(sizeof(SDL_Color) == 4 && offsetof(DrawVertex, a) == offsetof(DrawVertex, r) + 3);

SDL_BlendMode ToSdl(BLEND_MODE blend) {
  switch (blend) {
    case BLEND_MODE::ADDITIVE:
      return SDL_BLENDMODE_ADD;
    case BLEND_MODE::OPAQUE:
      return SDL_BLENDMODE_NONE;
    case BLEND_MODE::ALPHA:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Alpha blending what hides its background entirely gives the same picture as copying it, which
// SDL's software renderer does more than twice as fast.
bool HidesBackground(const DrawList& list, const DrawCommand& command, bool opaqueTexture) {
  if (command.blend != BLEND_MODE::ALPHA || !opaqueTexture) return false;
  const auto first = list.vertices().begin() + static_cast<std::ptrdiff_t>(command.firstVertex);
  return std::all_of(first, first + static_cast<std::ptrdiff_t>(command.vertexCount),
                     [](const DrawVertex& vertex) { return vertex.a == 255; });
}

// SDL's software renderer (2.26) finds a pixel's texel with 32-bit integers: a corner's texel
// coordinate times the triangle's doubled area, counted in half pixels. Past 2^31 this wraps, and
// the triangle shows the wrong part of its texture or reads outside it; a quad filling a
// 1280 x 720 screen overflows with textures 512 pixels wide. Such triangles are drawn in pieces,
// since halving the sides quarters the area. The limit is half of SDL's, for its rounding.
constexpr double SOFTWARE_TEXEL_AREA_LIMIT = 1 << 30;
// SDL counts positions in half pixels, so an area counts four times.
constexpr double HALF_PIXEL_AREAS_PER_PIXEL = 4;
// Enough for triangles far larger than the screen with the largest textures SDL takes; pieces
// off the canvas are dropped, so few are drawn.
constexpr int MAX_HALVINGS = 6;

// What SDL's software renderer multiplies for a triangle; NaN for corners that are not numbers.
double TexelArea(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture& texture) {
  const double area = std::abs(static_cast<double>(b.x - a.x) * static_cast<double>(c.y - a.y) -
                               static_cast<double>(b.y - a.y) * static_cast<double>(c.x - a.x));
  const double texels = std::max(std::max({std::abs(a.u), std::abs(b.u), std::abs(c.u)}) * texture.width(),
                                 std::max({std::abs(a.v), std::abs(b.v), std::abs(c.v)}) * texture.height());
  return area * HALF_PIXEL_AREAS_PER_PIXEL * texels;
}

DrawVertex Midpoint(const DrawVertex& a, const DrawVertex& b) {
  auto mix = [](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>((p + q + 1) / 2); };
  return {.x = (a.x + b.x) / 2,
          .y = (a.y + b.y) / 2,
          .r = mix(a.r, b.r),
          .g = mix(a.g, b.g),
          .b = mix(a.b, b.b),
          .a = mix(a.a, b.a),
          .u = (a.u + b.u) / 2,
          .v = (a.v + b.v) / 2};
}

// Triangles of one textured command, cut until SDL's software renderer maps each one right.
class Pieces {
 public:
  Pieces(std::vector<DrawVertex>& vertices, std::vector<int>& indices, const Texture& texture, int width,
         int height)
      : _vertices(vertices), _indices(indices), _texture(texture), _width(width), _height(height) {}

  // Adds triangle (a, b, c) of the vertices, in pieces where it is too large.
  void Add(int a, int b, int c, int halvingsLeft = MAX_HALVINGS) {
    const DrawVertex va = _vertices[static_cast<std::size_t>(a)], vb = _vertices[static_cast<std::size_t>(b)],
                     vc = _vertices[static_cast<std::size_t>(c)];
    if (halvingsLeft == 0 || !(TexelArea(va, vb, vc, _texture) > SOFTWARE_TEXEL_AREA_LIMIT)) {
      _indices.insert(_indices.end(), {a, b, c});
      return;
    }
    if (OffCanvas(va, vb, vc)) return;
    const int ab = Append(Midpoint(va, vb)), bc = Append(Midpoint(vb, vc)), ca = Append(Midpoint(vc, va));
    // The same winding as the whole.
    Add(a, ab, ca, halvingsLeft - 1);
    Add(ab, b, bc, halvingsLeft - 1);
    Add(ca, bc, c, halvingsLeft - 1);
    Add(ab, bc, ca, halvingsLeft - 1);
  }

 private:
  int Append(const DrawVertex& vertex) {
    _vertices.push_back(vertex);
    return static_cast<int>(_vertices.size() - 1);
  }

  bool OffCanvas(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) const {
    return std::max({a.x, b.x, c.x}) < 0 || std::min({a.x, b.x, c.x}) > static_cast<float>(_width) ||
           std::max({a.y, b.y, c.y}) < 0 || std::min({a.y, b.y, c.y}) > static_cast<float>(_height);
  }

  std::vector<DrawVertex>& _vertices;
  std::vector<int>& _indices;
  const Texture& _texture;
  int _width;
  int _height;
};

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* surface) : _renderer(renderer), _surface(surface) {
  SDL_RendererInfo info;
  _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlCanvas::~SdlCanvas() {
  for (auto& [key, uploaded] : _textures) SDL_DestroyTexture(uploaded.texture);
  SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

std::unique_ptr<SdlCanvas> SdlCanvas::CreateOffscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    LogError(std::string("Cannot make an offscreen picture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    LogError(std::string("Cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<SdlCanvas>(renderer, surface);
}

void SdlCanvas::Draw(const DrawList& list) {
  for (const DrawCommand& command : list.commands()) {
    if (command.kind == DrawCommand::KIND::CLEAR) {
      const std::uint32_t rgba = Texture::PackColor(command.clearColor);
      SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(rgba), static_cast<Uint8>(rgba >> 8),
                             static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 24));
      SDL_RenderClear(_renderer);
      continue;
    }
    if (command.indexCount == 0) continue;
    const Uploaded* uploaded = command.texture ? Upload(command.texture) : nullptr;
    SDL_Texture* texture = uploaded ? uploaded->texture : nullptr;
    const SDL_BlendMode blend = ToSdl(
        HidesBackground(list, command, !uploaded || uploaded->opaque) ? BLEND_MODE::OPAQUE : command.blend);
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(_renderer, blend);
    }
    DrawTriangles(list, command, texture);
  }
  ForgetUnused();
}

void SdlCanvas::DrawTriangles(const DrawList& list, const DrawCommand& command, SDL_Texture* texture) {
  const DrawVertex* vertices = list.vertices().data() + command.firstVertex;
  const int* indices = list.indices().data() + command.firstIndex;
  std::size_t vertexCount = command.vertexCount, indexCount = command.indexCount;
  if (_software && texture &&
      CutLargeTriangles(vertices, vertexCount, indices, indexCount, *command.texture)) {
    vertices = _pieceVertices.data();
    indices = _pieceIndices.data();
    vertexCount = _pieceVertices.size();
    indexCount = _pieceIndices.size();
  }
  constexpr int STRIDE = sizeof(DrawVertex);
  SDL_RenderGeometryRaw(_renderer, texture, &vertices->x, STRIDE,
                        reinterpret_cast<const SDL_Color*>(&vertices->r), STRIDE, &vertices->u, STRIDE,
                        static_cast<int>(vertexCount), indices, static_cast<int>(indexCount), sizeof(int));
}

bool SdlCanvas::CutLargeTriangles(const DrawVertex* vertices, std::size_t vertexCount, const int* indices,
                                  std::size_t indexCount, const Texture& texture) {
  auto tooLarge = [&](std::size_t i) {
    return TexelArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texture) >
           SOFTWARE_TEXEL_AREA_LIMIT;
  };
  std::size_t first = 0;
  while (first < indexCount && !tooLarge(first)) first += 3;
  if (first == indexCount) return false;
  _pieceVertices.assign(vertices, vertices + vertexCount);
  _pieceIndices.assign(indices, indices + first);
  int width = 0, height = 0;
  GetSize(width, height);
  Pieces pieces(_pieceVertices, _pieceIndices, texture, width, height);
  for (std::size_t i = first; i < indexCount; i += 3) pieces.Add(indices[i], indices[i + 1], indices[i + 2]);
  return true;
}

std::shared_ptr<Texture> SdlCanvas::ReadPixels() const {
  int width = 0, height = 0;
  GetSize(width, height);
  auto picture = std::make_shared<Texture>("capture", width, height);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels().data(), width * 4) !=
      0) {
    LogError(std::string("Cannot read the picture: ") + SDL_GetError());
    return nullptr;
  }
  return picture;
}

void SdlCanvas::GetSize(int& width, int& height) const {
  if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) width = height = 0;
}

const SdlCanvas::Uploaded* SdlCanvas::Upload(const std::shared_ptr<Texture>& texture) {
  if (texture->width() == 0 || texture->height() == 0) return nullptr;
  Uploaded& uploaded = _textures[texture.get()];
  if (uploaded.texture && uploaded.source.lock() != texture) {
    // Another texture now lives at the address of one that is gone.
    SDL_DestroyTexture(uploaded.texture);
    uploaded = {};
  }
  if (!uploaded.texture) {
    uploaded.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture->width(), texture->height());
    if (!uploaded.texture) {
      LogError("Cannot upload texture " + texture->name() + ": " + SDL_GetError());
      _textures.erase(texture.get());
      return nullptr;
    }
    SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeLinear);
    uploaded.source = texture;
    uploaded.version = texture->version() + 1;  // forces the first copy below
  }
  if (uploaded.version != texture->version()) {
    const std::vector<std::uint32_t>& pixels = texture->pixels();
    SDL_UpdateTexture(uploaded.texture, nullptr, pixels.data(), texture->width() * 4);
    uploaded.version = texture->version();
    uploaded.opaque =
        std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t rgba) { return rgba >> 24 == 0xFF; });
  }
  return &uploaded;
}

void SdlCanvas::ForgetUnused() {
  std::erase_if(_textures, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
