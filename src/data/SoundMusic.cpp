#include "data/SoundMusic.h"

#include "engine/Audio.h"
#include "engine/Prefs.h"

namespace rootmire {

void SoundMusic::SetIsOnSound(bool value) {
  _isOnSound = value;
  engine::Prefs::SetInt(KEY_SOUND, value ? 1 : 0);
  onChangeSound(value);
  engine::AudioListener::volume = value ? 1.0f : 0.0f;
}

void SoundMusic::SetIsOnVibro(bool value) {
  _isOnVibro = value;
  engine::Prefs::SetInt(KEY_VIBRO, value ? 1 : 0);
  onChangeVibro(value);
}

void SoundMusic::ToggleSound() {
  SetIsOnSound(!_isOnSound);
}

void SoundMusic::ToggleVibro() {
  SetIsOnVibro(!_isOnVibro);
}

}  // namespace rootmire
