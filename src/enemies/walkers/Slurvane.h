#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "enemies/JumpEnemy.h"

namespace engine {
class AudioClip;
}

namespace rootmire {

// The walking boss: a walker with a boss's health that enters once the level's main list is
// done and crosses the board slowly, performing his special after every step along a shelf and
// idling six times after every landing. When his health runs out he falls (on the levels where
// the boss must die) or turns and leaves; every enemy retreats with him, and the level is won
// once he is off the board.
class Slurvane : public JumpEnemy {
 public:
  // His clip table, by walker clip index: no landing loop and no special-end clip ("NO"), the
  // landing end is his idle and the special his "spc".
  static std::span<const std::string_view> ClipNames() { return _animName; }

  std::string_view GetType() const override { return EnemyClass::SLURVANE; }
  // Falls or retreats, and sends every enemy home.
  void StartDeath(bool burn) override;
  std::span<const std::string_view> animName() const override { return _animName; }
  void NextPhase(bool blend) override;
  // His special after a step along a shelf, his idles after a landing.
  bool StartSpecial() override;
  void StartSpecialEnd() override;
  // A boss is never swallowed: a boss level must end by his fall or retreat.
  bool CanEat() override { return false; }

  int idleCount() const { return _idleCount; }

  // Set by the template: 0 the thud of a landing, 1 the special.
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;

 protected:
  void Init() override;
  // The walker's step; gone while falling or leaving, he wins the level.
  void Unregister() override;
  Gemtrix::Box _GetCollider() override;

 private:
  void PlaySoundAt(std::size_t index);

  int _idleCount = 0;

  static const std::array<std::string_view, CLIP_COUNT> _animName;
};

}  // namespace rootmire
