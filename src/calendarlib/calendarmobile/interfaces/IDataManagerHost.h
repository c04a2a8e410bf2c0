#pragma once

#include "calendarlib/calendarmobile/model/CalendarEntry.h"
#include "calendarlib/calendarmobile/model/DateRangeMobile.h"

#include <QRgb>

namespace kestrin::calendarlib {

/// What the data manager needs of the calendar that owns it.
class IDataManagerHost {
public:
    virtual ~IDataManagerHost() = default;

    /// None before the first commit.
    virtual const std::optional<DateRangeMobile>& visibleRange() const = 0;
    virtual bool isMonthView() const = 0;
    virtual bool columnModeEnabled() const = 0;

    // Each raises when the entry cannot be read.
    virtual LocalDateTime getCalendarEventStartTime(const CalendarEntry& entry) const = 0;
    virtual LocalDateTime getCalendarEventEndTime(const CalendarEntry& entry) const = 0;
    virtual QString getCalendarEventLabel(const CalendarEntry& entry) const = 0;
    virtual std::optional<QRgb> getCalendarEventColor(const CalendarEntry& entry) const = 0;
    /// With `checkRange`, the column is clamped into those that the calendar has.
    virtual int getCalendarEventColumn(const CalendarEntry& entry, bool checkRange) const = 0;

    /// Asks for a commit pass.
    virtual void requestCommit() = 0;
    /// The calendar itself, on which the clicks announced by items are dispatched again.
    virtual EventDispatcher& eventTarget() = 0;
};

} // namespace kestrin::calendarlib
