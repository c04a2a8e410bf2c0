#pragma once

#include "calendarlib/calendarmobile/DisplayMode.h"
#include "calendarlib/calendarmobile/model/DateRangeMobile.h"
#include "calendarlib/calendarmobile/views/CalendarPart.h"

namespace kestrin::calendarlib {

/// The base of the two bars whose texts name the days on show. The calendar feeds them at each commit.
class RangeBar : public CalendarPart {
public:
    DisplayMode displayMode() const { return _displayMode; }
    void setDisplayMode(DisplayMode mode) { showInSkin(_displayMode, mode); }
    /// The date and the range are none until the calendar's first commit.
    const OptionalDate& currentDate() const { return _currentDate; }
    void setCurrentDate(LocalDateTime date) { showInSkin(_currentDate, date); }
    const std::optional<DateRangeMobile>& visibleRange() const { return _visibleRange; }
    void setVisibleRange(const DateRangeMobile& range) { showInSkin(_visibleRange, range); }

protected:
    RangeBar(std::string_view styleClass, DVCalendarMobile& calendar);

private:
    DisplayMode _displayMode = DisplayMode::Month;
    OptionalDate _currentDate;
    std::optional<DateRangeMobile> _visibleRange;
};

} // namespace kestrin::calendarlib
