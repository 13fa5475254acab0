#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Above the threshold the limiter's curve rises ever more slowly toward the ceiling and never
// reaches it: what a peak of level e comes out at. Its slope at the threshold is 1, so the bend
// begins without a kink.
float Knee(float e) {
  constexpr float RANGE = AudioMixer::CEILING - AudioMixer::THRESHOLD;
  const float over = (e - AudioMixer::THRESHOLD) / RANGE;
  return AudioMixer::THRESHOLD + RANGE * over / (1 + over);
}

}  // namespace

AudioMixer::AudioMixer()
    : _fadeSamples(static_cast<int>(FADE_SECONDS * AudioClip::SAMPLE_RATE)),
      _onsetSamples(static_cast<std::size_t>(SAME_ONSET_SECONDS * AudioClip::SAMPLE_RATE)),
      _release(std::exp(-1.0f / (RELEASE_SECONDS * AudioClip::SAMPLE_RATE))) {}

void AudioMixer::Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip || clip->samples.empty()) return;
  const auto sameOnset = [&](const Playing& p) {
    return p.clip == clip && !p.loop && !p.stopping && p.position < _onsetSamples;
  };
  if (!loop && std::any_of(_voices.begin(), _voices.end(), sameOnset)) return;
  Playing playing;
  playing.voice = voice;
  playing.clip = std::move(clip);
  playing.loop = loop;
  // A clip that starts in silence cannot click: it plays at its volume from its first sample, and
  // keeps the whole of its attack.
  if (std::abs(playing.clip->samples.front()) <= SILENT_START) {
    playing.gain = playing.target = volume;
  } else {
    GlideTo(playing, volume);
  }
  _voices.push_back(std::move(playing));
}

void AudioMixer::Stop(Voice voice) {
  for (Playing& playing : _voices) {
    if (playing.voice != voice || playing.stopping) continue;
    playing.stopping = true;
    GlideTo(playing, 0);
  }
}

void AudioMixer::SetVolume(Voice voice, float volume) {
  for (Playing& playing : _voices) {
    if (playing.voice == voice && !playing.stopping) GlideTo(playing, volume);
  }
}

void AudioMixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  std::erase_if(_voices, [this, out](Playing& playing) { return !Add(playing, out); });
  Limit(out);
}

void AudioMixer::GlideTo(Playing& playing, float volume) const {
  playing.target = volume;
  playing.glide = _fadeSamples;
  playing.step = (volume - playing.gain) / static_cast<float>(_fadeSamples);
}

bool AudioMixer::Add(Playing& playing, std::span<float> out) const {
  const std::vector<float>& samples = playing.clip->samples;
  const std::size_t size = samples.size();
  const auto fade = static_cast<std::size_t>(_fadeSamples);
  // A clip that ends fades out over its last samples; a loop runs on into its start.
  const std::size_t tail = playing.loop ? size : size - std::min(size, fade);
  std::size_t i = 0;
  while (i < out.size()) {
    if (playing.position >= size) {
      if (!playing.loop) return false;
      playing.position = 0;
    }
    if (playing.glide == 0 && playing.stopping) return false;
    if (playing.glide == 0 && playing.position < tail) {
      // Steady: one gain up to the closing fade or the end of the block.
      const std::size_t run = std::min(out.size() - i, tail - playing.position);
      const float gain = playing.gain;
      const float* from = samples.data() + playing.position;
      float* to = out.data() + i;
      for (std::size_t k = 0; k < run; ++k) to[k] += from[k] * gain;
      i += run;
      playing.position += run;
      continue;
    }
    if (playing.glide > 0) {
      playing.gain = --playing.glide == 0 ? playing.target : playing.gain + playing.step;
    }
    float gain = playing.gain;
    if (playing.position >= tail)
      gain *= static_cast<float>(size - playing.position) / static_cast<float>(fade);
    out[i++] += samples[playing.position++] * gain;
  }
  return !(playing.stopping && playing.glide == 0);
}

// A peak follower that rises at once and falls slowly; while it stands above the threshold the
// sum is scaled so that a sample at the follower's level comes out on the knee. Every sample lies
// at or below the follower, so none comes out above the ceiling.
void AudioMixer::Limit(std::span<float> out) {
  for (float& sample : out) {
    _envelope = std::max(std::abs(sample), _envelope * _release);
    if (_envelope <= THRESHOLD) {
      // Below the threshold the follower's value does not matter: dropping it keeps it out of
      // the denormal range in long quiet stretches.
      _envelope = 0;
      continue;
    }
    sample *= Knee(_envelope) / _envelope;
  }
}

}  // namespace engine
