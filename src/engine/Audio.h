#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

// A sound by name with its length; the samples come from the assets layer (generated tones).
class AudioClip {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  std::string name;
  float length = 0;            // seconds
  std::vector<float> samples;  // mono, SAMPLE_RATE per second, -1..1; may be empty (silent)
  // A long clip may leave its samples to this, made when a device that plays them first needs
  // them (Audio::Prepare): a run that plays no sound never makes them.
  std::function<std::vector<float>()> makeSamples;
};

// The one listener: its volume scales every source (0 mutes the game).
class AudioListener {
 public:
  static inline float volume = 1;
};

enum class AudioRolloffMode { LOGARITHMIC = 0, LINEAR = 1 };

// Where sounds go: the window's mixer, or the recorder of headless runs. Each play is a voice
// with an id of its own; volumes arrive already multiplied by the listener's volume.
class AudioDevice {
 public:
  using Voice = std::uint64_t;

  virtual ~AudioDevice() = default;
  virtual void Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  // Whether it plays the samples, rather than only taking note of the plays.
  virtual bool hearsSamples() const { return true; }
};

class AudioMixer;

// The headless device: it keeps a list of what was played, for tests, and plays nothing, unless a
// test listens: then it also mixes the sounds as the window's output would.
class AudioRecorder final : public AudioDevice {
 public:
  struct Play {
    std::string clip;
    float volume = 0;  // the voice's latest volume (source x listener)
    float time = 0;    // Time::realtimeSinceStartup when it started
    int frame = 0;     // Time::frameCount when it started
    bool loop = false;
    Voice voice = 0;
    std::size_t sample = 0;  // where it starts in mixed(), while listening
  };

  std::vector<Play> plays;
  std::vector<Voice> stops;

  AudioRecorder();
  ~AudioRecorder() override;
  AudioRecorder(const AudioRecorder&) = delete;
  AudioRecorder& operator=(const AudioRecorder&) = delete;

  void Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool hearsSamples() const override { return _mixer != nullptr; }
  int Count(std::string_view clipName) const;

  // From now on what plays is mixed too, AudioClip::SAMPLE_RATE samples per second of real time
  // (Time::realtimeSinceStartup), so that a test hears what a player would.
  void Listen();
  // The mix from Listen() to the current real time; empty when nobody listens.
  const std::vector<float>& mixed();

 private:
  // Mixes on up to the current real time.
  void CatchUp();

  std::unique_ptr<AudioMixer> _mixer;
  std::vector<float> _mixed;
  double _listenedSince = 0;
};

// The device in use. Headless runs (and every test) have a recorder; the window backend
// replaces it with the SDL mixer after creating the application (a run-state reset brings the
// recorder back).
class Audio {
 public:
  static AudioDevice& device();
  // nullptr puts a fresh recorder in place.
  static void SetDevice(std::unique_ptr<AudioDevice> device);
  // The device when it is the recorder, else nullptr.
  static AudioRecorder* recorder();
  static AudioDevice::Voice NextVoice();
  // Makes the clip's samples when they are still to be made and the device plays them.
  static void Prepare(AudioClip& clip);
};

// Plays a clip from an object. isPlaying turns false once the clip's length has passed in real
// time (a paused game does not hold a sound), unless it loops. A source that is disabled or
// destroyed falls silent.
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // copies the settings; a copy is silent

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;
  // Kept for the templates that set them; the game is 2D and mixes every source at full volume
  // whatever its distance.
  float maxDistance = 500;
  AudioRolloffMode rolloffMode = AudioRolloffMode::LOGARITHMIC;

  // Starts clip from the beginning (a missing clip plays nothing).
  void Play();
  // Plays another clip over whatever plays, without changing clip or isPlaying.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  // Ends the clip and every one-shot.
  void Stop();
  bool isPlaying() const;

 protected:
  void Awake() override;
  void Update() override;  // follows changes of the source's and the listener's volume, one-shots too
  void OnDisable() override;

 private:
  struct Sound {
    AudioDevice::Voice voice = 0;
    float endsAt = 0;  // real time
    float scale = 1;   // of the source's volume
  };

  float Loudness() const { return volume * AudioListener::volume; }
  bool Playable(const std::shared_ptr<AudioClip>& played);

  AudioDevice::Voice _voice = 0;
  float _startedAt = 0;
  float _length = 0;
  bool _looping = false;
  float _sentVolume = 0;
  std::vector<Sound> _oneShots;
};

}  // namespace engine
