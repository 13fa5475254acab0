#pragma once

#include <cstdint>
#include <map>

#include "engine/Math.h"
#include "engine/Object.h"

namespace rootmire {
class BaseEnemy;
class BasePlant;
class PlantControl;
}  // namespace rootmire

namespace rootmire::test {

class TestApp;

// A player for tests that fights a battle with one finger, by injected touches, as a person
// would. It reads the board through the game's own state: the plant control's plants and their
// phases (a plant fires only when its own machine stands idle with its load), and the enemies'
// registry with their hit boxes. Each turn it takes the enemy due first at the beds (never a
// carrot), picks a ready plant (tapping it first when it is not the active one), presses at the point the
// shot will meet the enemy and lifts the finger; the plant fires as soon as it has risen. It holds
// a shot that would meet a carrot. Tutorial pictures that hold the battle it closes, as a player
// does, and goes on.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(TestApp& app);

  // One frame of play: the next touch of the turn under way, or a new turn, then the frame.
  void Step();
  // Plays until the level has ended or seconds of play have passed; answers whether it ended
  // won.
  bool PlayToEnd(float seconds);

  int turns() const { return _turns; }

 private:
  // Between turns; a finger down on a plant to select it; a finger down aiming.
  enum class STAGE : int { CHOOSE = 0, SELECTED = 1, PRESSED = 2 };

  void Choose(PlantControl& control);
  // The enemy the beds fear most: the hittable one that reaches them first at its pace.
  BaseEnemy* Threat() const;
  // Where to press so that the plant's shot meets the enemy: its box's middle, led by its pace
  // over the shot's flight, or the cell under it for the pumpkin.
  engine::Vector2 AimPoint(const BasePlant& plant, const BaseEnemy& enemy) const;
  // Whether the plant takes the point as its aim (right of it and away from its head) and the
  // press aims rather than selects.
  static bool Aimable(const BasePlant& plant, engine::Vector2 point);
  // Whether a carrot stands on the shot's way to the point or where it lands: the player holds
  // that shot.
  static bool FriendInTheWay(const BasePlant& plant, engine::Vector2 aim);
  void TrackPaces();
  void Press(engine::Vector2 world);
  void Release();

  TestApp& _app;
  STAGE _stage = STAGE::CHOOSE;
  int _turns = 0;
  // Each enemy's box middle in the last frame and its pace in world units per second.
  std::map<std::uint64_t, engine::Vector2> _lastSeen;
  std::map<std::uint64_t, engine::Vector2> _pace;
};

}  // namespace rootmire::test
