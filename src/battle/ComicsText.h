#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine::ui {
struct Sprite;
class SpriteRenderer;
}  // namespace engine::ui

namespace rootmire {

// The comic words; the value indexes the template's words.
enum class COMICS_TEXT {
  UNKNOWN = -1,
  KABOOM = 0,
  GODLIKE = 1,
  SMASHED = 2,
  CLINK = 3,
  POW = 4,
  FLASH = 5,
  FREEZE = 6,
  STUN = 7,
  POISON = 8,
  SEEDS = 9,
  ROCKS = 10,
  COINS_SILVER = 11,
  COINS_GOLD = 12,
  ATTACK = 13,
  ALL = 14,
};

// A comic word that pops up where something happened and goes after LIFETIME, paused or not.
// The template's animation poses it each frame; the word adds its place, size and tilt on top.
// Of a plain KABOOM and a stronger hit word shown in one frame only the stronger one stays.
class ComicsText : public engine::Behaviour {
 public:
  static constexpr float DEPTH = -8.1f;
  static constexpr float LIFETIME = 1.05f;

  // The placement's squeeze of the animated scale.
  static constexpr engine::Vector3 _ls{0.25f, 0.5f, 1};

  COMICS_TEXT type = COMICS_TEXT::UNKNOWN;
  engine::Ref<engine::ui::SpriteRenderer> spriteRenderer;
  // The words' pictures by COMICS_TEXT.
  std::vector<std::shared_ptr<engine::ui::Sprite>> sprites;

  // A copy of the registry's template under the enemy container at position; null without a
  // template or for a type the template has no word for. A word the same-frame rule drops is
  // answered too; it goes at the end of the frame.
  static ComicsText* Appearance(engine::Vector2 position, COMICS_TEXT type, float rotation = 0);

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static bool IsHitWord(COMICS_TEXT word);
  static void ApplySameFrameRule(ComicsText* word);
  void ShowWord();

  engine::Vector3 _position;
  float _rotation = 0;

  static inline ComicsText* _prev = nullptr;
  static inline int _prevFrameCount = -1;
  static inline const bool _reset = engine::OnReset([] {
    _prev = nullptr;
    _prevFrameCount = -1;
  });
};

}  // namespace rootmire
