#pragma once

#include "engine/Math.h"

namespace rootmire {

// The engine's own test scene, shown until the game's scenes exist: textured and vertex-coloured
// meshes (one with two sub-meshes), two overlapping quads whose depth order differs from their
// creation order, a bone-animated arm, a particle burst, world texts with Latin, Cyrillic and
// CJK glyphs, and immediate-mode dots drawn after the frame.
class EngineTestScene {
 public:
  static constexpr const char* NAME = "engine_test";
  static constexpr int INDEX = 9;

  // What stands where (world positions), so that a screenshot can be checked.
  static constexpr engine::Color BACKGROUND = engine::Color::Hex(0x1B2838);
  static constexpr engine::Vector3 CHECKER_POSITION{-5.5f, 0.8f, 0.5f};
  static constexpr float CHECKER_SIZE = 3;
  static constexpr int CHECKER_CELLS = 8;
  static constexpr engine::Color CHECKER_LIGHT = engine::Color::Hex(0xFFF1D6);
  static constexpr engine::Color CHECKER_DARK = engine::Color::Hex(0xE07B24);
  // The near quad is made first and the far one second: the near one must still cover it.
  static constexpr engine::Vector3 NEAR_QUAD_POSITION{-0.4f, 1.2f, 0.2f};
  static constexpr engine::Vector3 FAR_QUAD_POSITION{0.6f, 0.4f, 0.6f};
  static constexpr float QUAD_SIZE = 2.4f;
  static constexpr engine::Color NEAR_COLOR = engine::Color::Hex(0xD64545);
  static constexpr engine::Color FAR_COLOR = engine::Color::Hex(0x3A6EA5);
  static constexpr engine::Vector3 TITLE_POSITION{0, 3.9f, -2};
  static constexpr float TITLE_SIZE = 0.9f;
  static constexpr engine::Vector3 FIRST_DOT{-3.6f, -2.2f, 0};
  static constexpr engine::Color DOT_COLOR = engine::Color::white();

  // Registers the scene under NAME and INDEX.
  static void Register();
  static void Build();
};

}  // namespace rootmire
