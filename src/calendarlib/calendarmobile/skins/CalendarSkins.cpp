/*
 * Enters the calendar's skins in a style sheet, one call for each skin class. The calls name only
 * the skin, not the component that it dresses, and the includes supply the complete class that
 * each call needs.
 */
#include "calendarlib/calendarmobile/skins/CalendarSkins.h"

#include "calendarlib/calendarmobile/skins/CalendarControlBarMobileSkin.h"
#include "calendarlib/calendarmobile/skins/ColumnHeaderMobileSkin.h"
#include "calendarlib/calendarmobile/skins/DVCalendarMobileSkin.h"
#include "calendarlib/calendarmobile/skins/DayBarMobileSkin.h"
#include "calendarlib/calendarmobile/skins/DayCellsMobileSkin.h"
#include "calendarlib/calendarmobile/skins/DayHeadersMobileSkin.h"
#include "calendarlib/calendarmobile/skins/DayWeekViewMobileSkin.h"
#include "calendarlib/calendarmobile/skins/HourBarMobileSkin.h"
#include "calendarlib/calendarmobile/skins/MonthDayCellMobileSkin.h"
#include "calendarlib/calendarmobile/skins/MonthViewMobileSkin.h"
#include "calendarlib/calendarmobile/skins/MonthWeekBarMobileSkin.h"
#include "calendarlib/calendarmobile/skins/MonthWeekNumberMobileSkin.h"
#include "runtime/components/StyleSheet.h"

namespace kestrin::calendarlib {

void assignCalendarSkins(StyleSheet& sheet)
{
    // The calendar's own skin creates the control bar and the day bar as children, and these have
    // skins of their own, so assigning the outermost skin alone would not dress them. A new skin
    // class needs both its include and a line here.
    sheet.assignSkin<DVCalendarMobileSkin>();
    sheet.assignSkin<CalendarControlBarMobileSkin>();
    sheet.assignSkin<DayBarMobileSkin>();
    sheet.assignSkin<DayWeekViewMobileSkin>();
    sheet.assignSkin<DayHeadersMobileSkin>();
    sheet.assignSkin<HourBarMobileSkin>();
    sheet.assignSkin<ColumnHeaderMobileSkin>();
    sheet.assignSkin<DayCellsMobileSkin>();
    sheet.assignSkin<MonthViewMobileSkin>();
    sheet.assignSkin<MonthDayCellMobileSkin>();
    sheet.assignSkin<MonthWeekBarMobileSkin>();
    sheet.assignSkin<MonthWeekNumberMobileSkin>();
}

} // namespace kestrin::calendarlib
