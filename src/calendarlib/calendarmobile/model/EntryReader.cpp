/*
 * Reads an entry's values in two steps: an accessor fetches the raw `FieldValue` from the function
 * or the field, and a converter turns it into text, a date or a number. The getters then add their
 * own rules, such as whole minutes for dates and a range for columns. The date and number
 * converters report an empty value as none, not as an error, so each getter decides what a missing
 * value means.
 */
#include "calendarlib/calendarmobile/model/EntryReader.h"

#include "runtime/Error.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace kestrin::calendarlib {

namespace {

QString asText(const FieldValue& value)
{
    if (const auto* number = std::get_if<double>(&value)) {
        return formatNumber(*number);
    }
    if (const auto* date = std::get_if<LocalDateTime>(&value)) {
        return CalendarDateUtilsMobile::getFullDateAndTimeToString(*date);
    }
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString();
}

OptionalDate asDate(const FieldValue& value)
{
    if (const auto* date = std::get_if<LocalDateTime>(&value)) {
        return *date;
    }
    // A text is refused even when it is empty or spells a date; only an empty `FieldValue` passes
    // as none.
    if (!std::holds_alternative<std::monostate>(value)) {
        throw Error("Cannot convert " + asText(value) + " to a date");
    }
    return std::nullopt;
}

std::optional<double> asNumber(const FieldValue& value)
{
    if (const auto* text = std::get_if<QString>(&value)) {
        return parseNumber(*text);
    }
    if (std::holds_alternative<LocalDateTime>(value)) {
        throw Error("Cannot convert " + asText(value) + " to a number");
    }
    const auto* number = std::get_if<double>(&value);
    return number && !std::isnan(*number) ? std::optional(*number) : std::nullopt;
}

} // namespace

template <class Convert>
auto EntryReader::Accessor::read(const CalendarEntry& entry, Convert convert) const
{
    try {
        // The conversion runs inside the `try` too, so a start time given as the number 5 fails
        // under `startTimeFunction`, also when it came from the field.
        return convert(function ? function(entry) : entry.field(field));
    } catch (const std::exception& failure) {
        throw Error("[ERROR " + name + "Function]\n" + QString::fromUtf8(failure.what()));
    }
}

LocalDateTime EntryReader::Accessor::readDate(const CalendarEntry& entry) const
{
    OptionalDate date = read(entry, asDate);
    if (!date) {
        throw Error("[ERROR null " + name + " for object " + entry.toString() + "]");
    }
    CalendarDateUtilsMobile::removeSecondsAndMilliseconds(*date);
    return *date;
}

QString EntryReader::getCalendarEventLabel(const CalendarEntry& entry) const
{
    return _label.read(entry, asText);
}

LocalDateTime EntryReader::getCalendarEventStartTime(const CalendarEntry& entry) const
{
    return _startTime.readDate(entry);
}

LocalDateTime EntryReader::getCalendarEventEndTime(const CalendarEntry& entry) const
{
    return _endTime.readDate(entry);
}

std::optional<QRgb> EntryReader::getCalendarEventColor(const CalendarEntry& entry) const
{
    const auto color = _color.read(entry, asNumber);
    // Goes through a signed 64-bit integer, so -1 wraps to 0xFFFFFFFF; the mask then drops the
    // alpha and leaves 0xFFFFFF.
    return color ? std::optional(QRgb(toInt64(*color)) & RGB_MASK) : std::nullopt;
}

int EntryReader::getCalendarEventColumn(const CalendarEntry& entry, bool checkRange) const
{
    // Asked first, because a record of a fixed type raises for a field that it lacks.
    if (!_column.function && !entry.hasField(_column.field)) {
        return 0;
    }
    const int column = toInt(_column.read(entry, asNumber).value_or(0));
    // With 3 columns, 5 becomes 2 and -1 becomes 0. `std::clamp` needs a `columnCount` of at least
    // 1.
    return checkRange ? std::clamp(column, 0, columnCount() - 1) : column;
}

} // namespace kestrin::calendarlib
