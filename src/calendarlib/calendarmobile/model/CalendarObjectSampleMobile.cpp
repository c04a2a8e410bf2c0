/*
 * Holds one entry's values and makes them readable by field name. The setters share `assign`,
 * which stores a new value and then dispatches a change event under the same name by which `find`
 * knows the field. Reading by name goes through `find` too: `hasField` asks whether it gave an
 * answer, and `field` turns a missing one into an error.
 */
#include "calendarlib/calendarmobile/model/CalendarObjectSampleMobile.h"

#include "calendarlib/calendarmobile/utils/CalendarDateUtilsMobile.h"

namespace kestrin::calendarlib {
namespace {

// A payload other than a date is read as text, so the number 5 comes out as "5".
FieldValue asField(const QVariant& data)
{
    if (data.isNull()) {
        return {};
    }
    return data.metaType() == QMetaType::fromType<LocalDateTime>() ? FieldValue(data.value<LocalDateTime>())
                                                                   : data.toString();
}

} // namespace

CalendarObjectSampleMobile::CalendarObjectSampleMobile()
    : _startTime(LocalDateTime::now()), _endTime(_startTime)
{
}

CalendarObjectSampleMobile::CalendarObjectSampleMobile(QString label, LocalDateTime startTime,
                                                       LocalDateTime endTime, std::optional<QRgb> color)
    : _label(std::move(label)), _color(color), _startTime(startTime), _endTime(endTime)
{
}

template <class Value>
void CalendarObjectSampleMobile::assign(const char* name, Value& held, const Value& value)
{
    // `std::exchange` stores the new value before the dispatch, so a listener that reads the entry
    // already sees it, while the event carries the old one. An equal value dispatches nothing,
    // also when the held date was first changed in place to that value.
    if (held != value) {
        dispatchEvent(PropertyChangeEvent(name, std::exchange(held, value), value));
    }
}

void CalendarObjectSampleMobile::setData(const QVariant& data)
{
    assign("data", _data, data);
}

void CalendarObjectSampleMobile::setLabel(const QString& label)
{
    assign("label", _label, label);
}

void CalendarObjectSampleMobile::setColor(std::optional<QRgb> color)
{
    assign("color", _color, color);
}

void CalendarObjectSampleMobile::setColumn(int column)
{
    assign("column", _column, column);
}

void CalendarObjectSampleMobile::setResource(const QString& resource)
{
    assign("resource", _resource, resource);
}

void CalendarObjectSampleMobile::setStartTime(LocalDateTime startTime)
{
    assign("startTime", _startTime, startTime);
}

void CalendarObjectSampleMobile::setEndTime(LocalDateTime endTime)
{
    assign("endTime", _endTime, endTime);
}

FieldValue CalendarObjectSampleMobile::field(const QString& name) const
{
    auto value = find(name);
    if (!value) {
        throw Error("CalendarObjectSampleMobile has no field " + name);
    }
    return std::move(*value);
}

QString CalendarObjectSampleMobile::toString() const
{
    return _label + " [ " + CalendarDateUtilsMobile::getFullDateAndTimeToString(_startTime) + " - " +
           CalendarDateUtilsMobile::getFullDateAndTimeToString(_endTime) + "]";
}

// The outer optional tells whether the field exists, the inner value whether it is set. Without a
// colour, `color` gives an empty `FieldValue` and `hasField` is still true for it; an unknown name
// gives `nullopt`.
std::optional<FieldValue> CalendarObjectSampleMobile::find(const QString& name) const
{
    if (name == u"startTime") {
        return _startTime;
    }
    if (name == u"endTime") {
        return _endTime;
    }
    if (name == u"label") {
        return _label;
    }
    if (name == u"color") {
        return _color ? FieldValue(double(*_color)) : FieldValue();
    }
    if (name == u"column") {
        return double(_column);
    }
    if (name == u"resource") {
        return _resource;
    }
    if (name == u"data") {
        return asField(_data);
    }
    return std::nullopt;
}

} // namespace kestrin::calendarlib
