/*
 * Holds textures by name, packs colours to bytes, and keeps the materials each renderer draws
 * with. Load looks in a shared registry first, then paints or reads the picture and records the
 * path in _loaded, which lets UnloadUnused tell its entries from those that came through Register.
 * Renderers join a shared live list on construction and share materials until material() makes a
 * copy. The registry, painters and live list are static and take no lock here.
 */
#include "engine/Render.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// Rounds half away from zero, as std::lround does, without its library call (every vertex of a
// frame packs its colour): on [0, 255] adding one half in double precision is exact. NaN packs
// as 0.
std::uint8_t ToByte(float channel) {
  const float scaled = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
  // std::clamp passes a NaN through, and this negated test catches it before the cast to int,
  // which is undefined for NaN. For 0.5, scaled is 127.5 and the result 128.
  if (!(scaled >= 0.0f)) return 0;
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): exact here, as said above
  return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
}

// A resource path stays inside the resource folder: relative, without "..".
bool IsSafeResourcePath(const std::string& path) {
  const std::filesystem::path relative(path);
  if (path.empty() || relative.is_absolute()) return false;
  // Compares whole path parts, so "maps/../x" is refused while "maps/a..b" passes.
  return std::none_of(relative.begin(), relative.end(),
                      [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : _name(std::move(name)), _width(std::max(0, width)), _height(std::max(0, height)) {
  // A negative size has become 0 by now, so the pixel array is empty and the bounds checks below
  // turn every access away.
  _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);
}

std::uint32_t Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                 static_cast<std::size_t>(x)];
}

void Texture::SetPixel(int x, int y, std::uint32_t rgba) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] =
      rgba;
}

void Texture::Register(std::shared_ptr<Texture> texture) {
  if (!texture) {
    LogWarning("Texture::Register: no texture given");
    return;
  }
  const std::string name = texture->name();
  _registry[name] = std::move(texture);
}

std::shared_ptr<Texture> Texture::Find(const std::string& name) {
  const auto found = _registry.find(name);
  if (found != _registry.end()) return found->second;
  LogWarning("Texture not found: " + name);
  return nullptr;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  // Comes before the path check, so a registered name need not look like a resource path.
  if (const auto found = _registry.find(path); found != _registry.end()) return found->second;
  if (!IsSafeResourcePath(path)) {
    LogWarning("Texture::Load: not a resource path: " + path);
    return nullptr;
  }
  // A path with a painter goes to it alone; the file reader is asked only for paths that have
  // none.
  const auto painter = _painters.find(path);
  std::shared_ptr<Texture> texture = painter != _painters.end() ? painter->second()
                                     : _fileReader ? _fileReader(Resources::Path(path + ".png"), path)
                                                   : nullptr;
  if (!texture) {
    LogWarning("Texture::Load: no texture at " + path);
    return nullptr;
  }
  // Kept under the path asked for, whatever name the texture carries. Failures are not stored, so
  // the next Load tries again.
  _registry[path] = texture;
  _loaded.insert(path);
  return texture;
}

void Texture::RegisterPainter(std::string path, std::function<std::shared_ptr<Texture>()> painter) {
  _painters[std::move(path)] = std::move(painter);
}

void Texture::UnloadUnused() {
  for (auto name = _loaded.begin(); name != _loaded.end();) {
    const auto entry = _registry.find(*name);
    // A count of 1 means the registry holds the last reference. A name whose entry is already gone
    // just leaves _loaded.
    if (entry == _registry.end() || entry->second.use_count() == 1) {
      if (entry != _registry.end()) _registry.erase(entry);
      name = _loaded.erase(name);
    } else {
      ++name;
    }
  }
}

// The file reader stays installed, but painters must be registered again; textures held elsewhere
// live on.
void Texture::ClearRegistry() {
  _registry.clear();
  _painters.clear();
  _loaded.clear();
}

std::uint32_t Texture::PackColor(Color color) {
  // Each byte is widened before its shift, since 255 << 24 does not fit a signed int. Opaque red
  // packs to 0xFF0000FF.
  return static_cast<std::uint32_t>(ToByte(color.r)) | static_cast<std::uint32_t>(ToByte(color.g)) << 8 |
         static_cast<std::uint32_t>(ToByte(color.b)) << 16 |
         static_cast<std::uint32_t>(ToByte(color.a)) << 24;
}

Color Texture::UnpackColor(std::uint32_t rgba) {
  auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
  return {channel(0), channel(8), channel(16), channel(24)};
}

float Material::GetFloat(std::string_view name) const {
  const auto found = _floats.find(name);
  return found != _floats.end() ? found->second : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  _floats.insert_or_assign(std::string(name), value);
}

Renderer::Renderer() {
  _liveEntry.Join(_live, this);
}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sharedMaterial(other.sharedMaterial),
      enabled(other.enabled),
      _subMeshMaterials(other._subMeshMaterials) {
  // _ownMaterial is left empty, so material() on the copy cannot take the original's material for
  // its own.
  _liveEntry.Join(_live, this);
}

Renderer::~Renderer() = default;

Material* Renderer::material() {
  const std::shared_ptr<Material> own = _ownMaterial.lock();
  // The lock is null once the copy has died, and differs from sharedMaterial once another was
  // assigned; either way a new copy is made, or a default material when there is none to copy.
  if (!own || own != sharedMaterial) {
    auto copy = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    sharedMaterial = copy;
    _ownMaterial = copy;
  }
  return sharedMaterial.get();
}

const Material* Renderer::GetSubMeshMaterial(int subMesh) const {
  // Entry subMesh - 1 exists only up to the vector's size; zero, negative and larger numbers fall
  // through to sharedMaterial, which may be null.
  if (subMesh > 0 && static_cast<std::size_t>(subMesh) <= _subMeshMaterials.size()) {
    if (const auto& own = _subMeshMaterials[static_cast<std::size_t>(subMesh - 1)]) return own.get();
  }
  return sharedMaterial.get();
}

void Renderer::SetSubMeshMaterial(int subMesh, std::shared_ptr<Material> material) {
  if (subMesh == 0) {
    sharedMaterial = std::move(material);
    return;
  }
  if (subMesh < 0 || subMesh >= Mesh::MAX_SUB_MESHES) {
    LogWarning("Renderer::SetSubMeshMaterial: sub-mesh out of range");
    return;
  }
  const auto slot = static_cast<std::size_t>(subMesh - 1);
  // Setting sub-mesh 3 first grows the list to three entries; the two null ones before it still
  // fall back to sharedMaterial.
  if (slot >= _subMeshMaterials.size()) _subMeshMaterials.resize(slot + 1);
  _subMeshMaterials[slot] = std::move(material);
}

void Renderer::Render(RenderContext& /*context*/) {}

}  // namespace engine
