/*
 * Checks the calendar type, which holds a moment as a count of ticks since the start of year 1,
 * and the clock that hands such moments out. The calendar tests convert between ticks, date fields
 * and text, and try the limits, where results are clamped to the calendar instead of overflowing.
 * The clock tests switch between the system's time, a fixed moment and one that steps on with
 * every read. That mode is shared by the whole process, so their fixture resets it before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Reset.h"

namespace {

using engine::Clock;
using engine::DateTime;

class ClockTest : public ::testing::Test {
 protected:
  // The reset on both sides keeps a clock set by one test from reaching another, whichever runs
  // first.
  void SetUp() override { engine::ResetRunState(); }
  void TearDown() override { engine::ResetRunState(); }
};

struct CalendarCase {
  int year, month, day, hour, minute, second;
  const char* text;
};

TEST(DateTime, CalendarFieldsRoundTripAtTheBoundaries) {
  // Among these are the first and last seconds of the calendar, leap days, and days just after a
  // February in century years without one.
  const CalendarCase cases[] = {
      {1, 1, 1, 0, 0, 0, "0001-01-01 00:00:00"},         {1, 12, 31, 23, 59, 59, "0001-12-31 23:59:59"},
      {4, 2, 29, 12, 0, 0, "0004-02-29 12:00:00"},       {100, 3, 1, 0, 0, 0, "0100-03-01 00:00:00"},
      {400, 12, 31, 0, 0, 0, "0400-12-31 00:00:00"},     {1600, 2, 29, 1, 2, 3, "1600-02-29 01:02:03"},
      {1900, 2, 28, 0, 0, 0, "1900-02-28 00:00:00"},     {1970, 1, 1, 0, 0, 0, "1970-01-01 00:00:00"},
      {2000, 2, 29, 23, 59, 59, "2000-02-29 23:59:59"},  {2000, 12, 31, 0, 0, 0, "2000-12-31 00:00:00"},
      {2024, 12, 31, 8, 30, 0, "2024-12-31 08:30:00"},   {2100, 3, 1, 0, 0, 0, "2100-03-01 00:00:00"},
      {9999, 12, 31, 23, 59, 59, "9999-12-31 23:59:59"},
  };
  for (const CalendarCase& c : cases) {
    const DateTime moment = DateTime::FromDate(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(moment.Year(), c.year) << c.text;
    EXPECT_EQ(moment.Month(), c.month) << c.text;
    EXPECT_EQ(moment.Day(), c.day) << c.text;
    EXPECT_EQ(moment.Hour(), c.hour) << c.text;
    EXPECT_EQ(moment.Minute(), c.minute) << c.text;
    EXPECT_EQ(moment.Second(), c.second) << c.text;
    EXPECT_EQ(moment.ToString(), c.text);
    EXPECT_EQ(DateTime::Parse(c.text), moment) << c.text;
  }
}

TEST(DateTime, CountsTicksFromTheFirstDayOfYearOne) {
  EXPECT_EQ(DateTime::FromDate(1, 1, 1).ticks, 0);
  // The system clock's epoch, as the stored records count it.
  EXPECT_EQ(DateTime::FromDate(1970, 1, 1).ticks, 621'355'968'000'000'000LL);
  // The last whole second starts 9,999,999 ticks before the maximum, as a second has 10,000,000
  // ticks.
  EXPECT_EQ(DateTime::FromDate(9999, 12, 31, 23, 59, 59).ticks,
            DateTime::MAX_TICKS - (DateTime::TICKS_PER_SECOND - 1));
}

TEST(DateTime, LeapDaysFollowTheGregorianRules) {
  const auto daysBetween = [](DateTime later, DateTime earlier) {
    return (later.ticks - earlier.ticks) / DateTime::TICKS_PER_DAY;
  };
  // 2000 divides by 400 and has a February 29, so two days lie between; 1900 divides by 100 but
  // not by 400 and has none.
  EXPECT_EQ(daysBetween(DateTime::FromDate(2000, 3, 1), DateTime::FromDate(2000, 2, 28)), 2);
  EXPECT_EQ(daysBetween(DateTime::FromDate(1900, 3, 1), DateTime::FromDate(1900, 2, 28)), 1);
  EXPECT_EQ(daysBetween(DateTime::FromDate(2024, 3, 1), DateTime::FromDate(2024, 2, 28)), 2);
  EXPECT_EQ(daysBetween(DateTime::FromDate(2023, 3, 1), DateTime::FromDate(2023, 2, 28)), 1);
  // 400 years of 365 days and 97 leap days: 146,000 + 97.
  EXPECT_EQ(daysBetween(DateTime::FromDate(2001, 1, 1), DateTime::FromDate(1601, 1, 1)), 146'097);
}

// Walks day by day through two whole 400-year cycles (after which the calendar repeats) and
// through the last years before the end: each day's fields name the day after the previous one.
void ExpectConsecutiveDays(DateTime from, DateTime to) {
  int year = from.Year();
  int month = from.Month();
  int day = from.Day();
  for (std::int64_t ticks = from.ticks + DateTime::TICKS_PER_DAY; ticks <= to.ticks;
       ticks += DateTime::TICKS_PER_DAY) {
    const DateTime moment = DateTime::FromTicks(ticks);
    const int nextYear = moment.Year();
    const int nextMonth = moment.Month();
    const int nextDay = moment.Day();
    const bool sameMonth = nextYear == year && nextMonth == month && nextDay == day + 1;
    // This does not look at the old month's last day; the FromDate check below ties every date to
    // its tick count.
    const bool newMonth = nextYear == year && nextMonth == month + 1 && nextDay == 1;
    const bool newYear = nextYear == year + 1 && nextMonth == 1 && nextDay == 1 && month == 12 && day == 31;
    // A failed ASSERT leaves this function, so the walk ends at the first bad day and does not
    // report every day after it.
    ASSERT_TRUE(sameMonth || newMonth || newYear) << moment.ToString();
    ASSERT_EQ(DateTime::FromDate(nextYear, nextMonth, nextDay), moment) << moment.ToString();
    year = nextYear;
    month = nextMonth;
    day = nextDay;
  }
  EXPECT_EQ(DateTime::FromDate(year, month, day), to);
}

TEST(DateTime, EveryDayFollowsTheDayBefore) {
  ExpectConsecutiveDays(DateTime::FromDate(1, 1, 1), DateTime::FromDate(801, 1, 1));
  ExpectConsecutiveDays(DateTime::FromDate(9600, 1, 1), DateTime::FromDate(9999, 12, 31));
}

// The answer for an impossible date equals that for 0001-01-01 00:00:00, so a caller cannot tell
// the two apart by the ticks.
TEST(DateTime, OutOfRangeFieldsAnswerTickZero) {
  const int cases[][6] = {
      {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
      {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},  {2024, 4, 31, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTime::FromDate(c[0], c[1], c[2], c[3], c[4], c[5]).ticks, 0)
        << c[0] << "-" << c[1] << "-" << c[2];
  }
}

TEST(DateTime, FromTicksClampsACountOutsideTheCalendar) {
  EXPECT_EQ(DateTime::FromTicks(-1).ticks, 0);
  EXPECT_EQ(DateTime::FromTicks(std::numeric_limits<std::int64_t>::max()).ticks, DateTime::MAX_TICKS);
  EXPECT_EQ(DateTime::FromTicks(12345).ticks, 12345);
}

TEST(DateTime, FieldsOfAnInvalidCountAreThoseOfTheNearestMoment) {
  // Braces set the count directly, without the clamping of FromTicks, so reading the fields has to
  // cope with a count outside the calendar.
  EXPECT_EQ(DateTime{-5}.ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime{std::numeric_limits<std::int64_t>::max()}.ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, AddingClampsToTheCalendar) {
  const DateTime first{0};
  const DateTime last{DateTime::MAX_TICKS};
  const DateTime middle = DateTime::FromDate(2026, 6, 15);
  EXPECT_EQ(last.AddTicks(1), last);
  EXPECT_EQ(first.AddTicks(-1), first);
  // The plain sum would overflow 64 bits, so the limit must be applied before adding.
  EXPECT_EQ(middle.AddTicks(std::numeric_limits<std::int64_t>::max()), last);
  EXPECT_EQ(middle.AddTicks(std::numeric_limits<std::int64_t>::min()), first);
  // As ticks this number does not fit an integer; it has to be limited while it is still a double.
  EXPECT_EQ(middle.AddSeconds(1e300), last);
  EXPECT_EQ(middle.AddSeconds(-std::numeric_limits<double>::infinity()), first);
  EXPECT_EQ(middle.AddMinutes(std::numeric_limits<double>::infinity()), last);
  // Not a number has no direction to clamp to, and the moment stays as it is.
  EXPECT_EQ(middle.AddSeconds(std::numeric_limits<double>::quiet_NaN()), middle);
}

TEST(DateTime, AddingFractionsRoundsToTheNearestTick) {
  const DateTime start = DateTime::FromDate(2026, 1, 1);
  EXPECT_EQ(start.AddSeconds(0.5).ticks - start.ticks, 5'000'000);
  // 1.5e-7 s is 1.5 ticks, which rounds up to 2; cutting off the fraction would give 1.
  EXPECT_EQ(start.AddSeconds(1.5e-7).ticks - start.ticks, 2);
  EXPECT_EQ(start.AddMinutes(-40), DateTime::FromDate(2025, 12, 31, 23, 20, 0));
  EXPECT_EQ(start.AddMinutes(60 * 24), DateTime::FromDate(2026, 1, 2));
}

TEST(DateTime, DifferencesAreFractionalAndSigned) {
  const DateTime start = DateTime::FromDate(2026, 1, 1);
  const DateTime later = start.AddSeconds(90);
  EXPECT_DOUBLE_EQ(later.SecondsSince(start), 90.0);
  EXPECT_DOUBLE_EQ(later.MinutesSince(start), 1.5);
  EXPECT_DOUBLE_EQ(start.MinutesSince(later), -1.5);
  EXPECT_DOUBLE_EQ(DateTime{DateTime::MAX_TICKS}.SecondsSince(DateTime{0}),
                   static_cast<double>(DateTime::MAX_TICKS) / DateTime::TICKS_PER_SECOND);
}

TEST(DateTime, ToStringDropsFractionsOfASecond) {
  // One tick short of the next second still shows 36, so the text is cut and not rounded.
  EXPECT_EQ(DateTime::FromDate(2026, 12, 18, 12, 44, 36).AddTicks(9'999'999).ToString(),
            "2026-12-18 12:44:36");
}

// The accepted form has fixed widths and separators, with no space around it, and the date must
// exist. "+024" has the right width, but a sign is not a digit, though common number parsers would
// take it.
TEST(DateTime, ParseRefusesAnyOtherForm) {
  for (const char* text :
       {"", "2024-02-30 00:00:00", "2024-1-01 00:00:00", "2024-01-01T00:00:00", " 2024-01-01 00:00:00",
        "2024-01-01 00:00:00 ", "2024-01-01 24:00:00", "0000-01-01 00:00:00", "2024/01/01 00:00:00",
        "2024-01-01 00:00", "+024-01-01 00:00:00", "12/18/2026 12:44:36 PM"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << '"' << text << '"';
  }
}

TEST_F(ClockTest, FixedClockAnswersTheSetMomentAndItsLocalOffset) {
  const DateTime utc = DateTime::FromDate(2026, 3, 29, 23, 30, 0);
  Clock::SetFixed(utc, 120);
  EXPECT_EQ(Clock::UtcNow(), utc);
  // 23:30 plus 120 minutes runs over midnight into the next day.
  EXPECT_EQ(Clock::LocalNow(), DateTime::FromDate(2026, 3, 30, 1, 30, 0));
  Clock::SetFixed(utc, -90);
  EXPECT_EQ(Clock::LocalNow(), DateTime::FromDate(2026, 3, 29, 22, 0, 0));
}

TEST_F(ClockTest, AdvanceMovesAFixedClock) {
  const DateTime utc = DateTime::FromDate(2026, 1, 1);
  Clock::SetFixed(utc, 60);
  // Advance counts in seconds: 40 * 60 moves the clock by 40 minutes. Local time adds its 60
  // minutes on top, hence 100.
  Clock::Advance(40 * 60);
  EXPECT_EQ(Clock::UtcNow(), utc.AddMinutes(40));
  EXPECT_EQ(Clock::LocalNow(), utc.AddMinutes(100));
  // Going back too far stops at the first tick.
  Clock::Advance(-1e300);
  EXPECT_EQ(Clock::UtcNow().ticks, 0);
}

TEST_F(ClockTest, ASteppingClockMovesOnAfterEveryRead) {
  const DateTime utc = DateTime::FromDate(2026, 1, 1);
  // The step is in seconds and is applied after the read, so the first read answers the start
  // itself. A local read moves the clock on as well, which makes the third answer 4 seconds.
  Clock::SetStepping(utc, 2);
  EXPECT_EQ(Clock::UtcNow(), utc);
  EXPECT_EQ(Clock::UtcNow(), utc.AddSeconds(2));
  EXPECT_EQ(Clock::LocalNow(), utc.AddSeconds(4));
  Clock::SetFixed(utc);
  // Two equal reads show that setting a fixed moment has ended the stepping.
  EXPECT_EQ(Clock::UtcNow(), Clock::UtcNow());
}

TEST_F(ClockTest, AdvanceOnTheSystemClockOnlyWarns) {
  int warnings = 0;
  // The comparison adds 1 for a warning and 0 for other levels.
  engine::SetLogSink(
      [&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::WARNING; });
  Clock::Advance(60);
  EXPECT_EQ(warnings, 1);
  EXPECT_GE(Clock::UtcNow().Year(), 2024);
}

TEST_F(ClockTest, ResetRunStateReturnsToTheSystemClock) {
  // The year 1999 fails the check below if the reset leaves the fixed clock in place.
  Clock::SetFixed(DateTime::FromDate(1999, 1, 1), 30);
  engine::ResetRunState();
  EXPECT_GE(Clock::UtcNow().Year(), 2024);
}

TEST_F(ClockTest, SystemLocalTimeIsShiftedByTheZoneOffset) {
  const char* previous = std::getenv("TZ");
  // The value is copied because changing the variable may invalidate the text that getenv points
  // to. Afterwards the pointer serves just to tell whether TZ was set.
  const std::string saved = previous ? previous : "";
  // POSIX zone strings count west as positive: this is UTC+03:30 without daylight saving.
  setenv("TZ", "XYZ-03:30", 1);
  // Makes the C library read the changed variable.
  tzset();
  const double minutes = Clock::LocalNow().MinutesSince(Clock::UtcNow());
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    // A zone that was not set has to be removed again; leaving it set to an empty value would not
    // restore the system's default.
    unsetenv("TZ");
  }
  tzset();
  // 3 * 60 + 30 = 210. The two clock reads lie a moment apart, so the difference is not quite
  // whole and is rounded first.
  EXPECT_EQ(std::lround(minutes), 210);
}

}  // namespace
