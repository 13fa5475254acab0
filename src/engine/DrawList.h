#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {

// One corner of a triangle on the screen: pixels from the top-left corner, a colour and texture
// coordinates. The layout matches what the SDL backends hand to the GPU, so a list is drawn
// without conversion.
struct DrawVertex {
  float x = 0, y = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
};

// A clear of the whole screen, or a run of triangles sharing one texture and blend mode. The
// indices of a run count from its first vertex.
struct DrawCommand {
  enum class KIND { CLEAR = 0, TRIANGLES = 1 };

  KIND kind = KIND::TRIANGLES;
  Color clearColor;
  std::shared_ptr<Texture> texture;  // null: vertex colours alone
  BLEND_MODE blend = BLEND_MODE::ALPHA;
  std::size_t firstVertex = 0;
  std::size_t vertexCount = 0;
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
};

// What one frame shows, in drawing order, independent of any backend. Consecutive triangles with
// the same texture and blend mode share one command.
class DrawList {
 public:
  void Reset();
  void Clear(Color color);
  // Starts a run of triangles; continues the last command when it draws the same way.
  void BeginTriangles(std::shared_ptr<Texture> texture, BLEND_MODE blend);
  // Adds a vertex to the current run; answers its index for AddTriangle.
  int AddVertex(const DrawVertex& vertex) {
    if (!CurrentRun()) BeginTriangles(nullptr, BLEND_MODE::ALPHA);
    _vertices.push_back(vertex);
    return static_cast<int>(_commands.back().vertexCount++ - _runBase);
  }
  // Adds `count` vertices to the current run, to be written through the answer; `first` is set
  // to the first one's index for AddTriangle.
  std::span<DrawVertex> AddVertices(std::size_t count, int& first) {
    if (!CurrentRun()) BeginTriangles(nullptr, BLEND_MODE::ALPHA);
    DrawCommand& run = _commands.back();
    first = static_cast<int>(run.vertexCount - _runBase);
    run.vertexCount += count;
    const std::size_t start = _vertices.size();
    _vertices.resize(start + count);
    return {_vertices.data() + start, count};
  }
  // Indices as answered by AddVertex since the last BeginTriangles.
  void AddTriangle(int a, int b, int c) {
    DrawCommand* run = CurrentRun();
    if (!run) return;
    const auto base = static_cast<int>(_runBase);
    const auto count = static_cast<int>(run->vertexCount) - base;
    // A triangle naming a vertex outside the run would draw another object's corner: drop it.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) return;
    _indices.insert(_indices.end(), {base + a, base + b, base + c});
    run->indexCount += 3;
  }
  // AddTriangle for each three indices, counted from `first` (an index AddVertex answered).
  void AddTriangles(std::span<const int> corners, int first) {
    DrawCommand* run = CurrentRun();
    if (!run) return;
    const std::size_t whole = corners.size() - corners.size() % 3;
    const auto count = static_cast<int>(run->vertexCount - _runBase);
    const int base = static_cast<int>(_runBase) + first;
    const std::size_t start = _indices.size();
    _indices.resize(start + whole);
    int low = 0;
    int high = 0;
    for (std::size_t i = 0; i < whole; ++i) {
      low = std::min(low, first + corners[i]);
      high = std::max(high, first + corners[i]);
      _indices[start + i] = base + corners[i];
    }
    if (low >= 0 && high < count) {
      run->indexCount += whole;
      return;
    }
    // Some name a vertex outside the run: taken one by one, those are dropped.
    _indices.resize(start);
    for (std::size_t t = 0; t < whole; t += 3)
      AddTriangle(first + corners[t], first + corners[t + 1], first + corners[t + 2]);
  }
  // Puts another list's commands before command `position` (at the end when past it). Triangles
  // added afterwards start a command of their own.
  void Insert(std::size_t position, const DrawList& other);

  const std::vector<DrawVertex>& vertices() const { return _vertices; }
  const std::vector<int>& indices() const { return _indices; }
  const std::vector<DrawCommand>& commands() const { return _commands; }
  std::size_t triangleCount() const { return _indices.size() / 3; }

  // Where the quads drawn after the cameras go: after the cameras' commands and before
  // anything drawn over the whole screen later in the frame. Marking it ends the current run.
  std::size_t overlayPosition() const { return _overlayPosition; }
  void MarkOverlayPosition() {
    _overlayPosition = _commands.size();
    _sealed = _overlayPosition;
  }

 private:
  // The last command while it takes triangles. Only BeginTriangles adds a command that is not
  // sealed at once, and only the run it starts or continues grows the arrays until the next
  // command: an open run always ends the vertices and indices.
  DrawCommand* CurrentRun() { return _commands.size() > _sealed ? &_commands.back() : nullptr; }

  std::vector<DrawVertex> _vertices;
  std::vector<int> _indices;
  std::vector<DrawCommand> _commands;
  std::size_t _runBase = 0;  // vertex count of the current command when this run began
  std::size_t _sealed = 0;   // commands before this index take no more triangles
  std::size_t _overlayPosition = 0;
};

}  // namespace engine
