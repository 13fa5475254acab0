#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class Texture;

// Draws draw lists on the processor into a picture of its own: the headless screenshots and the
// window where no accelerated renderer exists. Triangles are filled span by span, their texture
// coordinates and colours stepped across each span in fixed point, texels filtered linearly
// (clamped to the edges), tinted by the vertex colours and blended as the command asks.
// The picture matches what SDL's renderers draw of the same list, up to rounding at edges.
//
// What does not move is drawn once: the canvas keeps the picture as it stood after the commands
// that began the last frame the same way as the one before (the backdrop, the board), and a frame
// that begins with those same commands, on the same texture versions, starts from that picture.
class SoftwareCanvas {
 public:
  // The columns [first, end) of a texture row between its first and last texel that is not
  // clear; first == end for a row that is clear throughout.
  struct ShownColumns {
    int first, end;
  };

  SoftwareCanvas(int width, int height);

  // Makes the picture this size; what it showed is lost.
  void Resize(int width, int height);
  void Draw(const DrawList& list);
  // The picture drawn so far, RGBA8 like every texture.
  const Texture& picture() const { return *_picture; }
  std::shared_ptr<Texture> CopyPicture() const;

 private:
  void DrawCommandAt(const DrawList& list, std::size_t index);
  void DrawTriangles(const DrawList& list, const DrawCommand& command);
  // How many commands of the list begin it as they began the last frame.
  std::size_t UnchangedCommands(const DrawList& list) const;
  void Remember(const DrawList& list);
  // The columns of each row of the texture that are not clear, as last drawn.
  const std::vector<ShownColumns>& ShownColumnsOf(const std::shared_ptr<Texture>& texture);

  std::shared_ptr<Texture> _picture;
  DrawList _last;                            // the last frame's list; its commands keep their textures alive
  std::vector<std::uint64_t> _lastVersions;  // of each command's texture, as drawn
  std::vector<std::uint32_t> _kept;          // the picture after the first _keptCommands commands
  std::size_t _keptCommands = 0;
  std::vector<std::uint32_t> _mixedRow;  // two texture rows mixed for the span being filled
  struct Margins {
    std::weak_ptr<const Texture> texture;
    std::uint64_t version = 0;
    std::vector<ShownColumns> rows;
  };
  std::unordered_map<const Texture*, Margins> _margins;  // of the textures blended lately
};

}  // namespace engine
