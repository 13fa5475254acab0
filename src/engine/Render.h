#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/LiveList.h"
#include "engine/Math.h"

namespace engine {

class RenderContext;

// RGBA8 pixels, row 0 at the top. Textures are made by the assets layer (procedural art,
// registered by name) or read from a PNG under resources/ by the attached backend's reader.
class Texture {
 public:
  Texture(std::string name, int width, int height);
  const std::string& name() const { return _name; }
  int width() const { return _width; }
  int height() const { return _height; }
  std::vector<std::uint32_t>& pixels() { return _pixels; }  // 0xAABBGGRR, row-major
  const std::vector<std::uint32_t>& pixels() const { return _pixels; }
  // The pixel at (x, y) from the top-left; 0 (clear) outside the texture.
  std::uint32_t GetPixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint32_t rgba);
  // Bumped by MarkChanged so that a backend re-uploads the pixels.
  std::uint64_t version() const { return _version; }
  void MarkChanged() { ++_version; }

  // The registry holds asset data for the whole program, not run state: it is not reset between
  // runs, and registering a name again replaces the texture.
  static void Register(std::shared_ptr<Texture> texture);
  // nullptr, with a log line, when no texture has that name.
  static std::shared_ptr<Texture> Find(const std::string& name);
  // A texture by resource path ("maps/map_03"): a registered texture of that name, else what the
  // path's painter paints, else the PNG resources/<path>.png as the file reader reads it; what is
  // painted or read is kept under the path. nullptr, with a log line, when none of them exists or
  // the path leaves the resource folder.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // How Load reads a picture file into a texture of a name: the backend installs its reader when
  // it is attached (the engine's core knows no file format); without one no file is read.
  using FileReader = std::shared_ptr<Texture> (*)(const std::string& file, const std::string& name);
  static void SetFileReader(FileReader reader) { _fileReader = reader; }
  // Paints the picture of a resource path that the assets layer draws in code, on the path's
  // first Load, so that pictures nobody looks at are never painted. A later painter replaces it.
  static void RegisterPainter(std::string path, std::function<std::shared_ptr<Texture>()> painter);
  // Drops the textures Load made that nothing but the registry holds; a later Load makes them again.
  static void UnloadUnused();
  static void ClearRegistry();

  // Packs a colour into the pixel format above.
  static std::uint32_t PackColor(Color color);
  static Color UnpackColor(std::uint32_t rgba);

 private:
  std::string _name;
  int _width;
  int _height;
  std::vector<std::uint32_t> _pixels;
  std::uint64_t _version = 0;

  static inline std::unordered_map<std::string, std::shared_ptr<Texture>> _registry;
  static inline std::unordered_map<std::string, std::function<std::shared_ptr<Texture>()>> _painters;
  static inline std::unordered_set<std::string> _loaded;  // registry names that Load made
  static inline FileReader _fileReader = nullptr;
};

enum class BLEND_MODE { ALPHA = 0, ADDITIVE = 1, OPAQUE = 2 };

// How a surface is drawn: its texture (none draws the vertex colours alone), a tint that
// multiplies the vertex colours, and the texture's offset and scale (uv' = uv * scale + offset).
// Texture coordinates are clamped to the texture's edges, never wrapped.
class Material {
 public:
  std::shared_ptr<Texture> mainTexture;
  Color color = Color::white();
  Vector2 mainTextureOffset;
  Vector2 mainTextureScale{1, 1};
  BLEND_MODE blend = BLEND_MODE::ALPHA;

  // Named numbers that particular pictures read, such as the threshold "_Cutoff" of a cut-out
  // picture; 0 for a name never set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);

 private:
  std::map<std::string, float, std::less<>> _floats;
};

// Base of everything a camera draws. Drawing order: larger world z (of the renderer's object)
// first, since smaller z is nearer; equal z keeps creation order.
class Renderer : public Component {
 public:
  Renderer();
  // The copy shares the materials; its first material() call gives it a copy of its own.
  Renderer(const Renderer& other);
  ~Renderer() override;

  // Every renderer that lives, active or not, in no particular order.
  static const LiveList<Renderer>& all() { return _live; }

  std::shared_ptr<Material> sharedMaterial;  // also the material of sub-meshes without their own
  bool enabled = true;                       // the renderer's own switch; inactive objects are never drawn

  // This renderer's own material: a copy of the shared one made on first use, which then also
  // becomes sharedMaterial. Assigning another sharedMaterial later ends the ownership.
  Material* material();

  // Materials of further sub-meshes; sub-mesh 0, and any sub-mesh without one, use sharedMaterial.
  const Material* GetSubMeshMaterial(int subMesh) const;
  void SetSubMeshMaterial(int subMesh, std::shared_ptr<Material> material);

  // Adds this renderer's triangles to the frame through the context. Called only for enabled
  // renderers of active objects, once per camera; the default draws nothing.
  virtual void Render(RenderContext& context);

 private:
  std::weak_ptr<Material> _ownMaterial;  // the copy made by material(), while it is still in use
  std::vector<std::shared_ptr<Material>> _subMeshMaterials;  // entry i for sub-mesh i + 1
  LiveList<Renderer>::Entry _liveEntry;
  static inline LiveList<Renderer> _live;
};

}  // namespace engine
