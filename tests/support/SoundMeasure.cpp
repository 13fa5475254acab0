#include "support/SoundMeasure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace rootmire::test::SoundMeasure {

namespace {

using Complex = std::complex<double>;

constexpr double SAMPLE_RATE = 44100;
constexpr std::size_t SPECTRUM_SIZE = 4096;
// The self-match compares the loop at a quarter of its rate: repeats of music show far below
// 5 kHz, and a quarter of the work is done.
constexpr std::size_t DECIMATION = 4;

// An in-place radix-2 transform; the size is a power of two. inverse leaves out the 1/n.
void Fft(std::vector<Complex>& data, bool inverse) {
  const std::size_t n = data.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const double angle = 2 * std::numbers::pi / static_cast<double>(length) * (inverse ? 1 : -1);
    const Complex turn(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += length) {
      Complex w(1, 0);
      for (std::size_t k = 0; k < length / 2; ++k) {
        const Complex u = data[i + k];
        const Complex v = data[i + k + length / 2] * w;
        data[i + k] = u + v;
        data[i + k + length / 2] = u - v;
        w *= turn;
      }
    }
  }
}

// The energy by frequency (bin i at i x SAMPLE_RATE / SPECTRUM_SIZE), summed over the sound's
// stretches; a sound shorter than one stretch is taken whole, padded with silence.
std::vector<double> Spectrum(std::span<const float> samples) {
  std::vector<double> power(SPECTRUM_SIZE / 2, 0.0);
  std::vector<Complex> frame(SPECTRUM_SIZE);
  for (std::size_t start = 0; start < samples.size(); start += SPECTRUM_SIZE) {
    const std::size_t count = std::min(SPECTRUM_SIZE, samples.size() - start);
    if (count < SPECTRUM_SIZE && start > 0) break;
    std::fill(frame.begin(), frame.end(), Complex(0, 0));
    for (std::size_t i = 0; i < count; ++i) frame[i] = samples[start + i];
    Fft(frame, false);
    for (std::size_t i = 0; i < power.size(); ++i) power[i] += std::norm(frame[i]);
  }
  return power;
}

std::size_t PowerOfTwoAtLeast(std::size_t n) {
  std::size_t size = 1;
  while (size < n) size <<= 1;
  return size;
}

}  // namespace

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Decibels(float gain) {
  return 20 * std::log10(std::max(gain, 1e-12f));
}

double EnergyAbove(std::span<const float> samples, double hz) {
  const std::vector<double> power = Spectrum(samples);
  double total = 0;
  double above = 0;
  for (std::size_t i = 0; i < power.size(); ++i) {
    total += power[i];
    if (static_cast<double>(i) * SAMPLE_RATE / SPECTRUM_SIZE > hz) above += power[i];
  }
  return total > 0 ? above / total : 0;
}

double Centroid(std::span<const float> samples) {
  const std::vector<double> power = Spectrum(samples);
  double total = 0;
  double moment = 0;
  for (std::size_t i = 0; i < power.size(); ++i) {
    total += power[i];
    moment += power[i] * static_cast<double>(i) * SAMPLE_RATE / SPECTRUM_SIZE;
  }
  return total > 0 ? moment / total : 0;
}

double BestSelfMatch(std::span<const float> loop, double minSeconds, double* lagSeconds) {
  const std::size_t n = loop.size() / DECIMATION;
  std::vector<double> decimated(n, 0.0);
  for (std::size_t i = 0; i < n * DECIMATION; ++i) decimated[i / DECIMATION] += loop[i];
  // Linear correlation through a transform twice as long; the loop's turn adds its two halves.
  std::vector<Complex> data(PowerOfTwoAtLeast(2 * n));
  std::copy(decimated.begin(), decimated.end(), data.begin());
  Fft(data, false);
  for (Complex& value : data) value = std::norm(value);
  Fft(data, true);
  const double zero = data[0].real();
  const double rate = SAMPLE_RATE / DECIMATION;
  const auto first = static_cast<std::size_t>(minSeconds * rate);
  double best = -1;
  for (std::size_t lag = std::max<std::size_t>(first, 1); lag + first <= n; ++lag) {
    const double match = (data[lag].real() + data[n - lag].real()) / zero;
    if (match <= best) continue;
    best = match;
    if (lagSeconds) *lagSeconds = static_cast<double>(lag) / rate;
  }
  return best;
}

double Presence(std::span<const float> mix, std::size_t at, std::span<const float> clip) {
  const std::size_t count = std::min(clip.size(), at < mix.size() ? mix.size() - at : 0);
  double both = 0, heard = 0, own = 0;
  for (std::size_t i = 0; i < count; ++i) {
    both += static_cast<double>(mix[at + i]) * clip[i];
    heard += static_cast<double>(mix[at + i]) * mix[at + i];
    own += static_cast<double>(clip[i]) * clip[i];
  }
  return heard > 0 && own > 0 ? both / std::sqrt(heard * own) : 0;
}

}  // namespace rootmire::test::SoundMeasure
