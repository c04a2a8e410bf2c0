/*
 * Shows one day of the month: its number in a header strip and, near the bottom, a count of the
 * items that found no room. Property commits set text and look, and end by asking for a redraw,
 * since the background depends on the header's press state and on styles. The labels are placed by
 * their preferred sizes, so text and format must be set before layout measures them.
 */
#include "calendarlib/calendarmobile/skins/MonthDayCellMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"
#include "runtime/components/StyleSheet.h"

namespace kestrin::calendarlib {

namespace {

constexpr double DAY_LABEL_MARGIN = 4;
constexpr double COUNT_BOTTOM_MARGIN = 8;

} // namespace

// The tracker gets a redraw callback, because drawBackground picks the header's fill by its state,
// and a test that ties it to the header rather than the whole cell.
MonthDayCellMobileSkin::MonthDayCellMobileSkin(MonthDayCellMobile& cell)
    : SkinOf(cell),
      _headerPress(
          *this, [this] { invalidateDisplayList(); },
          [this](const PointerEvent& event) { return hostComponent().isOnHeader(event); })
{
}

void MonthDayCellMobileSkin::commitProperties()
{
    updateDayLabel();
    updateCount();
    invalidateDisplayList();
}

void MonthDayCellMobileSkin::updateDayLabel()
{
    const MonthDayCellMobile& cell = hostComponent();
    // A cell without a date keeps its last number and look.
    if (!cell.date()) {
        return;
    }
    // Today is tested first, so a cell that is both today and inactive takes today's look.
    const Fill look = style().fill(cell.isToday()      ? "todayDayCellLabel"
                                   : cell.isInactive() ? "inactiveDayCellLabel"
                                                       : "dayCellLabel");
    dayLabel->setFormat(style().textFormat().overlaidWith({.color = look.color}));
    dayLabel->setAlpha(look.alpha);
    dayLabel->setCaption(QString::number(cell.date()->date()));
}

void MonthDayCellMobileSkin::updateCount()
{
    const MonthDayCellMobile& cell = hostComponent();
    // Two steps: the cell's own style names a declaration, and the style sheet then supplies the
    // text format under that name.
    const QString declaration =
        style().text(cell.isInactive() ? "inactiveNotDisplayedItemIndicatorLabelStyleName"
                                       : "notDisplayedItemIndicatorLabelStyleName");
    const size_t count = cell.notDisplayedItems().size();
    notDisplayedItemLabel->setFormat(styleSheet().namedStyle(declaration).textFormat());
    // Three hidden items read "+ 3". At zero the caption is emptied as well as hidden.
    notDisplayedItemLabel->setCaption(count > 0 ? "+ " + QString::number(count) : QString());
    notDisplayedItemLabel->setVisible(count > 0);
}

void MonthDayCellMobileSkin::layoutContents()
{
    const double numberHeight = dayLabel->preferredSize().height();
    // Centred in the header strip: a number 16 high in a header of 24 starts at 4. A number taller
    // than the header gets a negative top and sticks out equally above and below.
    dayLabel->setBounds({DAY_LABEL_MARGIN, (style().number("dayCellHeaderHeight") - numberHeight) / 2,
                         width() - 2 * DAY_LABEL_MARGIN, numberHeight});

    const double countHeight = notDisplayedItemLabel->preferredSize().height();
    // Measured from the bottom: in a cell 100 high, a count 14 high starts at 78 and ends 8 above
    // the edge.
    notDisplayedItemLabel->centerIn({0, height() - COUNT_BOTTOM_MARGIN - countHeight, width(), countHeight});
}

void MonthDayCellMobileSkin::drawBackground()
{
    // Painted even at alpha 0 so that the whole cell takes touches, whereas the header strip is
    // skipped when invisible. The strip stays 1 clear of the left, top and right edges.
    fillRect(drawing(), area(), style().fill("background"));
    fillRectIfVisible(drawing(), {1, 1, width() - 2, style().number("dayCellHeaderHeight") - 1},
                      style().fill("dayCellHeaderBackground", isDayLabelDown() ? "Down" : ""));
}

} // namespace kestrin::calendarlib
