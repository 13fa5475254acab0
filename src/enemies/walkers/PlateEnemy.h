#pragma once

#include <memory>
#include <string_view>

#include "enemies/BaseEnemy.h"
#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/Reset.h"

namespace rootmire {

enum class PLATE_PHASE { NO = -1, THROW = 0, STAY = 1 };

// A gravedigger's grave plate. It is an enemy from the moment its digger is created: a child of
// the digger, hidden and inert while carried (NO). Thrown, it flies for a second in an arc onto
// a free cell of columns 4 or 5 that it reserved beforehand (THROW), then lies there as an
// obstacle (STAY) that shots must break, the frog may eat and the pumpkin may crush.
class PlateEnemy : public BaseEnemy {
 public:
  // The throw's duration in seconds.
  static constexpr float TIME = 1.0f;

  // Every plate alive, carried or thrown, in creation order.
  static const engine::LiveList<PlateEnemy>& all() { return _all; }
  static void Add(PlateEnemy* plate);
  static void Remove(PlateEnemy* plate);
  // The plates lying on the board.
  static int GetCount();

  // Reserves a free cell of columns 4 or 5 to land on; false when there is none.
  bool Prepare();
  // Sets off toward the reserved cell. The row is not used: the cell's own row counts.
  void Throw(int y);

  std::string_view GetType() const override { return EnemyClass::PLATE_ENEMY; }
  // Only a plate lying on the board can be hit, crushed or eaten.
  bool CanCollide() override;
  bool PumpkinCollide(const Node* node) override;
  // Breaks (with its effect once thrown), is credited as a kill and goes.
  void StartDeath(bool burn) override;
  // Cracks: its own mesh shows the damaged look a quarter to the right.
  void ChangeState() override;
  int GetY() override { return _y; }
  bool CanEat() override;

  PLATE_PHASE phase() const { return _phase; }
  float endAngle() const { return _endAngle; }

  // The cell reserved for the plate, from Prepare until it goes.
  std::shared_ptr<Node> node;

 protected:
  void Init() override;
  // The base step, then joins all.
  void Register() override;
  // The base step (which drops the depth-list entries), then leaves all and frees its cell.
  void Unregister() override;
  Gemtrix::Box _GetCollider() override;
  void PhaseUpdate() override;

 private:
  void Land();

  PLATE_PHASE _phase = PLATE_PHASE::NO;
  int _y = 0;
  engine::Vector3 _startThrowPosition;
  engine::Vector3 _endThrowPosition;
  float _startAngle = 0;
  float _endAngle = -90;
  engine::LiveList<PlateEnemy>::Entry _registered;

  static inline engine::LiveList<PlateEnemy> _all;
  static inline const bool _reset = engine::OnReset([] { _all.Clear(); });
};

}  // namespace rootmire
