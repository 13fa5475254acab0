#pragma once

#include <string_view>

#include "enemies/PlaneEnemy.h"

namespace rootmire {

// What tells the paratrooper planes apart.
struct PilotKind {
  std::string_view type;  // the class name kills are scored by
  float health;
  float speed;  // cell widths per second before spread and difficulty
  // Carries the level's baron load (men and their infantry chance) rather than the pilot's.
  bool baron;
  // Its wreck explodes on the walkers and plates it falls onto.
  bool explodes;
};

// An enemy plane that crosses the top of the board from right to left and drops paratroopers, as
// many as the level's descent record says, each at a slot drawn at random: slot s while the plane
// passes between columns s + 3.25 and s + 4.25, the rightmost first. Empty, it climbs away. Shot
// down, or told to retreat, with men aboard it earns points for each; after an early win it
// leaves at its next drop window without dropping.
class PilotBase : public PlaneEnemy {
 public:
  std::string_view GetType() const override { return Kind().type; }
  // Enters just right of the board, half a row down.
  void Appearance() override;
  void StartDeath(bool burn) override;
  void StartRetire() override;
  // The first walker that has landed, else the first plate on the board, the wreck falls onto;
  // nothing for a kind whose wreck does not explode.
  Gemtrix::IntersectResult IsCollisionCircleEnemy(const Gemtrix::Circle& collider) override;

 protected:
  virtual const PilotKind& Kind() const = 0;
  void Init() override;
  // The plane's first frame: the timeline's speed scale reaches its flight.
  void Start() override;
  void CheckDropWindows(float x) override;
  // A paratrooper: plain infantry at the level's chance, else heavy infantry.
  void StartDescent(int position) override;

 private:
  // The points for the men still aboard.
  void CreditMenAboard() const;
};

// The plain plane; its wreck harms nobody.
class Pilot : public PilotBase {
 protected:
  const PilotKind& Kind() const override;
};

// The heavier plane, whose wreck explodes and burns.
class Skarvold : public PilotBase {
 protected:
  const PilotKind& Kind() const override;
};

}  // namespace rootmire
