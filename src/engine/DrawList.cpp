#include "engine/DrawList.h"

#include <algorithm>
#include <utility>

namespace engine {

void DrawList::Reset() {
  _sealed = 0;
  _vertices.clear();
  _indices.clear();
  _commands.clear();
  _runBase = 0;
  _overlayPosition = 0;
}

void DrawList::Clear(Color color) {
  DrawCommand command;
  command.kind = DrawCommand::KIND::CLEAR;
  command.clearColor = color;
  command.firstVertex = _vertices.size();
  command.firstIndex = _indices.size();
  _commands.push_back(std::move(command));
  _sealed = _commands.size();
}

void DrawList::BeginTriangles(std::shared_ptr<Texture> texture, BLEND_MODE blend) {
  if (DrawCommand* run = CurrentRun(); run && run->texture == texture && run->blend == blend) {
    _runBase = run->vertexCount;
    return;
  }
  DrawCommand command;
  command.texture = std::move(texture);
  command.blend = blend;
  command.firstVertex = _vertices.size();
  command.firstIndex = _indices.size();
  _commands.push_back(std::move(command));
  _runBase = 0;
}

int DrawList::AddVertex(const DrawVertex& vertex) {
  DrawCommand* run = CurrentRun();
  if (!run) {
    BeginTriangles(nullptr, BLEND_MODE::ALPHA);
    run = CurrentRun();
  }
  _vertices.push_back(vertex);
  return static_cast<int>(run->vertexCount++ - _runBase);
}

void DrawList::AddTriangle(int a, int b, int c) {
  DrawCommand* run = CurrentRun();
  if (!run) return;
  const auto base = static_cast<int>(_runBase);
  const auto count = static_cast<int>(run->vertexCount) - base;
  // A triangle naming a vertex outside the run would draw another object's corner: drop it.
  if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) return;
  _indices.insert(_indices.end(), {base + a, base + b, base + c});
  run->indexCount += 3;
}

void DrawList::Insert(std::size_t position, const DrawList& other) {
  const std::size_t vertexShift = _vertices.size();
  const std::size_t indexShift = _indices.size();
  _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
  _indices.insert(_indices.end(), other._indices.begin(), other._indices.end());
  std::vector<DrawCommand> moved = other._commands;
  for (DrawCommand& command : moved) {
    command.firstVertex += vertexShift;
    command.firstIndex += indexShift;
  }
  position = std::min(position, _commands.size());
  _commands.insert(_commands.begin() + static_cast<std::ptrdiff_t>(position), moved.begin(), moved.end());
  if (position <= _overlayPosition) _overlayPosition += moved.size();
  _sealed = _commands.size();
}

DrawCommand* DrawList::CurrentRun() {
  if (_commands.size() <= _sealed) return nullptr;
  DrawCommand& last = _commands.back();
  // Only a run whose vertices and indices end the arrays can grow.
  const bool atEnd = last.firstVertex + last.vertexCount == _vertices.size() &&
                     last.firstIndex + last.indexCount == _indices.size();
  return last.kind == DrawCommand::KIND::TRIANGLES && atEnd ? &last : nullptr;
}

}  // namespace engine
