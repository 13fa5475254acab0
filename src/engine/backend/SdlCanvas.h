#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture;

// Draws draw lists with an SDL renderer: a window's, or SDL's software renderer over a surface.
// Textures are uploaded on first use and again whenever their version changes. With the
// software renderer, large textured triangles are drawn in pieces (see SdlCanvas.cpp). The
// window draws with an accelerated renderer this way; frames in software go through the
// SoftwareCanvas, which the tests hold against this canvas over SDL's software renderer.
class SdlCanvas {
 public:
  // Takes ownership of the renderer and, when drawing offscreen, of its surface.
  explicit SdlCanvas(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // A software-rendered canvas of its own; null, with a log line, when SDL cannot make one.
  static std::unique_ptr<SdlCanvas> CreateOffscreen(int width, int height);

  void Draw(const DrawList& list);
  // The picture drawn so far; null, with a log line, when it cannot be read.
  std::shared_ptr<Texture> ReadPixels() const;
  // The size of the picture in pixels.
  void GetSize(int& width, int& height) const;
  SDL_Renderer* renderer() const { return _renderer; }

 private:
  struct Uploaded {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    bool opaque = false;  // every pixel uploaded is fully opaque
  };

  void DrawTriangles(const DrawList& list, const DrawCommand& command, SDL_Texture* texture);
  // Fills the piece buffers when some triangle is too large for the software renderer to map;
  // false, leaving them alone, when none is.
  bool CutLargeTriangles(const DrawVertex* vertices, std::size_t vertexCount, const int* indices,
                         std::size_t indexCount, const Texture& texture);
  // Null for an empty texture, and with a log line when one cannot be uploaded.
  const Uploaded* Upload(const std::shared_ptr<Texture>& texture);
  void ForgetUnused();

  SDL_Renderer* _renderer;
  SDL_Surface* _surface;
  bool _software = false;  // the renderer is SDL's software renderer
  // The triangles of one command cut into pieces, kept to save allocations between frames.
  std::vector<DrawVertex> _pieceVertices;
  std::vector<int> _pieceIndices;
  std::unordered_map<const Texture*, Uploaded> _textures;
};

}  // namespace engine
