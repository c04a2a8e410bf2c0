#pragma once

#include "runtime/collections/ObservableList.h"
#include "runtime/time/LocalDateTime.h"

#include <variant>

namespace kestrin::calendarlib {

/// What a field of an entry holds: nothing, a number, a text or a date.
using FieldValue = std::variant<std::monostate, double, QString, LocalDateTime>;

/// The base of the caller's entries, which the calendar reads by field name or through functions. An entry
/// tells of a change by dispatching a `PropertyChangeEvent`.
class CalendarEntry : public EventDispatcher {
public:
    virtual bool hasField(const QString& name) const = 0;
    /// For a field that it lacks, an open record gives nothing and a record of a fixed type raises.
    virtual FieldValue field(const QString& name) const = 0;
    /// How error messages name the entry.
    virtual QString toString() const = 0;
};

using EntryPtr = std::shared_ptr<CalendarEntry>;
/// A calendar's data provider.
using EntryList = ObservableList<EntryPtr>;

} // namespace kestrin::calendarlib
