#pragma once

#include <cstdint>
#include <span>

namespace engine::synth {

// Building blocks for sounds made in code: a tone (a wave or a band of noise with its pitch glide,
// envelope and filter) added into a buffer, and the measures that set a sound's level. Waves are
// kept soft above a few kilohertz, so that sounds made of them do not hiss.

enum class WAVE : int { SINE = 0, TRIANGLE = 1, SQUARE = 2, SAW = 3, NOISE = 4 };

struct Tone {
  WAVE wave = WAVE::SINE;
  float hz = 440;         // the pitch; for noise the middle of its band (0: all of it)
  float toHz = 0;         // the pitch glides evenly in octaves to this by the end (0: no glide)
  float start = 0;        // seconds into the sound
  float seconds = 0;      // how long it sounds, closing fade included (0: silent)
  float attack = 0.002f;  // seconds to full level
  float decay = 0;        // seconds for the level to fall by 1/e (0: it holds)
  float level = 1;
  float q = 1;        // narrowness of the noise's band
  float lowpass = 0;  // Hz above which it is softened (0: not)
  float vibrato = 0;  // depth in semitones
  float vibratoHz = 6;
  float fm = 0;     // a sine's frequency modulation: bells and clangs above 0
  float ratio = 2;  // the modulator's pitch over the tone's
  int repeats = 1;  // it sounds this many times,
  float every = 0;  // this many seconds apart, each time afresh
};

// Adds the tone into out, where sample 0 is the sound's start, at sampleRate samples a second.
// The noise is the same for the same seed.
void Add(const Tone& tone, std::span<float> out, float sampleRate, std::uint32_t seed);
// Seconds from the sound's start to the end of the tone's last repeat.
float EndOf(const Tone& tone);

float Peak(std::span<const float> samples);
float Rms(std::span<const float> samples);
void Scale(std::span<float> samples, float factor);
float DecibelsToGain(float decibels);
// The pitch of a MIDI note number (69 is A 440 Hz).
float NoteHz(float note);

}  // namespace engine::synth
