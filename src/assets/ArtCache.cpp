#include "assets/ArtCache.h"

#include <xxhash.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

// An entry's file: MAGIC, then the version, the key and the payload, each as a 64-bit length and
// its bytes, then the payload's hash. Numbers in the machine's own order: the cache belongs to
// this machine.
constexpr std::string_view MAGIC = "RMCACHE1";
constexpr std::string_view PICTURE_KEY = "picture ";
constexpr std::string_view SOUND_KEY = "sound ";

void Append(std::string& out, const void* data, std::size_t size) {
  out.append(static_cast<const char*>(data), size);
}

void AppendField(std::string& out, std::string_view field) {
  const std::uint64_t size = field.size();
  Append(out, &size, sizeof size);
  out.append(field);
}

// Reads the fields of an entry in order; any read past the end fails it.
class EntryReader {
 public:
  explicit EntryReader(std::string_view data) : _data(data) {}

  bool Read(void* out, std::size_t size) {
    if (_data.size() - _at < size) return false;
    std::memcpy(out, _data.data() + _at, size);
    _at += size;
    return true;
  }
  bool Field(std::string_view& field) {
    std::uint64_t size = 0;
    if (!Read(&size, sizeof size) || _data.size() - _at < size) return false;
    field = _data.substr(_at, static_cast<std::size_t>(size));
    _at += static_cast<std::size_t>(size);
    return true;
  }
  bool AtEnd() const { return _at == _data.size(); }

 private:
  std::string_view _data;
  std::size_t _at = 0;
};

// Makes the folder, which, like every file of the data folder, is never reached through a link.
bool PrepareFolder(const std::string& folder, std::string& error) {
  std::error_code code;
  if (std::filesystem::is_symlink(folder, code)) {
    error = "it is a symbolic link";
    return false;
  }
  return engine::files::PreparePrivateFolder(folder, false, &error);
}

std::string PictureKey(const engine::Texture& texture) {
  return std::string(PICTURE_KEY) + texture.name() + " " + std::to_string(texture.width()) + "x" +
         std::to_string(texture.height());
}

}  // namespace

// A picture begun with Painter::ClearTexture: how many paint steps it has had in this run, and
// how many of them it showed already when it was read back.
struct ArtCache::Picture {
  std::weak_ptr<engine::Texture> texture;
  const engine::Texture* address;
  int steps = 0;
  int restoredSteps = 0;
  bool changed = false;
};

std::vector<std::unique_ptr<ArtCache::Picture>>& ArtCache::Pictures() {
  static std::vector<std::unique_ptr<Picture>> pictures;
  return pictures;
}

void ArtCache::Open(const std::string& folder, std::string version) {
  Close();
  std::string error;
  if (!PrepareFolder(folder, error)) {
    engine::LogWarning("Art cache: cannot use " + folder + " (" + error + "); making the art on every start");
    return;
  }
  // A run that ended while it wrote an entry left the entry's new file behind.
  if (const int removed = engine::files::RemoveStaleParts(folder); removed > 0)
    engine::Log("Art cache: removed " + std::to_string(removed) + " unfinished entries");
  _folder = folder;
  _version = std::move(version);
}

void ArtCache::Close() {
  Pictures().clear();
  _folder.clear();
  _version.clear();
}

std::string ArtCache::EntryPath(std::string_view key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.art",
                static_cast<unsigned long long>(XXH3_64bits(key.data(), key.size())));
  return _folder + "/" + name;
}

