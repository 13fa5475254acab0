#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/FrameRenderer.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "support/TestApp.h"

namespace engine::rendertest {

// A fresh headless application with a 1280 x 720 screen, and helpers that build draw lists
// without a backend.
class RenderTest : public ::testing::Test {
 protected:
  static Camera* MakeCamera(Vector3 position = {0, 0, -10}, float size = 5) {
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition(position);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = size;
    return camera;
  }

  // A square of side `size` centred on its object, all in one colour.
  static std::shared_ptr<Mesh> Square(Color color, float size = 1) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size / 2;
    mesh->vertices = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->colors.assign(4, color);
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    return mesh;
  }

  static MeshRenderer* MakeSquare(const std::string& name, Vector3 position, Color color, float size = 1,
                                  Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->sharedMesh = Square(color, size);
    return renderer;
  }

  static DrawList Draw() {
    DrawList list;
    FrameRenderer::DrawFrame(list);
    return list;
  }

  rootmire::test::TestApp test;
};

inline std::uint32_t Pack(const DrawVertex& v) {
  return static_cast<std::uint32_t>(v.r) | static_cast<std::uint32_t>(v.g) << 8 |
         static_cast<std::uint32_t>(v.b) << 16 | static_cast<std::uint32_t>(v.a) << 24;
}

// The colour of each drawn triangle's first corner, in drawing order, with repeats folded: for
// one-coloured objects, the order in which they were drawn.
inline std::vector<std::uint32_t> DrawnColors(const DrawList& list) {
  std::vector<std::uint32_t> colors;
  for (const DrawCommand& command : list.commands()) {
    for (std::size_t i = 0; i < command.indexCount; i += 3) {
      const int corner = list.indices()[command.firstIndex + i];
      const std::uint32_t color =
          Pack(list.vertices()[command.firstVertex + static_cast<std::size_t>(corner)]);
      if (colors.empty() || colors.back() != color) colors.push_back(color);
    }
  }
  return colors;
}

// The pixel rectangle covered by count vertices from first.
inline Rect PixelBounds(const DrawList& list, std::size_t first, std::size_t count) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (std::size_t i = 0; i < count; ++i) {
    const DrawVertex& v = list.vertices()[first + i];
    minX = std::min(minX, v.x);
    minY = std::min(minY, v.y);
    maxX = std::max(maxX, v.x);
    maxY = std::max(maxY, v.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// The pixel rectangle covered by the vertices of a command.
inline Rect PixelBounds(const DrawList& list, const DrawCommand& command) {
  return PixelBounds(list, command.firstVertex, command.vertexCount);
}

// The commands that draw triangles.
inline std::vector<DrawCommand> Runs(const DrawList& list) {
  std::vector<DrawCommand> runs;
  for (const DrawCommand& command : list.commands()) {
    if (command.kind == DrawCommand::KIND::TRIANGLES) runs.push_back(command);
  }
  return runs;
}

}  // namespace engine::rendertest
