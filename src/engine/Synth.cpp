#include "engine/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine::synth {

namespace {

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;
// Every tone ends on a fade this long (or half its length, if shorter), so that none clicks.
constexpr float RELEASE_SECONDS = 0.005f;
// A filter's frequency is kept below this share of the sample rate, where its formulas hold.
constexpr float HIGHEST_SHARE = 0.45f;
constexpr float LOWPASS_Q = 0.7071f;  // the flattest pass band
// A gliding noise band is re-tuned this often.
constexpr int RETUNE_SAMPLES = 32;

// A two-pole filter (the usual audio-cookbook forms), run sample by sample.
class Biquad {
 public:
  void LowPass(float hz, float sampleRate) {
    const Shape shape = ShapeOf(hz, LOWPASS_Q, sampleRate);
    Set((1 - shape.cos) / 2, 1 - shape.cos, (1 - shape.cos) / 2, shape);
  }
  // A band whose middle passes at full level.
  void BandPass(float hz, float q, float sampleRate) {
    const Shape shape = ShapeOf(hz, q, sampleRate);
    Set(shape.alpha, 0, -shape.alpha, shape);
  }
  float Run(float x) {
    const float y = _b0 * x + _z1;
    _z1 = _b1 * x - _a1 * y + _z2;
    _z2 = _b2 * x - _a2 * y;
    return y;
  }

 private:
  struct Shape {
    float cos, alpha;
  };
  static Shape ShapeOf(float hz, float q, float sampleRate) {
    const float w = TWO_PI * std::min(hz, HIGHEST_SHARE * sampleRate) / sampleRate;
    return {std::cos(w), std::sin(w) / (2 * std::max(q, 0.1f))};
  }
  void Set(float b0, float b1, float b2, const Shape& shape) {
    const float a0 = 1 + shape.alpha;
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2 * shape.cos / a0;
    _a2 = (1 - shape.alpha) / a0;
  }

  float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  float _z1 = 0, _z2 = 0;
};

// A small fast generator of white noise in -1..1; never seeded with 0, where it would stick.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    constexpr float SCALE = 2.0f / 16777216.0f;  // 24 bits to 0..2
    return static_cast<float>(_state >> 8) * SCALE - 1;
  }

 private:
  std::uint32_t _state;
};

// The step a saw or square takes at a wrap, smoothed over one sample either side so that it does
// not fold back as a whine (dt: the phase advance per sample).
float SmoothedStep(float phase, float dt) {
  if (phase < dt) {
    const float t = phase / dt;
    return t + t - t * t - 1;
  }
  if (phase > 1 - dt) {
    const float t = (phase - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// One pass of the wave at phase (0..1) with the modulator's phase for a sine's frequency
// modulation.
float Wave(const Tone& tone, float phase, float dt, float modulator, float modulation) {
  switch (tone.wave) {
    case WAVE::SINE:
      return std::sin(TWO_PI * phase + (modulation != 0 ? modulation * std::sin(TWO_PI * modulator) : 0));
    case WAVE::TRIANGLE:
      return 1 - 4 * std::abs(phase - 0.5f);
    case WAVE::SQUARE: {
      const float half = phase + 0.5f >= 1 ? phase - 0.5f : phase + 0.5f;
      return (phase < 0.5f ? 1.0f : -1.0f) + SmoothedStep(phase, dt) - SmoothedStep(half, dt);
    }
    case WAVE::SAW:
      return 2 * phase - 1 - SmoothedStep(phase, dt);
    case WAVE::NOISE:
      return 0;
  }
  return 0;
}

// One sounding of the tone, count samples into out.
void AddOnce(const Tone& tone, float* out, std::size_t count, float sampleRate, Noise& noise) {
  const float toHz = tone.toHz > 0 ? tone.toHz : tone.hz;
  const float total = tone.seconds * sampleRate;
  const float glide = tone.hz > 0 ? std::pow(toHz / tone.hz, 1 / std::max(total, 1.0f)) : 1;
  const float fall = tone.decay > 0 ? std::exp(-1 / (tone.decay * sampleRate)) : 1;
  const float attack = std::max(tone.attack * sampleRate, 1.0f);
  const float release = std::max(std::min(RELEASE_SECONDS * sampleRate, total / 2), 1.0f);
  const bool noisy = tone.wave == WAVE::NOISE;
  Biquad band;
  if (noisy && tone.hz > 0) band.BandPass(tone.hz, tone.q, sampleRate);
  Biquad soft;
  if (tone.lowpass > 0) soft.LowPass(tone.lowpass, sampleRate);
  float hz = tone.hz;
  float phase = 0;
  float modulator = 0;
  float decayed = 1;
  for (std::size_t i = 0; i < count; ++i) {
    const auto t = static_cast<float>(i);
    float pitch = hz;
    if (tone.vibrato != 0)
      pitch *= std::exp2(tone.vibrato / 12 * std::sin(TWO_PI * tone.vibratoHz * t / sampleRate));
    float sample = 0;
    if (noisy) {
      if (tone.hz > 0 && glide != 1 && i % RETUNE_SAMPLES == 0) band.BandPass(pitch, tone.q, sampleRate);
      sample = tone.hz > 0 ? band.Run(noise.Next()) : noise.Next();
    } else {
      const float dt = std::min(pitch / sampleRate, 0.5f);
      sample = Wave(tone, phase, dt, modulator, tone.fm * decayed);
      phase += dt;
      if (phase >= 1) phase -= 1;
      modulator += dt * tone.ratio;
      modulator -= std::floor(modulator);
    }
    if (tone.lowpass > 0) sample = soft.Run(sample);
    const float envelope = std::min(1.0f, t / attack) * decayed * std::min(1.0f, (total - t) / release);
    out[i] += tone.level * envelope * sample;
    hz *= glide;
    decayed *= fall;
  }
}

}  // namespace

void Add(const Tone& tone, std::span<float> out, float sampleRate, std::uint32_t seed) {
  Noise noise(seed);
  const auto length = static_cast<std::size_t>(tone.seconds * sampleRate);
  for (int repeat = 0; repeat < tone.repeats; ++repeat) {
    const auto first = static_cast<std::size_t>(
        std::lround((tone.start + static_cast<float>(repeat) * tone.every) * sampleRate));
    if (first >= out.size()) return;
    AddOnce(tone, out.data() + first, std::min(length, out.size() - first), sampleRate, noise);
  }
}

float EndOf(const Tone& tone) {
  return tone.start + static_cast<float>(std::max(tone.repeats - 1, 0)) * tone.every + tone.seconds;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Rms(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void Scale(std::span<float> samples, float factor) {
  for (float& sample : samples) sample *= factor;
}

float DecibelsToGain(float decibels) {
  return std::pow(10.0f, decibels / 20);
}

float NoteHz(float note) {
  constexpr float A4_HZ = 440;
  constexpr float A4_NOTE = 69;
  return A4_HZ * std::exp2((note - A4_NOTE) / 12);
}

}  // namespace engine::synth
