/*
 * Stacks the week numbers from the top in rows of equal height and draws the lines between them.
 */
#include "calendarlib/calendarmobile/skins/MonthWeekBarMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"
#include "calendarlib/calendarmobile/views/MonthWeekNumberMobile.h"

namespace kestrin::calendarlib {

void MonthWeekBarMobileSkin::layoutContents()
{
    const double inset = style().number("weekLinesThickness") / 2;
    QRectF free = area();
    for (const auto& number : hostComponent().weekNumbers()) {
        // takeTop shortens the free area each time, so the next number starts where this one's row
        // ended. Half the line thickness is kept clear on every side.
        number->setBounds(takeTop(free, rowHeight()).adjusted(inset, inset, -inset, -inset));
    }
}

void MonthWeekBarMobileSkin::drawBackground()
{
    fillRectIfVisible(drawing(), area(), style().fill("background"));
    // Inner lines only: five rows get four.
    drawHorizontalLines(drawing(), {rowHeight(), rowHeight(), rowCount() - 1}, 0, width(),
                        style().line("weekLines"));
}

} // namespace kestrin::calendarlib
