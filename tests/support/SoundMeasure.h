#pragma once

#include <cstddef>
#include <span>

namespace rootmire::test {

// Measures of a mono sound at 44.1 kHz, as an engineer takes them of a recording.
namespace SoundMeasure {

// The largest magnitude.
float Peak(std::span<const float> samples);
float Decibels(float gain);
// The share (0..1) of the sound's energy above hz, from the average spectrum of its stretches.
double EnergyAbove(std::span<const float> samples, double hz);
// The middle of its spectrum by energy, in Hz: where the ear places its register.
double Centroid(std::span<const float> samples);
// How closely the sound, taken as a loop, matches itself shifted by any lag of at least
// minSeconds (and as much short of a whole turn): 1 for a stretch repeated sample for sample, near
// 0 for music that does not repeat. Also answers the lag of the closest match.
double BestSelfMatch(std::span<const float> loop, double minSeconds, double* lagSeconds = nullptr);
// How alike two sounds are: the largest correlation (0..1) of their waveforms, each taken whole,
// at any lag of one against the other: 1 for a sound and a copy of it (or of its inverse) anywhere
// in time, near 0 for sounds that share nothing.
double Likeness(std::span<const float> a, std::span<const float> b);
// How much of the clip the mix holds from sample at on, as its correlation (-1..1) with the
// mix's stretch: about 1 when the clip alone is heard there, near 0 when it is not in the mix.
double Presence(std::span<const float> mix, std::size_t at, std::span<const float> clip);

}  // namespace SoundMeasure

}  // namespace rootmire::test
