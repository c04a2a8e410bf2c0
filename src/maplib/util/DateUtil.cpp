/*
 * Turns a date-time text into UTC milliseconds by adding up the day and the time of day and taking
 * off the zone. The parts are doubles, so that an unreadable piece turns the whole sum into NaN
 * and one test at the end catches it.
 */
#include "maplib/util/DateUtil.h"

#include "runtime/Error.h"
#include "runtime/Numbers.h"

#include <QStringList>

#include <cmath>

namespace kestrin::maplib::DateUtil {

namespace {

// The parts below are milliseconds. One that cannot be read is NaN, and makes their sum NaN.

constexpr double SECOND = 1000;
constexpr double MINUTE = 60 * SECOND;
constexpr double HOUR = 60 * MINUTE;
constexpr double DAY = 24 * HOUR;
// Still below 2 to the power of 53, so whole milliseconds up to here are exact in a double.
constexpr double FARTHEST_TIME = 100'000'000 * DAY;

double wholeNumber(const QString& piece)
{
    return piece.isEmpty() ? 0 : std::trunc(parseNumber(piece).value_or(NAN));
}

double wholeNumberAt(const QStringList& pieces, qsizetype index)
{
    return index < pieces.size() ? wholeNumber(pieces[index]) : NAN;
}

/// A month or day beyond its range carries over into the next year or month.
double startOfDay(const QString& text)
{
    const QStringList pieces = text.split('-');
    // Months since January 1970: 2011-03 gives 41 times 12, plus 3, minus 1, which is 494 and
    // becomes 41 years and 2 months below.
    const double months = (wholeNumberAt(pieces, 0) - 1970) * 12 + wholeNumberAt(pieces, 1) - 1;
    if (std::isnan(months)) {
        return NAN;
    }
    const QDate epoch(1970, 1, 1);
    const QDate month = epoch.addYears(toInt(months) / 12).addMonths(toInt(months) % 12);
    return month.isValid() ? (epoch.daysTo(month) + wholeNumberAt(pieces, 2) - 1) * DAY : NAN;
}

double timeOfDay(const QString& text)
{
    const QStringList pieces = text.split(':');
    // Seconds may be left out, as in "10:20": the missing piece is then an empty string, which
    // reads as 0.
    const QStringList seconds = pieces.value(2).split('.');
    // At most three digits count: ".25" gives 250 and ".1239" gives 123.
    const double fraction = parseLeadingNumber("0." + seconds.value(1).left(3)).value_or(0);
    return wholeNumberAt(pieces, 0) * HOUR + wholeNumberAt(pieces, 1) * MINUTE +
           wholeNumberAt(seconds, 0) * SECOND + std::round(fraction * SECOND);
}

/// Cuts the zone off a time, and gives how far it is ahead of UTC.
double takeZone(QString& time)
{
    if (const qsizetype utc = time.indexOf('Z'); utc >= 0) {
        time.remove(utc, 1);
        return 0;
    }
    // The date is no longer in the text, so a minus can only belong to the zone.
    const bool ahead = time.contains('+');
    const qsizetype sign = time.indexOf(ahead ? '+' : '-');
    if (sign < 0) {
        return NAN;
    }
    const QString zone = time.mid(sign + 1);
    time.truncate(sign);

    const qsizetype colon = zone.indexOf(':');
    const double hours = colon < 0 ? 0 : wholeNumber(zone.left(colon));
    const double offset = hours * HOUR + wholeNumber(zone.mid(colon + 1)) * MINUTE;
    return ahead ? offset : -offset;
}

} // namespace

QDateTime parseW3CDTF(const QString& text)
{
    QString time = text.section('T', 1);
    // The zone has to be cut off before timeOfDay reads the rest. It is subtracted below, so 10:20
    // at +01:00 becomes 09:20 UTC.
    const double zone = takeZone(time);
    const double sinceEpoch = startOfDay(text.section('T', 0, 0)) + timeOfDay(time) - zone;
    if (std::isnan(sinceEpoch) || std::abs(sinceEpoch) > FARTHEST_TIME) {
        throw Error("Unable to parse the string [" + text +
                    "] into a date. The internal error was: Error: This date does not conform to W3CDTF.");
    }
    return QDateTime::fromMSecsSinceEpoch(toInt64(sinceEpoch), Qt::UTC);
}

} // namespace kestrin::maplib::DateUtil
