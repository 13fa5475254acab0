/*
 * Carries sounds from AudioSource components to one replaceable device, each play under a new
 * voice id. Sources judge from the real-time clock whether a sound has ended; they do not ask the
 * device. The device and the id counter share one state object, which a run-state reset replaces
 * whole. The recorder notes each play and, once Listen() has made a mixer, brings the mix up to
 * the present before it passes on a change, so the change lands at the right sample.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/AudioMixer.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct AudioState {
  std::unique_ptr<AudioDevice> device = std::make_unique<AudioRecorder>();
  AudioDevice::Voice lastVoice = 0;
};

// Built on first use, so it is ready whichever static initializer asks for it first.
AudioState& State() {
  static AudioState state;
  return state;
}

const bool registered = OnReset([] {
  State() = AudioState{};
  AudioListener::volume = 1;
});

}  // namespace

AudioRecorder::AudioRecorder() = default;
AudioRecorder::~AudioRecorder() = default;

void AudioRecorder::Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  CatchUp();
  // CatchUp has just extended _mixed to the current time, so its size is the sample at which this
  // sound begins. The clip's name is read here because the pointer may be moved away below.
  plays.push_back(
      Play{clip->name, volume, Time::realtimeSinceStartup, Time::frameCount, loop, voice, _mixed.size()});
  if (_mixer) _mixer->Start(voice, std::move(clip), volume, loop);
}

void AudioRecorder::Stop(Voice voice) {
  CatchUp();
  stops.push_back(voice);
  if (_mixer) _mixer->Stop(voice);
}

void AudioRecorder::SetVolume(Voice voice, float volume) {
  CatchUp();
  for (Play& play : plays) {
    if (play.voice == voice) play.volume = volume;
  }
  if (_mixer) _mixer->SetVolume(voice, volume);
}

int AudioRecorder::Count(std::string_view clipName) const {
  return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                        [clipName](const Play& play) { return play.clip == clipName; }));
}

void AudioRecorder::Listen() {
  // A repeated call keeps the mix and its starting time.
  if (_mixer) return;
  _mixer = std::make_unique<AudioMixer>();
  _listenedSince = Time::realtimeSinceStartup;
}

const std::vector<float>& AudioRecorder::mixed() {
  CatchUp();
  return _mixed;
}

void AudioRecorder::CatchUp() {
  if (!_mixer) return;
  const double seconds = Time::realtimeSinceStartup - _listenedSince;
  // Counted from the start of listening, not added up per call, so rounding errors do not build
  // up. Half a second after Listen() this is 22050; with 22000 samples already mixed, only the
  // last 50 are made.
  const auto now = static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * AudioClip::SAMPLE_RATE));
  if (now <= _mixed.size()) return;
  const std::size_t from = _mixed.size();
  _mixed.resize(now);
  _mixer->Mix(std::span<float>(_mixed).subspan(from));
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
  // Counts up before returning, so the first id is 1 and AudioSource can use 0 for no voice.
  return ++State().lastVoice;
}

void Audio::Prepare(AudioClip& clip) {
  if (!clip.makeSamples || !device().hearsSamples()) return;
  clip.samples = clip.makeSamples();
  // An empty maker marks the clip as done: later plays reuse the samples.
  clip.makeSamples = nullptr;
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
  // The old voice must end before its id is overwritten, or Stop could no longer reach it.
  if (_voice != 0) Audio::device().Stop(_voice);
  _voice = Audio::NextVoice();
  _startedAt = Time::realtimeSinceStartup;
  // Length and looping are held per play, so changing clip or loop later does not alter what
  // isPlaying says about this voice.
  _length = clip->length;
  _looping = loop;
  _sentVolume = Loudness();
  Audio::Prepare(*clip);
  Audio::device().Start(_voice, clip, _sentVolume, _looping);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!Playable(oneShot)) return;
  const float now = Time::realtimeSinceStartup;
  // Update drops ended one-shots only when the loudness changes; at a steady volume the list would
  // otherwise keep growing.
  std::erase_if(_oneShots, [now](const Sound& sound) { return sound.endsAt <= now; });
  const Sound sound{Audio::NextVoice(), now + oneShot->length, volumeScale};
  _oneShots.push_back(sound);
  Audio::Prepare(*oneShot);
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
  // _voice stays set after a clip runs out, so the clock decides: a 2 second clip started at 10
  // plays until just before 12.
  return _looping || Time::realtimeSinceStartup - _startedAt < _length;
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (Loudness() == _sentVolume) return;
  _sentVolume = Loudness();
  if (isPlaying()) Audio::device().SetVolume(_voice, _sentVolume);
  const float now = Time::realtimeSinceStartup;
  std::erase_if(_oneShots, [now](const Sound& sound) { return sound.endsAt <= now; });
  // With volume 0.5 and listener 0.8, _sentVolume is 0.4, and a one-shot of scale 0.5 gets 0.2.
  for (const Sound& sound : _oneShots) Audio::device().SetVolume(sound.voice, _sentVolume * sound.scale);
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
