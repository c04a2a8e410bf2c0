/*
 * Selects whole days from the columns of the press and the finger, and passes the number of lines
 * on to the skin.
 */
#include "calendarlib/calendarmobile/views/DayHeadersMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"

namespace kestrin::calendarlib {

void DayHeadersMobile::setLinesCount(int count)
{
    _linesCount = count;
    // The skin is both measured and drawn again, even for an unchanged count.
    invalidateSkinSize();
    invalidateSkinDisplayList();
}

std::optional<DateRangeMobile> DayHeadersMobile::computeSelectionRange() const
{
    const auto& press = selection().pressPoint();
    if (!press) {
        return std::nullopt;
    }
    const bool extends = calendar().rangeSelectionOnMultipleDaysEnabled();
    // Without multi-day selection both ends are the pressed day. After a drag to the left, the
    // later day comes first.
    return wholeDays(dayAt(press->x()),
                     dayAt((extends ? selection().movePoint().value_or(*press) : *press).x()));
}

SelectionStart DayHeadersMobile::selectionStart() const
{
    return calendar().rangeSelectionEnabled() ? SelectionStart::AtOnce : SelectionStart::Never;
}

} // namespace kestrin::calendarlib
