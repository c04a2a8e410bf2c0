/*
 * Invalidates the skin's properties whenever the text bundles change, so that the bar's texts
 * follow even when its date and range stay the same.
 */
#include "calendarlib/calendarmobile/views/RangeBar.h"

#include "runtime/text/TextBundles.h"

namespace kestrin::calendarlib {

RangeBar::RangeBar(std::string_view styleClass, DVCalendarMobile& calendar)
    : CalendarPart(styleClass, calendar)
{
    TextBundles::instance().addEventListener(TextBundles::CHANGE, this,
                                             [this] { invalidateSkinProperties(); });
}

} // namespace kestrin::calendarlib
