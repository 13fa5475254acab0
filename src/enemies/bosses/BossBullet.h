#pragma once

#include "enemies/BaseEnemy.h"
#include "engine/Math.h"

namespace rootmire {

// What the king and the cannon boss throw onto a bed: an enemy with a point for a hit box and no
// health, so that shots strike it (and refund their cost) but never stop it. An aimed flight
// blends straight from its start to the bottom of column 2 on its bed's row with an arc on top,
// low for the upper bed and high for the lower, and ends in a bed hit and an explosion that only
// shows. Only the frog stops one, by swallowing it.
class BossBullet : public BaseEnemy {
 public:
  // The bed an aimed bullet flies to; -1 before it is aimed.
  int target() const { return _target; }
  engine::Vector3 startPosition() const { return _startPosition; }

  // The landing point of an aimed flight at bed.
  static engine::Vector3 TargetPoint(int bed);
  // The bed a shot goes for: the only one that can still be attacked, else either at random.
  static int ChooseTarget();

 protected:
  // A point at the bullet's position.
  Gemtrix::Box _GetCollider() override;

  // Starts a flight from where the bullet is placed, in front of the board; not yet aimed.
  void Launch();
  // Starts an aimed flight to the chosen bed.
  void LaunchAimed();
  // The aimed flight at the phase timer, flightTime seconds in all; at its end the bed is hit.
  void FlyAimed(float flightTime);

 private:
  void Land();

  engine::Vector3 _startPosition;
  int _target = -1;
};

// The king's bullet: an aimed flight of 0.4 s, spinning about its up axis.
class KingBullet : public BossBullet {
 public:
  static constexpr float FLIGHT_TIME = 0.4f;
  static constexpr float SPIN_SPEED = 1000;  // degrees per second

  void Shot() { LaunchAimed(); }

 protected:
  void PhaseUpdate() override;
};

// The cannon boss's ball: an aimed flight of 0.5 s, or after a misfire an unaimed fall that drops
// four cells in its first second while drifting a cell to the left, then goes without effect.
class GrenadornBullet : public BossBullet {
 public:
  static constexpr float FLIGHT_TIME = 0.5f;
  static constexpr float FALL_TIME = 1;
  static constexpr float FALL_DROP = 4;   // cells down per second squared
  static constexpr float FALL_DRIFT = 1;  // cells left per second

  void Fall() { Launch(); }
  void Shot() { LaunchAimed(); }

 protected:
  void PhaseUpdate() override;
};

}  // namespace rootmire
