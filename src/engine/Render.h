#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// RGBA8 pixels, row 0 at the top. Textures are made by the assets layer (procedural art,
// registered by name) or loaded from a PNG under resources/.
class Texture {
 public:
  Texture(std::string name, int width, int height);
  const std::string& name() const { return _name; }
  int width() const { return _width; }
  int height() const { return _height; }
  std::vector<std::uint32_t>& pixels() { return _pixels; }  // 0xAABBGGRR, row-major
  const std::vector<std::uint32_t>& pixels() const { return _pixels; }
  // Bumped by MarkChanged so that a backend re-uploads the pixels.
  std::uint64_t version() const { return _version; }
  void MarkChanged() { ++_version; }

  static void Register(std::shared_ptr<Texture> texture);
  // nullptr, with a log line, when no texture has that name.
  static std::shared_ptr<Texture> Find(const std::string& name);
  static void ClearRegistry();

 private:
  std::string _name;
  int _width;
  int _height;
  std::vector<std::uint32_t> _pixels;
  std::uint64_t _version = 0;
};

enum class BLEND_MODE { ALPHA = 0, ADDITIVE = 1, OPAQUE = 2 };

// How a surface is drawn. Renderers share a material until material() is asked for, which
// gives that renderer a copy of its own.
class Material {
 public:
  std::shared_ptr<Texture> mainTexture;
  Color color = Color::white();
  Vector2 mainTextureOffset;
  Vector2 mainTextureScale{1, 1};
  BLEND_MODE blend = BLEND_MODE::ALPHA;
};

// Base of everything a camera draws. Drawing order: larger world z first (smaller z is nearer);
// equal z keeps creation order.
class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);
  ~Renderer() override;

  std::shared_ptr<Material> sharedMaterial;
  bool enabled = true;  // the renderer's own switch; inactive objects are never drawn

  // This renderer's own material: a copy of the shared one made on first use.
  Material* material();

 private:
  bool _ownsMaterial = false;
};

}  // namespace engine
