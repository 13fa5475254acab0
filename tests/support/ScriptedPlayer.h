#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace rootmire {
class BaseEnemy;
class BasePlant;
class GoodPilotClick;
class PlantControl;
}  // namespace rootmire

namespace rootmire::test {

class TestApp;

// How well a scripted player plays (ScriptedPlayer::EXPERT, ScriptedPlayer::NOVICE).
struct PlayerSkill {
  // Seconds an enemy must have been in reach of the plants before the player turns to it.
  float reaction = 0;
  // Seconds the player takes after each shot before its next turn.
  float pause = 0;
  // Radius, in cell radii, of the circle about the point it means to press within which its
  // press lands, at random.
  float aimSpread = 0;
  // It aims ahead of a moving enemy by the enemy's pace over the shot's flight, else at where
  // the enemy stands.
  bool leads = true;
  // It fires whichever plant can fire; else it fires the plant in hand until its load is spent,
  // and only then takes up another.
  bool anyPlant = true;
  // It taps the board's tap targets: bonus boxes and pickups, parachuted bombs, wicks, allies.
  bool taps = true;
};

// A player for tests that fights a battle with one finger, by injected touches, as a person
// would. It reads the board through the game's own state: the plant control's plants and their
// phases (a plant fires only when its own machine stands idle with its load), the enemies'
// registry with their hit boxes, and the tap targets' registry with their tap boxes. Each turn
// is one press and one release, either a shot or a tap:
// - taps that strike (a lit wick, a parachuted bomb over enemies, an ally plane over an enemy)
//   come first: they are shots that cost no load and are gone soon;
// - otherwise it takes the enemy due first at the beds (never a carrot), picks a ready plant
//   (tapping it first when it is not the active one), presses at the point the shot will meet the
//   enemy and lifts the finger; the plant fires as soon as it has risen. It holds a shot that would
//   meet a carrot;
// - bonus boxes and pickups it taps when no plant can fire, or before a shot when they would be
//   lost soon and no enemy is about to reach the beds.
// It taps only where the press reaches the board, on screen and clear of the display's buttons
// as the interface's own hit test finds them (it waits while a target lies under one); it takes
// the tap by the target's own rules, and never a strike that would hurt a carrot. It uses a
// power-up only where its tutorial asks for it, and lets the continue offer after a loss run out;
// tutorial pictures that hold the battle it closes, as a person does, and goes on.
//
// How well it plays is its skill: the expert does all of the above at once and without a miss;
// the novice is slower to see and to act, misses by a little, and keeps to one plant and to its
// shots.
class ScriptedPlayer {
 public:
  using Skill = PlayerSkill;
  // Sees every enemy as it comes, leads it, fires every ready plant and takes every tap worth it.
  static constexpr Skill EXPERT{};
  // A person new to the game: notices an enemy a second and a half after it has come in reach,
  // takes a second and a quarter to line up each shot, aims where the enemy is and misses that
  // point by up to 0.8 cell radii, fires one plant until its load is spent and taps nothing but
  // its plants and what the tutorials ask for.
  static constexpr Skill NOVICE{
      .reaction = 1.5f, .pause = 1.25f, .aimSpread = 0.8f, .leads = false, .anyPlant = false, .taps = false};

  // seed draws the novice's misses; the expert draws nothing.
  explicit ScriptedPlayer(TestApp& app, const Skill& skill = EXPERT, std::uint32_t seed = 0);

  // One frame of play: the next touch of the turn under way, or a new turn, then the frame.
  void Step();
  // Plays until the level has ended or seconds of play have passed; answers whether it ended
  // won.
  bool PlayToEnd(float seconds);

  // The enemy the beds fear most and how many seconds it has to go.
  struct Threat {
    BaseEnemy* enemy = nullptr;
    float arrival = 0;
  };
  // A tap the player can make now: where, and how it weighs against a shot (the lower, the more
  // pressing).
  struct Tap {
    enum class KIND : int { STRIKE = 0, SUPPLY_LOST_SOON = 1, SUPPLY = 2 };
    engine::Vector2 point;
    KIND kind = KIND::SUPPLY;
  };

  // Shots fired and tap targets tapped.
  int turns() const { return _turns; }
  int taps() const { return _taps; }
  // The tutorial pictures it closed and the power-ups whose tutorial it followed, in turn.
  const std::vector<int>& pictures() const { return _pictures; }
  const std::vector<int>& powerupTutorials() const { return _powerupTutorials; }

 private:
  // Between turns; a finger down on a plant to select it; a finger down aiming; a finger down on
  // a tap target.
  enum class STAGE : int { CHOOSE = 0, SELECTED = 1, PRESSED = 2, TAPPED = 3 };

  void Choose(PlantControl& control);
  // Presses for a shot at the enemy (or to select the plant that will fire it); false when no
  // plant can.
  bool Shoot(PlantControl& control, const BaseEnemy& enemy);
  // The hittable enemy that reaches the beds first at its pace.
  Threat FindThreat() const;
  // The most pressing tap the board takes: a strike before a pickup or box lost soon before the
  // rest.
  std::optional<Tap> NextTap() const;
  // An ally plane is worth its tap when its bomb, dropped now, falls onto an enemy and spares the
  // carrots.
  std::optional<Tap> PlaneTap(const GoodPilotClick& target) const;
  // The plants it may fire now, in the order it tries them: the active one first; without
  // anyPlant the active one alone while it has shots, else the others.
  std::vector<int> PlantsInHand(const PlantControl& control) const;
  // Where to press so that the plant's shot meets the enemy: its box's middle, led by its pace
  // over the shot's flight, or the cell under it for the pumpkin.
  engine::Vector2 AimPoint(const BasePlant& plant, const BaseEnemy& enemy) const;
  // The point it means to press, off by its spread.
  engine::Vector2 Miss(engine::Vector2 point);
  // Whether the plant takes the point as its aim (right of it and away from its head) and the
  // press aims rather than selects.
  static bool Aimable(const BasePlant& plant, engine::Vector2 point);
  // Whether a carrot stands on the shot's way to the point or where it lands: the player holds
  // that shot.
  static bool FriendInTheWay(const BasePlant& plant, engine::Vector2 aim);
  // Whether the enemy has been in reach long enough for the player to turn to it.
  bool Noticed(const BaseEnemy& enemy) const;
  void TrackPaces();
  void CloseTutorial();
  void Press(engine::Vector2 world);
  void TapAt(engine::Vector2 world);
  void Release();

  TestApp& _app;
  Skill _skill;
  std::mt19937 _random;
  STAGE _stage = STAGE::CHOOSE;
  int _turns = 0;
  int _taps = 0;
  std::vector<int> _pictures;
  std::vector<int> _powerupTutorials;
  // Seconds of frames it has stepped, and when its next turn may come.
  float _clock = 0;
  float _nextTurn = 0;
  // Each enemy's box middle in the last frame and its pace in world units per second; when it
  // came in reach.
  std::map<std::uint64_t, engine::Vector2> _lastSeen;
  std::map<std::uint64_t, engine::Vector2> _pace;
  std::map<std::uint64_t, float> _inReachSince;
};

}  // namespace rootmire::test
