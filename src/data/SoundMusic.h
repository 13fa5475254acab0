#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Reset.h"

namespace rootmire {

// The sound and vibration switches. The sound switch drives the listener's volume; both are
// written to the store but never read back, so every run starts with both on.
class SoundMusic : public engine::Behaviour {
 public:
  static constexpr std::string_view KEY_SOUND = "tovrek_sound";
  static constexpr std::string_view KEY_VIBRO = "tovrek_vibro";

  // Fired with the new state on every write, also when the state does not change.
  static inline engine::Event<bool> onChangeSound;
  static inline engine::Event<bool> onChangeVibro;

  static bool isOnSound() { return _isOnSound; }
  // Stores the flag (unsaved until the store's next save), tells the listeners and sets the
  // listener volume to 1 or 0.
  static void SetIsOnSound(bool value);
  static bool isOnVibro() { return _isOnVibro; }
  // Stores the flag and tells the listeners; nothing else reacts to it.
  static void SetIsOnVibro(bool value);
  static void ToggleSound();
  static void ToggleVibro();
  // After the store was emptied: both switches as a start has them (on), told and applied, and
  // nothing stored.
  static void ReloadFromStore();

 private:
  static void ApplySound(bool value);
  static void ApplyVibro(bool value);

  static inline bool _isOnSound = true;
  static inline bool _isOnVibro = true;
  static inline const bool _reset = engine::OnReset([] {
    _isOnSound = true;
    _isOnVibro = true;
    onChangeSound.Clear();
    onChangeVibro.Clear();
  });
};

}  // namespace rootmire
