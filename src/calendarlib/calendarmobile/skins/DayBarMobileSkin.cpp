/*
 * Draws seven weekday headings over equal columns and highlights the column that is pressed.
 * Captions are made in commitProperties, while layout and painting both take the column width from
 * the bar, which keeps labels, separators and highlight aligned.
 */
#include "calendarlib/calendarmobile/skins/DayBarMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"

namespace kestrin::calendarlib {

namespace {

constexpr int DAYS_BY_WEEK = DateArithmetic::DAYS_BY_WEEK;
constexpr int LETTERS_IN_MONTH_MODE = 3;
constexpr int LETTERS_IN_WEEK_MODE = 1;
constexpr double LABEL_MARGIN = 4;

QString headingOf(const RangeBar& bar, int column)
{
    // The remainder wraps the week around: if FIRST_DAY_OF_WEEK is 1, column 6 gives weekday 0.
    const int weekday = (column + CalendarDateUtilsMobile::FIRST_DAY_OF_WEEK) % DAYS_BY_WEEK;
    if (bar.displayMode() == DisplayMode::Month || !bar.visibleRange()) {
        return CalendarDateUtilsMobile::getDayHeaderDayToStringByDayNumber(weekday, LETTERS_IN_MONTH_MODE);
    }
    // The date is counted on from the start of the visible range, so letter and number agree only
    // if that range starts on the weekday of column 0.
    return CalendarDateUtilsMobile::getDayHeaderDayToStringByDayNumber(weekday, LETTERS_IN_WEEK_MODE) +
           QString::number(bar.visibleRange()->start().startOfDay(column).date());
}

} // namespace

// The last argument of _press limits presses to week mode; the callback before it repaints the
// bar, so that the highlight follows the press.
DayBarMobileSkin::DayBarMobileSkin(DayBarMobile& bar)
    : SkinOf(bar),
      _press(
          *this, [this] { invalidateDisplayList(); },
          [this](const PointerEvent&) { return hostComponent().displayMode() == DisplayMode::Week; })
{
    for (auto& label : dayLabels) {
        label = addNew<Label>();
        label->setPointerEnabled(false);
    }
}

void DayBarMobileSkin::commitProperties()
{
    for (int column = 0; column < DAYS_BY_WEEK; ++column) {
        dayLabels[column]->setFormat(style().textFormat());
        // In day mode the old captions stay; DVCalendarMobileSkin hides the bar in the day view.
        if (hostComponent().displayMode() != DisplayMode::Day) {
            dayLabels[column]->setCaption(headingOf(hostComponent(), column));
        }
    }
}

void DayBarMobileSkin::layoutContents()
{
    const double columnWidth = hostComponent().columnWidth();
    for (int column = 0; column < DAYS_BY_WEEK; ++column) {
        // With columns 45 wide, column 2 starts at 90 and its label at 94, with a width of 37.
        dayLabels[column]->setBounds({column * columnWidth + LABEL_MARGIN, height() / 3,
                                      columnWidth - 2 * LABEL_MARGIN, height() / 2});
    }
}

void DayBarMobileSkin::drawBackground()
{
    const double columnWidth = hostComponent().columnWidth();
    const LineStyle separator = opaque(style().line("dayBorder"));
    fillRect(drawing(), area(), style().fill("background"));
    drawVerticalLines(drawing(), {0, columnWidth, DAYS_BY_WEEK}, height(), separator);
    if (const auto& press = _press.point()) {
        // The press is snapped to its whole column. This comes after the background and the lines,
        // which it covers, so the separator style is passed again for its outline.
        const QRectF column(hostComponent().columnAt(press->x()) * columnWidth, 0, columnWidth, height());
        fillRectIfVisible(drawing(), column, style().fill("background", "Down"), separator);
    }
}

} // namespace kestrin::calendarlib
