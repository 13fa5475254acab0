#include "engine/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct AudioState {
  std::unique_ptr<AudioDevice> device = std::make_unique<AudioRecorder>();
  AudioDevice::Voice lastVoice = 0;
};

AudioState& State() {
  static AudioState state;
  return state;
}

const bool registered = OnReset([] {
  State() = AudioState{};
  AudioListener::volume = 1;
});

}  // namespace

void AudioRecorder::Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  plays.push_back(Play{clip->name, volume, Time::realtimeSinceStartup, Time::frameCount, loop, voice});
}

void AudioRecorder::Stop(Voice voice) {
  stops.push_back(voice);
}

void AudioRecorder::SetVolume(Voice voice, float volume) {
  for (Play& play : plays) {
    if (play.voice == voice) play.volume = volume;
  }
}

int AudioRecorder::Count(std::string_view clipName) const {
  return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                        [clipName](const Play& play) { return play.clip == clipName; }));
}

AudioDevice& Audio::device() {
  return *State().device;
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  State().device = device ? std::move(device) : std::make_unique<AudioRecorder>();
}

AudioRecorder* Audio::recorder() {
  return dynamic_cast<AudioRecorder*>(State().device.get());
}

AudioDevice::Voice Audio::NextVoice() {
  return ++State().lastVoice;
}

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      playOnAwake(other.playOnAwake),
      maxDistance(other.maxDistance),
      rolloffMode(other.rolloffMode) {}

void AudioSource::Play() {
  if (!Playable(clip)) return;
  if (_voice != 0) Audio::device().Stop(_voice);
  _voice = Audio::NextVoice();
  _startedAt = Time::realtimeSinceStartup;
  _length = clip->length;
  _looping = loop;
  _sentVolume = Loudness();
  Audio::device().Start(_voice, clip, _sentVolume, _looping);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!Playable(oneShot)) return;
  const float now = Time::realtimeSinceStartup;
  std::erase_if(_oneShots, [now](const Sound& sound) { return sound.endsAt <= now; });
  const Sound sound{Audio::NextVoice(), now + oneShot->length};
  _oneShots.push_back(sound);
  Audio::device().Start(sound.voice, std::move(oneShot), Loudness() * volumeScale, false);
}

void AudioSource::Stop() {
  if (_voice != 0) Audio::device().Stop(_voice);
  _voice = 0;
  for (const Sound& sound : _oneShots) Audio::device().Stop(sound.voice);
  _oneShots.clear();
}

bool AudioSource::isPlaying() const {
  if (_voice == 0) return false;
  return _looping || Time::realtimeSinceStartup - _startedAt < _length;
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (!isPlaying() || Loudness() == _sentVolume) return;
  _sentVolume = Loudness();
  Audio::device().SetVolume(_voice, _sentVolume);
}

void AudioSource::OnDisable() {
  Stop();
}

// A source plays only while it is switched on, like any behaviour's output.
bool AudioSource::Playable(const std::shared_ptr<AudioClip>& played) {
  if (!played) return false;
  if (isActiveAndEnabled()) return true;
  LogWarning("AudioSource: cannot play " + played->name + " on a disabled source");
  return false;
}

}  // namespace engine
