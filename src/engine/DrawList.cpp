/*
 * Builds a frame as commands that each name a range in shared vertex and index arrays.
 * BeginTriangles reuses the open command when texture and blend match; Clear and Insert seal what
 * is there, so later triangles open a new one.
 */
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
    // The caller's indices restart at 0: with 8 vertices already in the command, _runBase becomes
    // 8.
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

void DrawList::Insert(std::size_t position, const DrawList& other) {
  const std::size_t vertexShift = _vertices.size();
  const std::size_t indexShift = _indices.size();
  _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
  _indices.insert(_indices.end(), other._indices.begin(), other._indices.end());
  std::vector<DrawCommand> moved = other._commands;
  // Only the starting offsets move; the indices count from their command's first vertex and stay
  // valid.
  for (DrawCommand& command : moved) {
    command.firstVertex += vertexShift;
    command.firstIndex += indexShift;
  }
  position = std::min(position, _commands.size());
  _commands.insert(_commands.begin() + static_cast<std::ptrdiff_t>(position), moved.begin(), moved.end());
  // With the marker at 3, two commands inserted at 3 move it to 5.
  if (position <= _overlayPosition) _overlayPosition += moved.size();
  // The arrays now end with the inserted data, so an earlier open command could no longer grow
  // contiguously.
  _sealed = _commands.size();
}

}  // namespace engine
