#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace rootmire {

// A parachute of the bonus dropper: it drifts straight down from two rows above the board,
// swaying, with its air drop (a bomb or a bonus box) hanging below, and is gone once it has
// fallen past the board. Its object is a child of the dropper's and holds the air drop.
class Parachute : public engine::Behaviour {
 public:
  static constexpr float SIZE = 0.91f;
  // Falling speed in cell heights per second, before the spread.
  static constexpr float SPEED = 1.8f;

  // Where a parachuted object enters, at a random column 4 to 9 two rows above the board, in
  // front of it, and how much faster or slower than its kind it falls (0.9 to 1.1).
  struct DropStart {
    engine::Vector3 position;
    float speedFactor = 1;
  };
  static DropStart RandomStart();
  // The parachutes' and boxes' sway: degrees about the view axis after clock seconds of fall.
  static float Sway(float clock);

  // The first-sighting hint has been asked for.
  bool wasView = false;

  float speed() const { return _speed; }

 protected:
  // Places itself at its start.
  void Start() override;
  // Falls while the battle is not paused.
  void Update() override;

 private:
  float _time = 0;
  engine::Vector3 _startPosition;
  float _speed = SPEED;
};

}  // namespace rootmire
