#pragma once

#include "runtime/time/LocalDateTime.h"

namespace kestrin::calendarlib {

/// Wraps a date, which it moves back by `diffTimezone` hours as it takes it in. Its fields are then read and
/// written without a shift.
class DVDate {
public:
    /// The shift in hours, for the whole process.
    static inline int diffTimezone = 0;

    /// The present instant.
    DVDate() : DVDate(LocalDateTime::now()) {}
    explicit DVDate(LocalDateTime date) { setDate(date); }
    explicit DVDate(qint64 time) : DVDate(LocalDateTime::fromTime(time)) {}
    /// Raises for a text that `LocalDateTime::parse` does not accept.
    explicit DVDate(const QString& text);
    DVDate(int year, int month, int date = 1, int hours = 0, int minutes = 0, int seconds = 0,
           int milliseconds = 0);
    /// Takes in the other wrapper's date like any other, and so shifts it once more.
    explicit DVDate(const DVDate& other) : DVDate(other._date) {}
    DVDate& operator=(const DVDate&) = delete;

    LocalDateTime& getDate() { return _date; }
    LocalDateTime getDate() const { return _date; }
    void setDate(LocalDateTime date);
    qint64 getTime() const { return _date.time(); }
    int getMonth() const { return month(); }

    int fullYear() const { return _date.fullYear(); }
    int month() const { return _date.month(); }
    int date() const { return _date.date(); }
    int day() const { return _date.day(); }
    int hours() const { return _date.hours(); }
    int minutes() const { return _date.minutes(); }
    int seconds() const { return _date.seconds(); }

    // Each of these writes one field and leaves the others.
    void setFullYear(int year) { _date.setFullYear(year); }
    void setMonth(int month) { _date.setMonth(month); }
    void setDate(int dayOfMonth) { _date.setDate(dayOfMonth); }
    void setHoursField(int hours) { _date.setHours(hours); }
    void setMinutesField(int minutes) { _date.setMinutes(minutes); }
    void setSecondsField(int seconds) { _date.setSeconds(seconds); }

    // Each of these also writes the smaller fields, and returns the new instant.
    qint64 setHours(int hours = 0, int minutes = 0, int seconds = 0, int milliseconds = 0);
    qint64 setMinutes(int minutes, int seconds, int milliseconds);
    qint64 setSeconds(int seconds = 0, int milliseconds = 0);

private:
    LocalDateTime _date;
};

} // namespace kestrin::calendarlib
