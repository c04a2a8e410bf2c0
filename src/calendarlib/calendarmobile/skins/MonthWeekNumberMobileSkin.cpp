/*
 * Writes the week number into its label and fills the background according to the press state.
 */
#include "calendarlib/calendarmobile/skins/MonthWeekNumberMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"

namespace kestrin::calendarlib {

void MonthWeekNumberMobileSkin::commitProperties()
{
    weekNumberLabel->setFormat(style().textFormat());
    weekNumberLabel->setCaption(QString::number(hostComponent().weekNumber()));
    invalidateDisplayList();
}

void MonthWeekNumberMobileSkin::drawBackground()
{
    // Painted even at alpha 0, so that the area around the digits can be pressed.
    fillRect(drawing(), area(), style().fill("background", isDown() ? "Down" : ""));
}

} // namespace kestrin::calendarlib
