#pragma once

#include "calendarlib/calendarmobile/views/MonthViewMobile.h"

namespace kestrin::calendarlib {

class MonthWeekNumberMobile;

/// The column of week numbers at the left of the month grid.
class MonthWeekBarMobile : public CalendarPart {
public:
    static constexpr std::string_view STYLE_CLASS = "MonthWeekBarMobile";

    explicit MonthWeekBarMobile(MonthViewMobile& monthView)
        : CalendarPart(STYLE_CLASS, monthView.calendar()), _monthView(&monthView)
    {
    }

    MonthViewMobile& monthView() const { return *_monthView; }
    /// Empty until a range has arrived, then one for each possible row.
    const std::vector<std::shared_ptr<MonthWeekNumberMobile>>& weekNumbers() const { return _numbers; }
    const std::optional<DateRangeMobile>& visibleRange() const { return _visibleRange; }
    void setVisibleRange(const DateRangeMobile& range);

protected:
    void commitProperties() override;

private:
    WeakRef<MonthViewMobile> _monthView;
    std::vector<std::shared_ptr<MonthWeekNumberMobile>> _numbers;
    std::optional<DateRangeMobile> _visibleRange;
};

} // namespace kestrin::calendarlib
