#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class MeshRenderer;
}

namespace rootmire {

// The slowdown look: a quad that plays the four frames of a 2 x 2 sheet, all four every half
// second of game time, paused or not.
class Slow : public engine::Behaviour {
 public:
  static constexpr int FRAME_COUNT = 4;
  // The time the four frames take.
  static constexpr float PERIOD = 0.5f;
  // Each frame is a quarter of the sheet.
  static constexpr engine::Vector2 FRAME_SCALE{0.5f, 0.5f};

  // A copy of the registry's slowdown look at position; null, with a log line, without one.
  // Nothing in the game calls it.
  static Slow* Show(engine::Vector3 position);

  // The frame shown at a game time: 0 to 3, each for a quarter of PERIOD.
  static int FrameAt(float time);
  // Where frame f lies on the sheet: (0.5, 0), (0, 0), (0.5, 0.5), (0, 0.5) for 0 to 3.
  static engine::Vector2 FrameOffset(int frame);

 protected:
  // Shows a quarter of the sheet, the first frame.
  void Start() override;
  void Update() override;

 private:
  void ShowFrame(int frame);
  engine::MeshRenderer* renderer() const;
};

}  // namespace rootmire
