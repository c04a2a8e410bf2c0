/*
 * Parses dates and times from text, and writes durations and weekday names. The parsers match,
 * split or rewrite their input before they build a date, and give none on failure, so a caller has
 * to test the result. Weekday names are looked up in the bundles at each call and not kept here.
 */
#include "calendarlib/dates/DateTexts.h"

#include "calendarlib/dates/FormatterCache.h"
#include "runtime/Numbers.h"
#include "runtime/text/TextBundles.h"

#include <QRegularExpression>

#include <cmath>

namespace kestrin::calendarlib {
namespace {

constexpr double SECONDS_BY_MINUTE = 60;
constexpr double SECONDS_BY_HOUR = 3600;
constexpr int NOON = 12;
constexpr int LAST_GUESSED_AFTERNOON_HOUR = 6;
constexpr int YEAR_OF_PARSED_TIMES = 2000;

QString twoDigits(double value)
{
    return (value < 10 ? "0" : "") + formatNumber(value);
}

// On the twelve-hour clock 12 AM gives 12 % 12 = 0, 12 PM gives 0 + 12 = 12 and 2 PM gives 14. The
// guess moves 6 to 18 but leaves 7 in the morning.
int hourOfDay(int hour, const QString& suffix, bool guessAfternoon)
{
    if (suffix.isEmpty()) {
        return guessAfternoon && hour <= LAST_GUESSED_AFTERNOON_HOUR ? hour + NOON : hour;
    }
    return hour % NOON + (suffix == "P" ? NOON : 0);
}

/// The whole numbers that `read` finds in the pieces; empty when a piece holds none.
std::vector<int> wholeNumbers(const QStringList& pieces, std::optional<double> (*read)(const QString&))
{
    std::vector<int> numbers;
    for (const QString& piece : pieces) {
        const auto number = read(piece);
        if (!number) {
            // One bad piece voids the whole list, which then fails the caller's size check.
            return {};
        }
        numbers.push_back(toInt(*number));
    }
    return numbers;
}

} // namespace

OptionalDate DateTexts::isoToDate(const QString& text)
{
    static const QRegularExpression FRACTION(R"(\.(\d+))");
    static const QRegularExpression DATE(R"(^\s*(\d+)-(\d+)-(\d+)T?)");
    // The fraction is padded or cut to three digits: ".5" gives 500, ".1234" gives 123 and no
    // fraction gives 0. It is added after parsing, because the parser gets the text without it.
    const int milliseconds = FRACTION.match(text).captured(1).leftJustified(3, '0', true).toInt();
    // "2012-08-15T10:30:00.5Z" reaches the parser as "2012/08/15 10:30:00", blanks and "GMT-0000".
    // The blank left in place of the fraction keeps a following offset apart from the seconds.
    const auto date = LocalDateTime::parse(
        QString(text).replace(DATE, R"(\1/\2/\3 )").replace(FRACTION, " ").replace('Z', " GMT-0000"));
    return date ? OptionalDate(date->plusMilliseconds(milliseconds)) : std::nullopt;
}

OptionalDate DateTexts::parseTime(const QString& text, bool guessAfternoon)
{
    // \z matches only at the very end, where $ would also let a final line break through.
    static const QRegularExpression TWELVE_HOURS(
        R"(^(1[0-2]|[1-9])(?::([0-5]\d))?(?::([0-5]\d))?(?: ?([AP])M?)?\z)");
    static const QRegularExpression TWENTY_FOUR_HOURS(
        R"(^(2[0-4]|1\d|0?\d)(?::?([0-5]\d))?(?::?([0-5]\d))?\z)");
    // Minutes or seconds that were left out are captured as an empty text, which toInt() turns
    // into 0.
    const auto timeOf = [](int hours, const QRegularExpressionMatch& match) {
        return LocalDateTime(YEAR_OF_PARSED_TIMES, 0, 1, hours, match.captured(2).toInt(),
                             match.captured(3).toInt());
    };
    // This form has to come first: "2:30" fits both patterns, but only this branch can apply the
    // afternoon guess. "14:30" and "1430" fall through to the second.
    if (const auto match = TWELVE_HOURS.match(text.toUpper()); match.hasMatch()) {
        return timeOf(hourOfDay(match.captured(1).toInt(), match.captured(4), guessAfternoon), match);
    }
    if (const auto match = TWENTY_FOUR_HOURS.match(text); match.hasMatch()) {
        return timeOf(match.captured(1).toInt(), match);
    }
    return std::nullopt;
}

OptionalDate DateTexts::EuropeanStringToDate(const QString& text)
{
    const QStringList parts = text.split(' ');
    const bool hasTime = parts.size() == 2;
    const auto date = hasTime ? wholeNumbers(parts[0].split('/'), parseNumber)
                              : wholeNumbers(text.split('/'), parseLeadingNumber);
    // The two zeros stand for midnight and let a date without a time pass the size check.
    const auto time = hasTime ? wholeNumbers(parts[1].split(':'), parseNumber) : std::vector{0, 0};
    if (date.size() != 3 || time.size() < 2) {
        return std::nullopt;
    }
    // Months count from 0, so 08 becomes 7. Subtracting 1.0 makes it a double calculation, in
    // which even the smallest int cannot overflow.
    return LocalDateTime(date[2], toInt(date[1] - 1.0), date[0], time[0], time[1],
                         time.size() > 2 ? time[2] : 0);
}

QString DateTexts::convertTimeInSecondsToString(double seconds, bool withoutSeconds)
{
    const double hours = std::floor(seconds / SECONDS_BY_HOUR);
    // For 3725 seconds, hours are 1, the remainder of 125 gives 2 minutes, and 5 seconds are left:
    // "1h02mn05s".
    const double minutes = std::floor(std::fmod(seconds, SECONDS_BY_HOUR) / SECONDS_BY_MINUTE);
    QString text;
    if (hours > 0) {
        text = formatNumber(hours) + "h" + twoDigits(minutes) + "mn";
    } else if (minutes > 0) {
        text = formatNumber(minutes) + "mn";
    }
    // Less than a minute without seconds gives an empty text.
    return withoutSeconds ? text : text + twoDigits(std::fmod(seconds, SECONDS_BY_MINUTE)) + "s";
}

QString DateTexts::convertTimeInSecondsToMinutesSecondsString(double seconds)
{
    return twoDigits(std::floor(seconds / SECONDS_BY_MINUTE)) + ":" +
           twoDigits(std::fmod(seconds, SECONDS_BY_MINUTE));
}

QString DateTexts::getDateFormatString()
{
    return FormatterCache::patternOf(DateFormat::Date);
}

QString DateTexts::getFullDayToStringByDayNumber(int weekday)
{
    return TextBundles::instance()
        .texts(TextBundles::SHARED, "dayNames")
        .value_or(QStringList())
        .value(weekday);
}

QString DateTexts::dayHeaderName(int weekday)
{
    const auto names = TextBundles::instance().texts(CALENDAR_BUNDLE, "dayHeaderDayStrings");
    // The fallback is for a missing list only; a weekday outside an existing list gives an empty
    // text.
    return names ? names->value(weekday) : getFullDayToStringByDayNumber(weekday);
}

} // namespace kestrin::calendarlib
