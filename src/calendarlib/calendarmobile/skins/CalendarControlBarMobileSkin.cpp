/*
 * Places a centred title between two square arrows and paints the bar behind them. The title
 * depends on the display mode: a month, a range of dates or a full day.
 */
#include "calendarlib/calendarmobile/skins/CalendarControlBarMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"

namespace kestrin::calendarlib {

namespace {

QString titleOf(const RangeBar& bar)
{
    // The title stays empty until the bar has both a date and a range, which the cases below
    // dereference.
    if (!bar.currentDate() || !bar.visibleRange()) {
        return {};
    }
    switch (bar.displayMode()) {
    case DisplayMode::Month:
        return CalendarDateUtilsMobile::getMonthAndYearToString(*bar.currentDate());
    case DisplayMode::Week:
        return CalendarDateUtilsMobile::getDateRangeToString(*bar.visibleRange());
    case DisplayMode::Day:
        return CalendarDateUtilsMobile::getFullDayMonthYearToString(*bar.currentDate());
    }
    return {};
}

} // namespace

void CalendarControlBarMobileSkin::commitProperties()
{
    dateLabel->setFormat(style().textFormat());
    if (dateLabel->setCaption(titleOf(hostComponent()))) {
        invalidateDisplayList();
    }
}

void CalendarControlBarMobileSkin::layoutContents()
{
    const double top = style().number("arrowPaddingTopBottom");
    const double margin = style().number("arrowPaddingLeftRight");
    // The arrows fill the height between the paddings: a bar of 320 by 44 with a top padding of 10
    // and a side margin of 8 gives squares of 24, at x 8 and x 288.
    const double side = height() - 2 * top;
    previousArrow->setBounds({margin, top, side, side});
    nextArrow->setBounds({width() - side - margin, top, side, side});
    dateLabel->centerIn(area());
}

void CalendarControlBarMobileSkin::drawBackground()
{
    fillRectIfVisible(drawing(), area(), style().fill("background"));
}

} // namespace kestrin::calendarlib
