#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/Audio.h"

namespace engine {

// Sums the playing voices into mono blocks at AudioClip::SAMPLE_RATE, as the window's output and
// the headless recorder hear them. No voice clicks: each fades in when it starts (unless its clip
// starts in silence), out when it is stopped or its clip runs out, and glides to a new volume. A
// clip started again within SAME_ONSET_SECONDS of its last start is heard once. A soft limiter
// after the sum keeps any number of overlapping voices below CEILING, so the output never reaches
// full scale.
//
// Not thread-safe: the SDL output calls it under its device lock.
class AudioMixer {
 public:
  using Voice = AudioDevice::Voice;

  // Fades and volume glides take this long: short enough to keep a shot's attack, long enough
  // that no step is heard.
  static constexpr float FADE_SECONDS = 0.005f;
  // A clip whose first sample is no louder than this (-60 dBFS) starts without a fade.
  static constexpr float SILENT_START = 0.001f;
  // Starts of one clip closer than this sound as one onset: a second would only double the first,
  // a step up that the limiter takes back from the whole mix (a volley's hits landing at once).
  static constexpr float SAME_ONSET_SECONDS = 0.01f;
  // The limiter leaves the sum untouched below THRESHOLD and bends it toward CEILING above.
  static constexpr float THRESHOLD = 0.6f;  // about -4.4 dBFS
  static constexpr float CEILING = 0.84f;   // about -1.5 dBFS
  // How fast the limiter lets go after a peak: slow enough not to pump within a note.
  static constexpr float RELEASE_SECONDS = 0.15f;

  AudioMixer();

  // A clip without samples plays nothing.
  void Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void Stop(Voice voice);
  void SetVolume(Voice voice, float volume);

  // Overwrites out with the next samples of the mix.
  void Mix(std::span<float> out);

  std::size_t playingCount() const { return _voices.size(); }

 private:
  struct Playing {
    Voice voice = 0;
    std::shared_ptr<const AudioClip> clip;
    std::size_t position = 0;
    float gain = 0;    // the volume reached so far
    float target = 0;  // the volume it glides to
    float step = 0;    // gain change per sample while gliding
    int glide = 0;     // samples of glide left
    bool loop = false;
    bool stopping = false;  // removed once faded out
  };

  void GlideTo(Playing& playing, float volume) const;
  // Adds the voice's next samples to out; false once it has ended.
  bool Add(Playing& playing, std::span<float> out) const;
  void Limit(std::span<float> out);

  std::vector<Playing> _voices;
  int _fadeSamples;
  std::size_t _onsetSamples;
  float _release;       // the limiter's envelope falls by this factor per sample
  float _envelope = 0;  // the limiter's peak follower
};

}  // namespace engine
