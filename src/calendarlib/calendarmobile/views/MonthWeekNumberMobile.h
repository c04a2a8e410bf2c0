#pragma once

#include "calendarlib/calendarmobile/views/MonthViewMobile.h"

namespace kestrin::calendarlib {

/// The week number beside one row of the month grid. A tap reports "weekClick".
class MonthWeekNumberMobile : public CalendarPart {
public:
    static constexpr std::string_view STYLE_CLASS = "MonthWeekNumberMobile";

    explicit MonthWeekNumberMobile(MonthViewMobile& monthView);

    MonthViewMobile& monthView() const { return *_monthView; }
    /// The first day of the row.
    LocalDateTime currentDate() const { return _currentDate; }
    void setCurrentDate(LocalDateTime date) { _currentDate = date; }
    int weekNumber() const { return _weekNumber; }
    void setWeekNumber(int number) { showInSkin(_weekNumber, number); }

private:
    void click(const PointerEvent& event);

    WeakRef<MonthViewMobile> _monthView;
    LocalDateTime _currentDate;
    int _weekNumber = 0;
};

} // namespace kestrin::calendarlib
