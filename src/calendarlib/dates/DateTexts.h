#pragma once

#include "calendarlib/dates/DateArithmetic.h"

#include <QString>

namespace kestrin::calendarlib {

/// The parsers, duration texts and bundle look-ups that both date utility classes offer under their own
/// name. A parser gives none for a text that it does not accept.
class DateTexts {
public:
    /// Universal time with a "Z", the given zone's with an offset, else local time.
    static OptionalDate isoToDate(const QString& text);
    /// A time of 1 January 2000 such as "2:30 pm", "14:30" or "1430". With `guessAfternoon`, the hours 1 to 6
    /// without a suffix are in the afternoon.
    static OptionalDate parseTime(const QString& text, bool guessAfternoon = false);
    /// "15/08/2012", optionally followed by a blank and "10:30" or "10:30:15".
    static OptionalDate EuropeanStringToDate(const QString& text);

    /// "1h02mn05s", "1mn05s" or "05s".
    static QString convertTimeInSecondsToString(double seconds, bool withoutSeconds = false);
    /// "01:05" or "60:00".
    static QString convertTimeInSecondsToMinutesSecondsString(double seconds);

    /// The pattern of a date without a time, as the bundles give it now.
    static QString getDateFormatString();
    static QString getFullDayToStringByDayNumber(int weekday);

protected:
    /// The "Calendar" bundle's own name of a weekday, or else the full one.
    static QString dayHeaderName(int weekday);
};

} // namespace kestrin::calendarlib
