#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class Texture;
}  // namespace engine

namespace rootmire {

// The version of the code that makes the placeholder art and sounds: a hash of its sources,
// taken at build time whenever one of them changes.
extern const char* const ART_SOURCE_VERSION;

// Painting the placeholder pictures and synthesising the sounds takes most of a start, so what
// one run made is kept in a folder of the data folder and read back by later runs. Every entry is
// keyed by its name and by the version of the code that made it, so a changed painter repaints;
// a damaged entry is logged and made anew, never shown. Without a folder nothing is kept.
//
// Pictures are those begun with Painter::ClearTexture: each paint step on them is counted, and a
// picture read back skips the steps it already shows. Such a picture must depend on nothing but
// its name, its size and the code: one that shows the player's progress paints into a texture
// of its own.
class ArtCache {
 public:
  // Keeps entries in folder (made when missing) for code of that version; a folder that is a
  // symbolic link is not used. Removes the unfinished entries of runs that ended while writing them.
  static void Open(const std::string& folder, std::string version = ART_SOURCE_VERSION);
  static void Close();
  static bool IsOpen() { return !_folder.empty(); }

  // Writes the pictures painted since the last call.
  static void Flush();

  // The sound make synthesises, read back when an earlier run kept it.
  static std::shared_ptr<engine::AudioClip> Sound(
      const std::string& name, const std::function<std::shared_ptr<engine::AudioClip>()>& make);

  // For Painter: a new clear picture, shown as far as an earlier run painted it.
  static void BeginPicture(const std::shared_ptr<engine::Texture>& texture);
  // For Painter, before each paint step on a texture: true when the picture already shows the
  // step's result; otherwise the step is to be painted, and the picture is kept at the next Flush.
  static bool AlreadyPainted(const engine::Texture& texture);

 private:
  struct Picture;
  static std::vector<std::unique_ptr<Picture>>& Pictures();

  static std::string EntryPath(std::string_view key);
  // The payload kept under key for the current version; empty when none is, or when the entry is
  // damaged (logged).
  static bool Load(std::string_view key, std::string& payload);
  static void Store(std::string_view key, std::string_view payload);

  static inline std::string _folder;
  static inline std::string _version;
};

}  // namespace rootmire
