#pragma once

#include "calendarlib/calendarmobile/views/RangeBar.h"

namespace kestrin {
class PointerEvent;
}

namespace kestrin::calendarlib {

/// The seven weekday headings above the month grid and the week grid. In week mode a tap reports "dayClick".
class DayBarMobile : public RangeBar {
public:
    static constexpr std::string_view STYLE_CLASS = "DayBarMobile";

    explicit DayBarMobile(DVCalendarMobile& calendar);

    double columnWidth() const { return width() / DateArithmetic::DAYS_BY_WEEK; }
    /// The column at a position across the bar, or the nearest one.
    int columnAt(double x) const;

private:
    void click(const PointerEvent& event);
};

} // namespace kestrin::calendarlib
