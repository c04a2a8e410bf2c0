#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace kestrin {

/// An instant that is read and written through the calendar fields of the device's time zone. Months count
/// from 0 and weekdays from Sunday, 0. A field outside its range carries into the larger ones, so day 0 is
/// the last day of the month before. A time that the clocks skip moves forward by the length of the gap. One
/// that they repeat is the first of the two, except after a write that keeps the hour and the minute (of the
/// day, the seconds or the milliseconds): that stays before or after the change, as the value was.
class LocalDateTime {
public:
    /// 1 January 1970 00:00 universal time.
    LocalDateTime() = default;
    LocalDateTime(int year, int month, int date = 1, int hours = 0, int minutes = 0, int seconds = 0,
                  int milliseconds = 0);

    /// The present instant by the platform's clock.
    static LocalDateTime now();
    /// From milliseconds since 1970. Instants more than 28,000 years away become the nearest that is not.
    static LocalDateTime fromTime(qint64 time);
    /// Reads "2012/08/15", optionally with "10:30" or "10:30:15" and then a zone such as "GMT-0500" or
    /// "+02:00". Without a zone the time is local.
    static std::optional<LocalDateTime> parse(const QString& text);

    /// Milliseconds since 1 January 1970 00:00 universal time.
    qint64 time() const { return _time; }
    int fullYear() const;
    int month() const;
    /// The day of the month, from 1.
    int date() const;
    /// The weekday.
    int day() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;
    /// Local calendar days since 1 January 1970.
    int dayNumber() const;
    /// What the clock shows, in milliseconds from 00:00.
    int timeOfDay() const;

    void setFullYear(int year);
    void setMonth(int month);
    void setDate(int date);
    /// The smaller parts that are not given stay as they are.
    void setHours(int hours, std::optional<int> minutes = {}, std::optional<int> seconds = {},
                  std::optional<int> milliseconds = {});
    void setMinutes(int minutes, std::optional<int> seconds = {}, std::optional<int> milliseconds = {});
    void setSeconds(int seconds, std::optional<int> milliseconds = {});
    void setMilliseconds(int milliseconds);

    /// The same clock time that many calendar days later.
    [[nodiscard]] LocalDateTime plusDays(int days) const;
    [[nodiscard]] LocalDateTime plusMilliseconds(qint64 elapsed) const;
    /// The first instant of this day, or of the one that many days later: 01:00 where midnight is skipped.
    [[nodiscard]] LocalDateTime startOfDay(int daysLater = 0) const;
    /// The start of this day's last second, 23:59:59.000.
    [[nodiscard]] LocalDateTime endOfDay() const;

    bool operator==(const LocalDateTime&) const = default;
    std::strong_ordering operator<=>(const LocalDateTime& other) const { return _time <=> other._time; }
    /// The elapsed milliseconds.
    qint64 operator-(LocalDateTime earlier) const { return _time - earlier._time; }

private:
    qint64 localTime() const;
    void setLocalTime(qint64 local);

    qint64 _time = 0;
};

} // namespace kestrin
