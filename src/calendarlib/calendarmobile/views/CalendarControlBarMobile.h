#pragma once

#include "calendarlib/calendarmobile/views/RangeBar.h"

namespace kestrin::calendarlib {

/// The bar at the top of a calendar: the title of the range on show, between the optional skin parts
/// "previousArrow" and "nextArrow".
class CalendarControlBarMobile : public RangeBar {
public:
    static constexpr std::string_view STYLE_CLASS = "CalendarControlBarMobile";

    explicit CalendarControlBarMobile(DVCalendarMobile& calendar) : RangeBar(STYLE_CLASS, calendar) {}

protected:
    void attachSkin() override;
    void detachSkin() override;
};

} // namespace kestrin::calendarlib
