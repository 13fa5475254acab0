#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Reset.h"

namespace engine {

// A moment or a duration as a count of 100-nanosecond ticks since 0001-01-01 00:00 in the
// proleptic Gregorian calendar, the form the stored records use. Whether a value is UTC or local
// is known by where it came from. Valid counts lie in [0, MAX_TICKS].
struct DateTime {
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
  // 9999-12-31 23:59:59.9999999, the largest moment.
  static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999LL;

  std::int64_t ticks = 0;

  // A count outside [0, MAX_TICKS] (a damaged record) is clamped into it.
  static DateTime FromTicks(std::int64_t ticks);
  // Calendar fields; month and day start at 1. Out-of-range fields answer tick 0.
  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Reads the form ToString writes, strictly; anything else answers empty.
  static std::optional<DateTime> Parse(std::string_view text);

  // The fields of a count outside [0, MAX_TICKS] are those of the nearest valid moment.
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // Adding clamps to [0, MAX_TICKS] instead of overflowing; fractions round to the nearest tick
  // and a NaN adds nothing.
  DateTime AddTicks(std::int64_t delta) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  // The difference in minutes and seconds, as fractional numbers (negative when earlier is later).
  double MinutesSince(DateTime earlier) const;
  double SecondsSince(DateTime earlier) const;

  // "2026-12-18 12:44:36" (the year always four digits), locale-free; fractions of a second are
  // dropped.
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;
};

// The wall clock. Real time by default; tests set a fixed moment and move it by hand.
// ResetRunState puts it back on the system clock.
class Clock {
 public:
  static DateTime UtcNow();
  // UTC shifted by the local zone's offset at that moment.
  static DateTime LocalNow();

  // Fixes the clock at this UTC moment with the given local offset (in minutes).
  static void SetFixed(DateTime utc, int localOffsetMinutes = 0);
  // Like a fixed clock, but every read moves it on by secondsPerRead after answering, as a real
  // clock moves between two reads: code that must read the time once shows it under this clock.
  static void SetStepping(DateTime utc, double secondsPerRead);
  // Moves a fixed clock (clamped like DateTime::AddSeconds); the system clock cannot be moved,
  // so there it only logs a warning.
  static void Advance(double seconds);
  // Back to the system clock.
  static void UseSystem();

 private:
  static inline bool _fixed = false;
  static inline DateTime _fixedUtc{};
  static inline int _fixedOffsetMinutes = 0;
  static inline double _secondsPerRead = 0;

  static DateTime ReadFixed();
  static inline const bool _reset = OnReset([] { UseSystem(); });
};

}  // namespace engine
