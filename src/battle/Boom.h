#pragma once

#include "engine/Behaviour.h"
#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class MeshRenderer;
}

namespace rootmire {

// The battle's explosion: a quad that plays a frame sheet once and goes, and the splash damage
// every explosive of the game deals. A splash hurts every living enemy whose hit box meets its
// circle by the same amount, counts the kills and rewards several kills with points.
class Boom : public engine::Behaviour {
 public:
  // In front of everything on the board, behind the comic words.
  static constexpr float DEPTH = -8;
  // The sprite's scale per world unit of splash radius.
  static constexpr float SCALE_PER_RADIUS = 2.4f;

  // The live explosions, in creation order.
  static const engine::LiveList<Boom>& all() { return _all; }

  // Shows explosion boomId (none for a negative id) at pos under the enemy container and, when
  // splashDamage, deals the splash; answers its kills (0 without splash, hitCount 0 then).
  static int Show(engine::Vector3 pos, float radius, float damage, bool splashDamage, int boomId, bool burn,
                  int& hitCount);
  static int Show(engine::Vector3 pos, float radius, float damage, bool splashDamage, int boomId, bool burn);
  // The blast that walkers, rockets and boss bullets make at a bed: a fiery picture two radii
  // wide, with no splash and no burn, so that no enemy takes its damage.
  static void ShowBedBlast(engine::Vector3 pos);
  // Deals damage to every living enemy whose hit box the circle (pos.x, pos.y, radius) meets;
  // hitCount counts them. Answers the enemies left strictly below 0 health: one left at exactly
  // 0 dies without counting, which is why damage tables end in .1 or .01.
  static int MakeDamage(engine::Vector3 pos, float radius, float damage, bool burn, int& hitCount);
  static int MakeDamage(engine::Vector3 pos, float radius, float damage, bool burn);

  // The splash radius it was shown with (world units).
  float radius = 0;
  float maxTime = 0.75f;
  // The frame sheet's columns and rows.
  int width = 4;
  int height = 4;

  float time() const { return _time; }
  // The frame shown last; the sheet's last (top-left) cell first, counting down to 0.
  int frame() const { return _frame; }

 protected:
  // Joins the list and takes a mesh of its own, since each copy shows its own frame, showing the
  // first one at once.
  void Awake() override;
  void Start() override;
  // Stands still while the battle is paused; otherwise counts down and shows its frame.
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowFrame(int frame);
  int frameCount() const { return width * height; }

  float _time = 0;
  int _frame = 0;
  engine::Ref<engine::MeshRenderer> _meshFilter;
  engine::LiveList<Boom>::Entry _registered;

  static inline engine::LiveList<Boom> _all;
  static inline const bool _reset = engine::OnReset([] { _all.Clear(); });
};

}  // namespace rootmire
