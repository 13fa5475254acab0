#pragma once

#include <string_view>

#include "enemies/JumpEnemy.h"
#include "engine/Object.h"

namespace rootmire {

class PlateEnemy;

// A walker that carries a grave plate on its back and, between columns 8 and 6, throws it onto a
// free cell of columns 4 or 5, where it lies as an obstacle. While it carries the plate it walks,
// jumps, attacks and dies with the carrying clips ("mov2" for "mov" and so on). It leaves facing
// the beds. A gravedigger killed while carrying is credited its plate as well.
class Gravedigger : public JumpEnemy {
 public:
  // What tells the two diggers apart.
  struct Kind {
    float health;
    float moveSpeed;
    bool creditsCarriedPlate;  // its death credits a plate it still carries
  };

  Gravedigger();
  std::string_view GetType() const override { return EnemyClass::GRAVEDIGGER; }
  void StartDeath(bool burn) override;
  float PlayAnim(int clip, float time, bool blend = false) override;
  using JumpEnemy::PlayAnim;
  // The throw, when it reaches column 8, 7 or 6 with its plate and a free landing cell.
  bool StartSpecial() override;
  // Lets go of the plate, which flies to its cell.
  void StartSpecialEnd() override;
  void StartEscape() override;

  bool carrying() const { return _isItem; }

  // Set by the template: the plate on its back, a child whose renderer is off.
  engine::Ref<PlateEnemy> plate;

 protected:
  explicit Gravedigger(const Kind& kind);

  void Init() override;
  // The walker's step; a frozen digger swallowed by the frog counts toward an achievement.
  void Unregister() override;
  Gemtrix::Box _GetCollider() override;
  // The plain clip for a carrying one, and the other way round; other clips stay as they are.
  static int PlainClip(int clip);
  static int CarryingClip(int clip);

  bool _isItem = true;

 private:
  Kind _kind;
};

// The senior digger: slower, and shielded by the plate he carries, which takes the shots meant
// for him until it breaks. A plate he still carries when he dies is not credited.
class SeniorGravedigger : public Gravedigger {
 public:
  SeniorGravedigger();
  std::string_view GetType() const override { return EnemyClass::SENIOR_GRAVEDIGGER; }
  void ApplyDamage(float value, bool burn = false) override;

 protected:
  Gemtrix::Box _GetCollider() override;

 private:
  // The plate on his back is shot away: credited once more, and he goes on with the plain clips.
  void LosePlate();
};

}  // namespace rootmire
