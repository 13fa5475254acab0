/*
 * Converts between tick counts and calendar fields by arithmetic on whole days, and answers the
 * current time from the system or from a moment held in static state. Calendar fields are read
 * through DateOfTicks; FromDate and Parse go through its inverse, TicksOfDate, which refuses
 * impossible dates. SetFixed, SetStepping and UseSystem choose the source of time. While the clock
 * is fixed, UtcNow and LocalNow both read through ReadFixed, which may itself move the time on.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int MIN_YEAR = 1;
constexpr int MAX_YEAR = 9999;
// 400 years hold 97 leap days: 400 * 365 + 97 = 146,097. A century that ends in a common year has
// 24, and a plain 4-year cycle has one.
constexpr std::int64_t DAYS_PER_400_YEARS = 146'097;
constexpr std::int64_t DAYS_PER_100_YEARS = 36'524;
constexpr std::int64_t DAYS_PER_4_YEARS = 1'461;
constexpr std::int64_t DAYS_PER_YEAR = 365;
// 1970-01-01 00:00, where the system clock counts from.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000LL;

// Days before the first of each month, in a common year and in a leap year.
constexpr std::array<int, 13> DAYS_BEFORE_MONTH = {0,   31,  59,  90,  120, 151, 181,
                                                   212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DAYS_BEFORE_MONTH_LEAP = {0,   31,  60,  91,  121, 152, 182,
                                                        213, 244, 274, 305, 335, 366};

struct CalendarDate {
  int year;
  int month;
  int day;
};

// 2000 is a leap year, being divisible by 400; 1900 is not.
bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

const std::array<int, 13>& DaysBeforeMonth(int year) {
  return IsLeapYear(year) ? DAYS_BEFORE_MONTH_LEAP : DAYS_BEFORE_MONTH;
}

std::int64_t ClampTicks(std::int64_t ticks) {
  return std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS);
}

// Empty when a field is out of range, so that FromDate can fall back to tick 0 while Parse reports
// the failure.
std::optional<std::int64_t> TicksOfDate(int year, int month, int day, int hour, int minute, int second) {
  if (year < MIN_YEAR || year > MAX_YEAR || month < 1 || month > 12) return std::nullopt;
  const auto& before = DaysBeforeMonth(year);
  // Neighbouring entries differ by the month's length: 59 - 31 = 28 for February, 60 - 31 = 29 in
  // a leap year.
  if (day < 1 || day > before[month] - before[month - 1]) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const std::int64_t y = year - 1;
  // Counts the days of the y full years before this one, leap days included, then those in this
  // year. For 1970-01-01, y is 1969: 718,685 + 492 - 19 + 4 = 719,162 days, which in ticks is
  // UNIX_EPOCH_TICKS.
  const std::int64_t days = y * DAYS_PER_YEAR + y / 4 - y / 100 + y / 400 + before[month - 1] + day - 1;
  return days * DateTime::TICKS_PER_DAY + hour * DateTime::TICKS_PER_HOUR +
         minute * DateTime::TICKS_PER_MINUTE + second * DateTime::TICKS_PER_SECOND;
}

// Takes off the largest cycles first, keeping days as a zero-based remainder that ends up as the
// day within the year.
CalendarDate DateOfTicks(std::int64_t ticks) {
  std::int64_t days = ClampTicks(ticks) / DateTime::TICKS_PER_DAY;
  const std::int64_t cycles400 = days / DAYS_PER_400_YEARS;
  days %= DAYS_PER_400_YEARS;
  // The last day of a 400-year (or 4-year) cycle belongs to its fourth century (or year), which
  // is one day longer than the others.
  const std::int64_t centuries = std::min<std::int64_t>(days / DAYS_PER_100_YEARS, 3);
  days -= centuries * DAYS_PER_100_YEARS;
  const std::int64_t cycles4 = days / DAYS_PER_4_YEARS;
  days %= DAYS_PER_4_YEARS;
  // Day 1,460 of a 4-year cycle divides to 4; capped at 3, it leaves day 365, the 31 December of
  // the leap year.
  const std::int64_t years = std::min<std::int64_t>(days / DAYS_PER_YEAR, 3);
  days -= years * DAYS_PER_YEAR;

  const int year = static_cast<int>(cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1);
  const auto& before = DaysBeforeMonth(year);
  // The last table entry exceeds any day left here, so the search stops by month 12. Day 59 gives
  // 1 March in a common year and 29 February in a leap year.
  int month = 1;
  while (days >= before[month]) ++month;
  return {year, month, static_cast<int>(days - before[month - 1] + 1)};
}

// Counts whole units since tick 0 and wraps them at count: 90 minutes of ticks, in minutes with a
// count of 60, give 30.
int TimeField(std::int64_t ticks, std::int64_t unit, int count) {
  return static_cast<int>(ClampTicks(ticks) / unit % count);
}

// Appends value in decimal, zero-padded to width digits.
void AppendPadded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// The caller must have checked that text reaches at + count; the characters are read without a
// bounds test. Signs and spaces are refused like any other non-digit.
std::optional<int> ReadDigits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

DateTime SystemUtcNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromTicks(UNIX_EPOCH_TICKS + sinceEpoch.count());
}

// The local zone's offset from UTC at the given moment, in seconds; 0 when the zone is unknown.
long LocalOffsetSeconds(DateTime utc) {
  const std::time_t seconds =
      static_cast<std::time_t>((utc.ticks - UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
  return DateTime{ClampTicks(ticks)};
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
  return DateTime{TicksOfDate(year, month, day, hour, minute, second).value_or(0)};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // "YYYY-MM-DD HH:MM:SS": separators at fixed places, digits everywhere else.
  constexpr std::string_view PATTERN = "0000-00-00 00:00:00";
  if (text.size() != PATTERN.size()) return std::nullopt;
  // Only the separators are tested here; ReadDigits rejects anything but digits in the other
  // places.
  for (std::size_t i = 0; i < PATTERN.size(); ++i) {
    if (PATTERN[i] != '0' && text[i] != PATTERN[i]) return std::nullopt;
  }
  const auto year = ReadDigits(text, 0, 4);
  const auto month = ReadDigits(text, 5, 2);
  const auto day = ReadDigits(text, 8, 2);
  const auto hour = ReadDigits(text, 11, 2);
  const auto minute = ReadDigits(text, 14, 2);
  const auto second = ReadDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // Text of the right form can still name no real date: 2023-02-29 is refused here.
  const auto ticks = TicksOfDate(*year, *month, *day, *hour, *minute, *second);
  if (!ticks) return std::nullopt;
  return DateTime{*ticks};
}

int DateTime::Year() const {
  return DateOfTicks(ticks).year;
}
int DateTime::Month() const {
  return DateOfTicks(ticks).month;
}
int DateTime::Day() const {
  return DateOfTicks(ticks).day;
}
int DateTime::Hour() const {
  return TimeField(ticks, TICKS_PER_HOUR, 24);
}
int DateTime::Minute() const {
  return TimeField(ticks, TICKS_PER_MINUTE, 60);
}
int DateTime::Second() const {
  return TimeField(ticks, TICKS_PER_SECOND, 60);
}

DateTime DateTime::AddTicks(std::int64_t delta) const {
  // With the start inside [0, MAX_TICKS] neither bound below can overflow.
  const std::int64_t start = ClampTicks(ticks);
  // Compares with the room left before adding, so the sum is formed only when it fits.
  if (delta > MAX_TICKS - start) return DateTime{MAX_TICKS};
  if (delta < -start) return DateTime{0};
  return DateTime{start + delta};
}

DateTime DateTime::AddSeconds(double seconds) const {
  // A NaN would pass through the clamp below and has no integer value to round to.
  if (std::isnan(seconds)) return FromTicks(ticks);
  // Any shift beyond the whole range lands on a bound; limiting it first keeps the conversion
  // to an integer defined.
  const double limit = static_cast<double>(MAX_TICKS);
  const double delta = std::clamp(seconds * static_cast<double>(TICKS_PER_SECOND), -limit, limit);
  // As a double the limit rounds to one tick above MAX_TICKS, still well inside 64 bits; AddTicks
  // brings the sum back into range.
  return AddTicks(std::llround(delta));
}

DateTime DateTime::AddMinutes(double minutes) const {
  return AddSeconds(minutes * 60.0);
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Both counts are clamped first, so the integer subtraction cannot overflow, and it stays exact
  // until the division.
  return static_cast<double>(ClampTicks(ticks) - ClampTicks(earlier.ticks)) /
         static_cast<double>(TICKS_PER_SECOND);
}

double DateTime::MinutesSince(DateTime earlier) const {
  return static_cast<double>(ClampTicks(ticks) - ClampTicks(earlier.ticks)) /
         static_cast<double>(TICKS_PER_MINUTE);
}

std::string DateTime::ToString() const {
  const CalendarDate date = DateOfTicks(ticks);
  std::string out;
  out.reserve(19);
  AppendPadded(out, date.year, 4);
  out += '-';
  AppendPadded(out, date.month, 2);
  out += '-';
  AppendPadded(out, date.day, 2);
  out += ' ';
  AppendPadded(out, Hour(), 2);
  out += ':';
  AppendPadded(out, Minute(), 2);
  out += ':';
  AppendPadded(out, Second(), 2);
  return out;
}

// Answers the moment before the step: starting at 12:00:00 with 2 seconds per read, the first read
// gives 12:00:00 and the second 12:00:02. A step of 0 leaves the clock still.
DateTime Clock::ReadFixed() {
  const DateTime now = _fixedUtc;
  _fixedUtc = _fixedUtc.AddSeconds(_secondsPerRead);
  return now;
}

DateTime Clock::UtcNow() {
  return _fixed ? ReadFixed() : SystemUtcNow();
}

DateTime Clock::LocalNow() {
  if (_fixed) return ReadFixed().AddMinutes(_fixedOffsetMinutes);
  // One reading serves for both the offset and the time it shifts, so the two cannot fall on
  // different sides of a change of offset.
  const DateTime utc = SystemUtcNow();
  return utc.AddSeconds(static_cast<double>(LocalOffsetSeconds(utc)));
}

void Clock::SetFixed(DateTime utc, int localOffsetMinutes) {
  _fixed = true;
  _fixedUtc = DateTime::FromTicks(utc.ticks);
  _fixedOffsetMinutes = localOffsetMinutes;
  _secondsPerRead = 0;
}

void Clock::SetStepping(DateTime utc, double secondsPerRead) {
  // SetFixed zeroes the step, so the step must be stored after this call. The local offset becomes
  // 0.
  SetFixed(utc);
  _secondsPerRead = secondsPerRead;
}

void Clock::Advance(double seconds) {
  if (!_fixed) {
    LogWarning("Clock: Advance ignored, the clock follows the system time");
    return;
  }
  // The step is left alone, so a stepping clock goes on stepping from the new moment.
  _fixedUtc = _fixedUtc.AddSeconds(seconds);
}

// Clears the fixed state as well as the flag, so nothing of an earlier setting remains after a
// reset.
void Clock::UseSystem() {
  _fixed = false;
  _fixedUtc = DateTime{};
  _fixedOffsetMinutes = 0;
  _secondsPerRead = 0;
}

}  // namespace engine