bool ArtCache::Load(std::string_view key, std::string& payload) {
  const std::string path = EntryPath(key);
  std::string data;
  if (!engine::files::ReadPrivate(path, data)) return false;
  EntryReader reader(data);
  char magic[MAGIC.size()];
  std::string_view version, storedKey, stored;
  std::uint64_t hash = 0;
  const bool whole = reader.Read(magic, sizeof magic) && std::string_view(magic, sizeof magic) == MAGIC &&
                     reader.Field(version) && reader.Field(storedKey) && reader.Field(stored) &&
                     reader.Read(&hash, sizeof hash) && reader.AtEnd() &&
                     XXH3_64bits(stored.data(), stored.size()) == hash;
  if (!whole) {
    engine::LogWarning("Art cache: " + path + " is damaged; making " + std::string(key) + " anew");
    return false;
  }
  // Made by other code, or another entry of the same hash: made anew and stored over it.
  if (version != _version || storedKey != key) return false;
  payload.assign(stored);
  return true;
}

void ArtCache::Store(std::string_view key, std::string_view payload) {
  std::string data(MAGIC);
  AppendField(data, _version);
  AppendField(data, key);
  AppendField(data, payload);
  const std::uint64_t hash = XXH3_64bits(payload.data(), payload.size());
  Append(data, &hash, sizeof hash);
  std::string error;
  if (!engine::files::WriteWhole(EntryPath(key), data, engine::files::Access::PRIVATE, &error))
    engine::LogWarning("Art cache: cannot keep " + std::string(key) + " (" + error + ")");
}

void ArtCache::BeginPicture(const std::shared_ptr<engine::Texture>& texture) {
  if (!IsOpen() || !texture) return;
  auto& pictures = Pictures();
  std::erase_if(pictures, [](const auto& picture) { return picture->texture.expired(); });
  auto picture = std::make_unique<Picture>();
  picture->texture = texture;
  picture->address = texture.get();
  // The payload: the steps it shows, then its pixels.
  std::string payload;
  std::int32_t steps = 0;
  const std::size_t bytes = texture->pixels().size() * sizeof(std::uint32_t);
  if (Load(PictureKey(*texture), payload) && payload.size() == sizeof steps + bytes) {
    std::memcpy(&steps, payload.data(), sizeof steps);
    std::memcpy(texture->pixels().data(), payload.data() + sizeof steps, bytes);
    picture->restoredSteps = steps;
  }
  pictures.push_back(std::move(picture));
}

bool ArtCache::AlreadyPainted(const engine::Texture& texture) {
  for (const auto& picture : Pictures()) {
    if (picture->address != &texture || picture->texture.expired()) continue;
    if (++picture->steps <= picture->restoredSteps) return true;
    picture->changed = true;
    return false;
  }
  return false;
}

void ArtCache::Flush() {
  if (!IsOpen()) return;
  for (const auto& picture : Pictures()) {
    const std::shared_ptr<engine::Texture> texture = picture->texture.lock();
    if (!texture || !picture->changed) continue;
    const auto steps = static_cast<std::int32_t>(picture->steps);
    std::string payload;
    Append(payload, &steps, sizeof steps);
    Append(payload, texture->pixels().data(), texture->pixels().size() * sizeof(std::uint32_t));
    Store(PictureKey(*texture), payload);
    picture->changed = false;
  }
}

std::shared_ptr<engine::AudioClip> ArtCache::Sound(
    const std::string& name, const std::function<std::shared_ptr<engine::AudioClip>()>& make) {
  const std::string key = std::string(SOUND_KEY) + name;
  // The payload: the length in seconds, then the samples.
  std::string payload;
  float length = 0;
  if (IsOpen() && Load(key, payload) && payload.size() >= sizeof length &&
      (payload.size() - sizeof length) % sizeof(float) == 0) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    std::memcpy(&length, payload.data(), sizeof length);
    clip->length = length;
    clip->samples.resize((payload.size() - sizeof length) / sizeof(float));
    std::memcpy(clip->samples.data(), payload.data() + sizeof length, clip->samples.size() * sizeof(float));
    return clip;
  }
  std::shared_ptr<engine::AudioClip> clip = make();
  if (IsOpen() && clip) {
    payload.clear();
    Append(payload, &clip->length, sizeof clip->length);
    Append(payload, clip->samples.data(), clip->samples.size() * sizeof(float));
    Store(key, payload);
  }
  return clip;
}

}  // namespace rootmire
