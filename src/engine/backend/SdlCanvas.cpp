#include "engine/backend/SdlCanvas.h"

#include <SDL.h>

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

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* surface) : _renderer(renderer), _surface(surface) {}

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
  const std::vector<DrawVertex>& vertices = list.vertices();
  const std::vector<int>& indices = list.indices();
  for (const DrawCommand& command : list.commands()) {
    if (command.kind == DrawCommand::KIND::CLEAR) {
      const std::uint32_t rgba = Texture::PackColor(command.clearColor);
      SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(rgba), static_cast<Uint8>(rgba >> 8),
                             static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 24));
      SDL_RenderClear(_renderer);
      continue;
    }
    if (command.indexCount == 0) continue;
    SDL_Texture* texture = command.texture ? Upload(command.texture) : nullptr;
    if (texture) {
      SDL_SetTextureBlendMode(texture, ToSdl(command.blend));
    } else {
      SDL_SetRenderDrawBlendMode(_renderer, ToSdl(command.blend));
    }
    const DrawVertex* first = vertices.data() + command.firstVertex;
    constexpr int STRIDE = sizeof(DrawVertex);
    SDL_RenderGeometryRaw(_renderer, texture, &first->x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first->r), STRIDE, &first->u, STRIDE,
                          static_cast<int>(command.vertexCount), indices.data() + command.firstIndex,
                          static_cast<int>(command.indexCount), sizeof(int));
  }
  ForgetUnused();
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

SDL_Texture* SdlCanvas::Upload(const std::shared_ptr<Texture>& texture) {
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
    SDL_UpdateTexture(uploaded.texture, nullptr, texture->pixels().data(), texture->width() * 4);
    uploaded.version = texture->version();
  }
  return uploaded.texture;
}

void SdlCanvas::ForgetUnused() {
  std::erase_if(_textures, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
