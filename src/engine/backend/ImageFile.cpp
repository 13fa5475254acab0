#include "engine/backend/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <filesystem>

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

// Why a picture may not take the place of what stands under name in folder, or empty. The new
// picture takes the name of the old one, so a link, a folder or a device there would be replaced.
std::string TargetFault(const files::Folder& folder, const std::string& name) {
  struct stat info {};
  // Nothing there is a new picture; a name that cannot be looked at is the write's to refuse.
  if (::fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  return {};
}

// The picture as the bytes of a PNG file, made whole in memory so that a full disk leaves no cut
// picture behind; empty, with the reason, when it cannot be encoded.
std::string EncodePng(const Texture& texture, std::string& reason) {
  // The surface only borrows the pixels; SDL does not write through it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(texture.pixels().data()), texture.width(),
                                         texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    reason = SDL_GetError();
    return {};
  }
  std::string png;
  SDL_RWops* sink = OpenByteSink(png);
  const bool encoded = sink && IMG_SavePNG_RW(surface, sink, 1) == 0;
  SDL_FreeSurface(surface);
  if (encoded) return png;
  reason = IMG_GetError();
  return {};
}

}  // namespace

bool SavePng(const Texture& texture, const std::string& file, const files::WriteGuard& guard) {
  const auto fail = [&file](const std::string& reason) {
    LogError("Cannot write " + file + ": " + reason);
    return false;
  };
  if (texture.width() == 0 || texture.height() == 0) return fail("the picture is empty");
  std::string reason;
  const std::string png = EncodePng(texture, reason);
  if (png.empty()) return fail(reason);
  // The folder is opened once and all that follows happens in it: what is checked is the folder
  // written to, whatever its path has come to mean since the run began.
  const std::filesystem::path path(file);
  const std::string name = path.filename().string();
  const files::Folder folder =
      files::Folder::Open(path.parent_path().empty() ? "." : path.parent_path().string(), &reason);
  if (!folder.valid()) return fail(reason);
  if (guard) reason = guard(folder, name);
  if (reason.empty()) reason = TargetFault(folder, name);
  if (!reason.empty()) return fail(reason);
  // What a run killed while it wrote this picture left beside it; only the picture's own part
  // files, since the folder is the player's.
  files::RemoveStaleParts(folder, [&name](std::string_view part) { return part == name; });
  if (files::WriteWhole(folder, name, png, files::Access::SHARED, &reason)) return true;
  return fail(reason);
}

}  // namespace engine
