#include "engine/backend/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Render.h"

namespace engine {

// Texture pixels are 0xAABBGGRR words, which are the bytes R, G, B, A only on little-endian machines.
static_assert(std::endian::native == std::endian::little);

std::shared_ptr<Texture> LoadPng(const std::string& file, const std::string& name) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    LogWarning("Cannot read " + file + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    LogWarning("Cannot convert " + file + ": " + SDL_GetError());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(name, rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const unsigned char*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(texture->pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
                source + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

namespace {

// An SDL stream that collects what is written to it in a text of bytes.
SDL_RWops* OpenByteSink(std::string& bytes) {
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) return nullptr;
  sink->type = SDL_RWOPS_UNKNOWN;
  sink->hidden.unknown.data1 = &bytes;
  sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return sink;
}

// Why a picture may not take the place of what stands at file, or empty. The new picture takes
// the name of the old one, so a link, a folder or a device there would be replaced by it.
std::string TargetFault(const std::string& file) {
  std::error_code error;
  switch (std::filesystem::symlink_status(file, error).type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::none:  // unknown: the write says why it fails
      return {};
    case std::filesystem::file_type::symlink:
      return "it is a symbolic link";
    default:
      return "it is not a regular file";
  }
}

// What a run killed while it wrote this picture left beside it; only the picture's own part files,
// since the folder is the player's.
void RemoveStalePartsOf(const std::string& file) {
  const std::filesystem::path path(file);
  const std::string name = path.filename().string();
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  files::RemoveStaleParts(folder.string(), [&name](std::string_view part) { return part == name; });
}

}  // namespace

bool SavePng(const Texture& texture, const std::string& file) {
  if (texture.width() == 0 || texture.height() == 0) {
    LogError("Cannot write " + file + ": the picture is empty");
    return false;
  }
  if (const std::string fault = TargetFault(file); !fault.empty()) {
    LogError("Cannot write " + file + ": " + fault);
    return false;
  }
  // The surface only borrows the pixels; SDL does not write through it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(texture.pixels().data()), texture.width(),
                                         texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    LogError("Cannot write " + file + ": " + SDL_GetError());
    return false;
  }
  // Made whole in memory, then written at once: a full disk leaves no cut picture behind.
  std::string png;
  SDL_RWops* sink = OpenByteSink(png);
  const bool encoded = sink && IMG_SavePNG_RW(surface, sink, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) {
    LogError("Cannot write " + file + ": " + IMG_GetError());
    return false;
  }
  RemoveStalePartsOf(file);
  std::string error;
  if (files::WriteWhole(file, png, files::Access::SHARED, &error)) return true;
  LogError("Cannot write " + file + ": " + error);
  return false;
}

}  // namespace engine
