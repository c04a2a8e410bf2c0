/*
 * Fills the column of week numbers, one for each possible row of the month grid. A changed range
 * only invalidates the properties; the commit then creates missing numbers, dates them all and
 * hides those past the month view's row count, which must be up to date by then.
 */
#include "calendarlib/calendarmobile/views/MonthWeekBarMobile.h"

#include "calendarlib/calendarmobile/views/MonthWeekNumberMobile.h"

namespace kestrin::calendarlib {

void MonthWeekBarMobile::setVisibleRange(const DateRangeMobile& range)
{
    if (std::exchange(_visibleRange, range) != range) {
        invalidateProperties();
    }
}

void MonthWeekBarMobile::commitProperties()
{
    if (!_visibleRange) {
        return;
    }
    for (int row = 0; row < MonthViewMobile::maxRowCount(); ++row) {
        if (row == std::ssize(_numbers)) {
            _numbers.push_back(std::make_shared<MonthWeekNumberMobile>(monthView()));
        }
        addToSkin(_numbers[row]);

        // Row 2 begins 14 calendar days after the first day on show.
        const LocalDateTime firstDay = _visibleRange->start().startOfDay(row * DateArithmetic::DAYS_BY_WEEK);
        _numbers[row]->setWeekNumber(DateArithmetic::getWeekNumber(firstDay));
        _numbers[row]->setCurrentDate(firstDay);
        _numbers[row]->setShown(row < monthView().rowCount());
    }
    invalidateSkinDisplayList();
}

} // namespace kestrin::calendarlib
