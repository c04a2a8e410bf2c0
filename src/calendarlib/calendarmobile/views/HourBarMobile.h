#pragma once

#include "calendarlib/calendarmobile/views/CalendarPart.h"

namespace kestrin::calendarlib {

/// The column of hour labels that scrolls along beside the hour grid.
class HourBarMobile : public CalendarPart {
public:
    static constexpr std::string_view STYLE_CLASS = "HourBarMobile";

    explicit HourBarMobile(DVCalendarMobile& calendar) : CalendarPart(STYLE_CLASS, calendar) {}
};

} // namespace kestrin::calendarlib
