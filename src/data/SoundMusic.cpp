/*
 * Setters store a switch before applying it, while ReloadFromStore applies without storing, so an
 * emptied store stays empty.
 */
#include "data/SoundMusic.h"

#include "engine/Audio.h"
#include "engine/Prefs.h"

namespace rootmire {

void SoundMusic::SetIsOnSound(bool value) {
  engine::Prefs::SetInt(KEY_SOUND, value ? 1 : 0);
  ApplySound(value);
}

void SoundMusic::SetIsOnVibro(bool value) {
  engine::Prefs::SetInt(KEY_VIBRO, value ? 1 : 0);
  ApplyVibro(value);
}

void SoundMusic::ReloadFromStore() {
  ApplySound(true);
  ApplyVibro(true);
}

void SoundMusic::ApplySound(bool value) {
  _isOnSound = value;
  // The flag is already new when listeners run, but the listener volume is still the old one.
  onChangeSound(value);
  engine::AudioListener::volume = value ? 1.0f : 0.0f;
}

void SoundMusic::ApplyVibro(bool value) {
  _isOnVibro = value;
  onChangeVibro(value);
}

void SoundMusic::ToggleSound() {
  SetIsOnSound(!_isOnSound);
}

void SoundMusic::ToggleVibro() {
  SetIsOnVibro(!_isOnVibro);
}

}  // namespace rootmire
