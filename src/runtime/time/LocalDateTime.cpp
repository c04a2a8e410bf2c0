/*
 * Keeps an instant in universal milliseconds and shows it in the device's time zone. Reading adds
 * the zone's offset and splits the sum into days and time of day. Writing goes the other way: the
 * fields become a local time, which firstInstantOf or setLocalTime turns back into an instant.
 * Fields out of range carry over into the next larger unit, and fromTime limits the instants that
 * come out.
 */
#include "runtime/time/LocalDateTime.h"

#include "runtime/platform/Platform.h"
#include "runtime/time/Clock.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <ctime>

// A "local time" here is what the calendar and clock show, counted in milliseconds as if it were universal.

namespace kestrin {
namespace {

constexpr qint64 SECOND = 1000;
constexpr qint64 MINUTE = 60 * SECOND;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;
constexpr qint64 MONTHS_PER_YEAR = 12;

// Both keep the years inside what std::chrono::year holds.
constexpr qint64 MAX_TIME = 900'000'000'000'000;
constexpr qint64 MAX_YEAR = 32'000;

// Division in C++ rounds toward zero, which would put times before 1970 into the wrong unit. Here
// -1 divided by 1000 gives -1, and the remainder is 999. The divisor must be positive.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

qint64 floorRemainder(qint64 value, qint64 divisor)
{
    return value - floorDivide(value, divisor) * divisor;
}

/// How far the local clock is ahead of universal time. QDateTime would read the zone anew for each call.
qint64 zoneOffsetAt(qint64 time)
{
    const std::time_t seconds = floorDivide(time, SECOND);
    std::tm fields{};
    return localtime_r(&seconds, &fields) ? fields.tm_gmtoff * SECOND : 0;
}

// Finds the instant at which the clocks show a local time, the earlier one if they show it twice.
// Where clocks go from 02:00 to 03:00, the skipped 02:30 is read with the offset before the change
// and so shows as 03:30.
qint64 firstInstantOf(qint64 local)
{
    // A day earlier is taken as the time before a nearby change of offset.
    const qint64 offsetBefore = zoneOffsetAt(local - DAY);
    const qint64 byOffsetBefore = local - offsetBefore;
    const qint64 offsetAfter = zoneOffsetAt(byOffsetBefore);
    if (offsetAfter == offsetBefore) {
        return byOffsetBefore;
    }
    // The later offset is right only if it is in force at the instant it leads to. If it is not,
    // no instant shows this local time.
    const bool skipped = zoneOffsetAt(local - offsetAfter) != offsetAfter;
    return skipped ? byOffsetBefore : local - offsetAfter;
}

// Months count from 0 and may lie outside the year: month 12 of 2023 is January 2024, and month -1
// is December 2022. Days are counted on from the first of the month, so date 0 is the last day of
// the month before.
qint64 localMidnight(qint64 year, qint64 month, qint64 date)
{
    const auto fullYear = std::clamp(year + floorDivide(month, MONTHS_PER_YEAR), -MAX_YEAR, MAX_YEAR);
    const std::chrono::sys_days first =
        std::chrono::year(int(fullYear)) / std::chrono::month(floorRemainder(month, MONTHS_PER_YEAR) + 1) / 1;
    return (first.time_since_epoch().count() + date - 1) * DAY;
}

qint64 clockTimeOf(qint64 hours, qint64 minutes, qint64 seconds, qint64 milliseconds)
{
    return hours * HOUR + minutes * MINUTE + seconds * SECOND + milliseconds;
}

std::chrono::sys_days dayOf(const LocalDateTime& value)
{
    return std::chrono::sys_days(std::chrono::days(value.dayNumber()));
}

} // namespace

LocalDateTime::LocalDateTime(int year, int month, int date, int hours, int minutes, int seconds,
                             int milliseconds)
    : LocalDateTime(fromTime(firstInstantOf(localMidnight(year, month, date) +
                                            clockTimeOf(hours, minutes, seconds, milliseconds))))
{
}

LocalDateTime LocalDateTime::now()
{
    return fromTime(platform().clock->wallTime());
}

LocalDateTime LocalDateTime::fromTime(qint64 time)
{
    LocalDateTime result;
    result._time = std::clamp(time, -MAX_TIME, MAX_TIME);
    return result;
}

std::optional<LocalDateTime> LocalDateTime::parse(const QString& text)
{
    static const QRegularExpression FORM(
        R"(^\s*(?<year>\d{4})/(?<month>\d\d?)/(?<date>\d\d?))"
        R"((?:\s+(?<hours>[01]?\d|2[0-4]):(?<minutes>[0-5]\d)(?::(?<seconds>[0-5]\d))?)?)"
        R"(\s*(?:(?:GMT)?(?<sign>[+-])(?<zoneHours>[01]\d|2[0-3]):?(?<zoneMinutes>[0-5]\d)?)?\s*$)");
    const auto match = FORM.match(text);
    const auto field = [&match](const char* name) { return match.captured(name).toInt(); };
    // Rejects dates such as 2023/02/29, which localMidnight would turn into 1 March.
    if (!match.hasMatch() || !QDate::isValid(field("year"), field("month"), field("date"))) {
        return std::nullopt;
    }
    // Parts left out read as 0, so a date alone means midnight. The hour 24 leads into the next
    // day.
    const qint64 local = localMidnight(field("year"), field("month") - 1, field("date")) +
                         clockTimeOf(field("hours"), field("minutes"), field("seconds"), 0);
    const QString sign = match.captured("sign");
    if (sign.isEmpty()) {
        return fromTime(firstInstantOf(local));
    }
    // With a zone given, the device's own zone plays no part: 12:00 at +0200 is 10:00 universal
    // time.
    const qint64 offset = clockTimeOf(field("zoneHours"), field("zoneMinutes"), 0, 0);
    return fromTime(sign == "-" ? local + offset : local - offset);
}

int LocalDateTime::fullYear() const
{
    return int(std::chrono::year_month_day(dayOf(*this)).year());
}

int LocalDateTime::month() const
{
    return int(unsigned(std::chrono::year_month_day(dayOf(*this)).month())) - 1;
}

int LocalDateTime::date() const
{
    return int(unsigned(std::chrono::year_month_day(dayOf(*this)).day()));
}

int LocalDateTime::day() const
{
    // Counts from 0 for Sunday to 6 for Saturday.
    return int(std::chrono::weekday(dayOf(*this)).c_encoding());
}

int LocalDateTime::hours() const
{
    return int(timeOfDay() / HOUR);
}

int LocalDateTime::minutes() const
{
    return int(timeOfDay() % HOUR / MINUTE);
}

int LocalDateTime::seconds() const
{
    return int(timeOfDay() % MINUTE / SECOND);
}

int LocalDateTime::milliseconds() const
{
    // The zone offset is in whole seconds, so the milliseconds are the same without it.
    return int(floorRemainder(_time, SECOND));
}

int LocalDateTime::dayNumber() const
{
    return int(floorDivide(localTime(), DAY));
}

int LocalDateTime::timeOfDay() const
{
    // This is what the clock shows, not the time passed since midnight; the two differ on a day
    // when the offset changes.
    return int(floorRemainder(localTime(), DAY));
}

void LocalDateTime::setFullYear(int year)
{
    setLocalTime(localMidnight(year, month(), date()) + timeOfDay());
}

void LocalDateTime::setMonth(int month)
{
    // The date is kept as a number, so 31 January 2023 set to month 1 becomes 3 March. To change
    // both, the order of setMonth and setDate matters.
    setLocalTime(localMidnight(fullYear(), month, date()) + timeOfDay());
}

void LocalDateTime::setDate(int date)
{
    setLocalTime(localMidnight(fullYear(), month(), date) + timeOfDay());
}

void LocalDateTime::setHours(int hours, std::optional<int> minutes, std::optional<int> seconds,
                             std::optional<int> milliseconds)
{
    const qint64 local = localTime();
    const qint64 shown = floorRemainder(local, DAY);
    const qint64 written =
        local - shown +
        clockTimeOf(hours, minutes.value_or(shown % HOUR / MINUTE), seconds.value_or(shown % MINUTE / SECOND),
                    milliseconds.value_or(shown % SECOND));
    // A new clock time is read as it would be on a clock that is set to it, so a repeated one is its first
    // pass; a write that keeps the hour and the minute stays within the pass it was in.
    if (floorDivide(written, MINUTE) == floorDivide(local, MINUTE)) {
        // Setting 40 seconds in the second pass of a repeated hour stays in that pass. Setting 75
        // carries into the next minute and counts as a new clock time.
        setLocalTime(written);
    } else {
        *this = fromTime(firstInstantOf(written));
    }
}

void LocalDateTime::setMinutes(int minutes, std::optional<int> seconds, std::optional<int> milliseconds)
{
    setHours(hours(), minutes, seconds, milliseconds);
}

void LocalDateTime::setSeconds(int seconds, std::optional<int> milliseconds)
{
    setHours(hours(), std::nullopt, seconds, milliseconds);
}

void LocalDateTime::setMilliseconds(int milliseconds)
{
    setHours(hours(), std::nullopt, std::nullopt, milliseconds);
}

LocalDateTime LocalDateTime::plusDays(int days) const
{
    LocalDateTime result = *this;
    // Moves the calendar day and keeps the clock time, so a day can be 23 or 25 hours long, unlike
    // in plusMilliseconds.
    result.setLocalTime(localTime() + days * DAY);
    return result;
}

LocalDateTime LocalDateTime::plusMilliseconds(qint64 elapsed) const
{
    // The limit keeps the sum from overflowing and still allows a step from one end of the range
    // to the other.
    return fromTime(_time + std::clamp(elapsed, -2 * MAX_TIME, 2 * MAX_TIME));
}

LocalDateTime LocalDateTime::startOfDay(int daysLater) const
{
    // If midnight is skipped, the day starts at the first time shown after it. The sum is made in
    // 64 bits so that a large daysLater cannot overflow.
    return fromTime(firstInstantOf((qint64(dayNumber()) + daysLater) * DAY));
}

// Gives the start of the last second, usually 23:59:59.000.
LocalDateTime LocalDateTime::endOfDay() const
{
    // Counted back from the next day, because some zones repeat the last hour of a day.
    return startOfDay(1).plusMilliseconds(-SECOND);
}

qint64 LocalDateTime::localTime() const
{
    return _time + zoneOffsetAt(_time);
}

void LocalDateTime::setLocalTime(qint64 local)
{
    const qint64 offset = zoneOffsetAt(_time);
    // The present offset stays if it also holds at the new instant, so a time in the second pass
    // of a repeated hour does not jump to the first.
    const bool keepsOffset = zoneOffsetAt(local - offset) == offset;
    *this = fromTime(keepsOffset ? local - offset : firstInstantOf(local));
}

} // namespace kestrin
