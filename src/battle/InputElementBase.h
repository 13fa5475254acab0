#pragma once

#include "engine/Behaviour.h"
#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/Reset.h"

namespace rootmire {

// Which family a tap target belongs to. Nothing dispatches by it: the order of
// InputElementBase::all() alone decides between overlapping targets.
enum class PRIORITY : int { NO = -1, INTERFACE = 0, BONUS = 1, EMENY = 2, PLANT = 3, ALL = 4 };

// Base of every battle object that answers a tap on itself before the plants get the touch
// (bonuses, air drops, the frog, ally planes, wicks). Each joins one list when it is created and
// leaves it when destroyed; the plant control offers every press to the list in order and the
// first target that accepts it consumes the press. Each kind decides in its own Press whether the
// point hits it. Positions are world positions on the board.
class InputElementBase : public engine::Behaviour {
 public:
  // Every registered target, in registration order; never sorted.
  static const engine::LiveList<InputElementBase>& all() { return _all; }
  static void Add(InputElementBase* element);
  // Nothing for an element that is not in the list.
  static void Remove(InputElementBase* element);
  // Offers a press to every target in list order until one takes it; answers that target, or
  // null. A target created or destroyed by an answer does not disturb the walk: targets ended
  // on the way are not asked, targets added on the way wait for the next press.
  static InputElementBase* PressAll(engine::Vector2 position);

  virtual PRIORITY priority() const { return PRIORITY::NO; }
  // The component is enabled and its object active.
  virtual bool CanProcess() const;
  // This target when it can process, else null. Kinds call the base first and add their own
  // hit test; a non-null answer consumes the press.
  virtual InputElementBase* Press(engine::Vector2 position);
  // No dispatcher calls Move, Stay or Release: a kind that needs a drag or a release handles it.
  virtual bool Move(engine::Vector2 position);
  virtual bool Stay(engine::Vector2 position);
  virtual void Release(engine::Vector2 position, engine::Vector2 speed);
  // Drops any half-done interaction: on release, on disabling and on destruction. Empty here.
  virtual void Reset() {}

 protected:
  // On creation: joins the end of the list.
  virtual void Register();
  // On destruction: leaves the list, then Reset.
  virtual void Unregister();

  void Awake() override { Register(); }
  void OnDisable() override { Reset(); }
  void OnDestroy() override { Unregister(); }

 private:
  engine::LiveList<InputElementBase>::Entry _registered;

  static inline engine::LiveList<InputElementBase> _all;
  static inline const bool _reset = engine::OnReset([] { _all.Clear(); });
};

}  // namespace rootmire
