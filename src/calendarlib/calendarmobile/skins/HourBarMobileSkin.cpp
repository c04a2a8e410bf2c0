/*
 * Shows the hours beside the grid, with a fixed set of labels that are reused for whatever hours
 * the calendar shows. Property commits choose the captions and hide the spare labels, and layout
 * then gives every label a row, hidden or not. Row height and hour count come from the same hour
 * scale as the day cells use, which keeps the two aligned while they scroll together.
 */
#include "calendarlib/calendarmobile/skins/HourBarMobileSkin.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/skins/Painting.h"
#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"
#include "runtime/text/TextBundles.h"

namespace kestrin::calendarlib {

namespace {

/// On a day when no clocks changed, so that every hour exists.
LocalDateTime wholeHour(int hour)
{
    return {2001, 0, 10, hour};
}

} // namespace

HourBarMobileSkin::HourBarMobileSkin(HourBarMobile& bar) : SkinOf(bar)
{
    for (auto& label : hourLabels) {
        label = addNew<Label>();
    }
    // Captions are text made at commit time, so a change of the text bundles has to run the commit
    // again.
    TextBundles::instance().addEventListener(TextBundles::CHANGE, this, [this] { invalidateProperties(); });
}

HourScale HourBarMobileSkin::hours() const
{
    return hourScaleOf(hostComponent().calendar());
}

void HourBarMobileSkin::commitProperties()
{
    const int startHour = hostComponent().calendar().startHour();
    for (int row = 0; row < HOURS_BY_DAY; ++row) {
        Label& label = *hourLabels[row];
        // Visibility is settled first, and hidden rows get no caption, since their hour could lie
        // past the end of the day. With a start hour of 8 and 10 hours, rows 0 to 9 show 8 to 17,
        // while row 16 would ask for hour 24.
        label.setVisible(row < hours().hourCount());
        if (label.isVisible()) {
            label.setFormat(style().textFormat());
            label.setCaption(CalendarDateUtilsMobile::getHourToString(wholeHour(startHour + row)));
        }
    }
    invalidateDisplayList();
}

QSizeF HourBarMobileSkin::measure() const
{
    return {style().number("hourBarWidth"), hours().preferredHeight()};
}

void HourBarMobileSkin::layoutContents()
{
    const double left = style().number("paddingLeftHourLabel");
    const double top = style().number("paddingTopHourLabel");
    const double rowHeight = hours().rowHeight();
    for (int row = 0; row < HOURS_BY_DAY; ++row) {
        // The top padding moves the label down without shortening it, so its box reaches that far
        // into the next row.
        hourLabels[row]->setBounds({left, row * rowHeight + top, width() - left, rowHeight});
    }
}

void HourBarMobileSkin::drawBackground()
{
    // The leftmost unit of the bar stays unpainted, though the hour lines do cross it.
    fillRectIfVisible(drawing(), area().adjusted(1, 0, 0, 0), style().fill("background"));
    drawHorizontalLines(drawing(), {0, hours().rowHeight(), hours().hourCount() + 1}, 0, width(),
                        style().line("hourLines"));
}

} // namespace kestrin::calendarlib
