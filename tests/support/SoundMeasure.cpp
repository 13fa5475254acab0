#include "support/SoundMeasure.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace rootmire::test::SoundMeasure {

namespace {

using Complex = std::complex<double>;

constexpr double SAMPLE_RATE = 44100;
constexpr std::size_t SPECTRUM_SIZE = 4096;
// The self-match compares the loop at a quarter of its rate: repeats of music show far below
// 5 kHz, and a quarter of the work is done.
constexpr std::size_t DECIMATION = 4;

// The transform of real signals of one size (to their size / 2 + 1 lowest bins) and back, in
// buffers and plans made once per size: making a plan costs far more than running it. The planner
// only estimates, so that the same input always takes the same path to the same result.
class Transform {
 public:
  static Transform& OfSize(std::size_t size) {
    static std::map<std::size_t, std::unique_ptr<Transform>> transforms;
    std::unique_ptr<Transform>& transform = transforms[size];
    if (!transform) transform.reset(new Transform(size));
    return *transform;
  }
  ~Transform() {
    fftw_destroy_plan(_forward);
    fftw_destroy_plan(_inverse);
    fftw_free(_signal);
    fftw_free(_bins);
  }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // The bins of the samples from the start, padded with silence to the size; they hold until the
  // next call, and may be changed before Inverse.
  template <class T>
  std::span<Complex> Forward(std::span<const T> samples) {
    const std::size_t count = std::min(samples.size(), _size);
    std::copy_n(samples.begin(), count, _signal);
    std::fill(_signal + count, _signal + _size, 0.0);
    fftw_execute(_forward);
    // FFTW's complex numbers are laid out as std::complex<double>.
    return {reinterpret_cast<Complex*>(_bins), _size / 2 + 1};
  }
  // The signal whose transform the bins now hold, times the size (no 1 / size), until the next call.
  std::span<const double> Inverse() {
    fftw_execute(_inverse);
    return {_signal, _size};
  }

 private:
  explicit Transform(std::size_t size)
      : _size(size),
        _signal(fftw_alloc_real(size)),
        _bins(fftw_alloc_complex(size / 2 + 1)),
        _forward(fftw_plan_dft_r2c_1d(static_cast<int>(size), _signal, _bins, FFTW_ESTIMATE)),
        _inverse(fftw_plan_dft_c2r_1d(static_cast<int>(size), _bins, _signal, FFTW_ESTIMATE)) {}

  std::size_t _size;
  double* _signal;
  fftw_complex* _bins;
  fftw_plan _forward;
  fftw_plan _inverse;
};

// The energy by frequency (bin i at i x SAMPLE_RATE / SPECTRUM_SIZE), summed over the sound's
// stretches; a sound shorter than one stretch is taken whole, padded with silence.
std::vector<double> Spectrum(std::span<const float> samples) {
  std::vector<double> power(SPECTRUM_SIZE / 2, 0.0);
  for (std::size_t start = 0; start < samples.size(); start += SPECTRUM_SIZE) {
    if (samples.size() - start < SPECTRUM_SIZE && start > 0) break;
    const std::span<const Complex> bins = Transform::OfSize(SPECTRUM_SIZE).Forward(samples.subspan(start));
    for (std::size_t i = 0; i < power.size(); ++i) power[i] += std::norm(bins[i]);
  }
  return power;
}

double Energy(std::span<const float> samples) {
  double sum = 0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return sum;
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
  Transform& transform = Transform::OfSize(PowerOfTwoAtLeast(2 * n));
  for (Complex& value : transform.Forward(std::span<const double>(decimated))) value = std::norm(value);
  const std::span<const double> data = transform.Inverse();
  const double zero = data[0];
  const double rate = SAMPLE_RATE / DECIMATION;
  const auto first = static_cast<std::size_t>(minSeconds * rate);
  double best = -1;
  for (std::size_t lag = std::max<std::size_t>(first, 1); lag + first <= n; ++lag) {
    const double match = (data[lag] + data[n - lag]) / zero;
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

double Likeness(std::span<const float> a, std::span<const float> b) {
  const double energy = Energy(a) * Energy(b);
  if (energy <= 0) return 0;
  // Every lag through one transform long enough that no lag wraps onto another.
  const std::size_t size = PowerOfTwoAtLeast(a.size() + b.size());
  Transform& transform = Transform::OfSize(size);
  const std::span<const Complex> bins = transform.Forward(b);
  const std::vector<Complex> other(bins.begin(), bins.end());
  std::span<Complex> product = transform.Forward(a);
  for (std::size_t i = 0; i < product.size(); ++i) product[i] *= std::conj(other[i]);
  double best = 0;
  for (double value : transform.Inverse()) best = std::max(best, std::abs(value));
  return best / static_cast<double>(size) / std::sqrt(energy);
}

}  // namespace rootmire::test::SoundMeasure
