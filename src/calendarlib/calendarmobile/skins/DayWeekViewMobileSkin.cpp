/*
 * Builds the parts of the day and week view and arranges them around one corner, whose width is
 * the hour bar's and whose height is that of everything above the scroller. Layout works from the
 * top down: the band's preferred height places the column headers, and their sum places the
 * scroller. The hour bar and the grid are children of the scrolled group, so their bounds are
 * relative to its content and not to the view.
 */
#include "calendarlib/calendarmobile/skins/DayWeekViewMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"
#include "calendarlib/calendarmobile/views/ColumnHeaderMobile.h"

namespace kestrin::calendarlib {

namespace {

constexpr double CORNER_PER_ARROW_WIDTH = 1.5;

} // namespace

// Members are initialised in the order of their declaration, which matters here: the scroller
// needs the group, and the day cells need both the group and the scroller.
DayWeekViewMobileSkin::DayWeekViewMobileSkin(DayWeekViewMobile& view)
    : SkinOf(view),
      contentsGroup(std::make_shared<ControllableScollGroup>()),
      scroller(addNew<Scroller>(contentsGroup)),
      hourBar(offerPart("hourBar", contentsGroup->addNew<HourBarMobile>(view.calendar()))),
      dayCells(offerPart("dayCells", contentsGroup->addNew<DayCellsMobile>(view, scroller.get()))),
      dayHeaders(offerPart("dayHeaders", addNew<DayHeadersMobile>(view))),
      upArrow(offerPart("upArrow", addNew<Arrow>(Arrow::TOP)))
{
}

void DayWeekViewMobileSkin::layoutContents()
{
    const double left = hourBar->preferredSize().width();
    const double bandHeight = dayHeaders->preferredSize().height();
    const double top = bandHeight + placeColumnHeaders(left, bandHeight);

    // The band also spans the strip of the column headers, so its day borders run on down to the
    // scroller. With a band of 60 and headers of 20, it is 81 high, counting the 1 that the
    // headers are moved down.
    dayHeaders->setBounds({left, 0, width() - left, top});
    placeUpArrow({left, top});
    scroller->setBounds({0, top, width(), height() - top});
    hourBar->setBounds({{}, hourBar->preferredSize()});
    dayCells->setBounds({left, 0, width() - left, dayCells->preferredSize().height()});
    // The taller of the two sets the scroll range, so neither is cut off at the bottom.
    contentsGroup->setContentHeight(std::max(hourBar->height(), dayCells->height()));

    // The current-time bar has no timer of its own.
    dayCells->invalidateSkinDisplayList();
}

double DayWeekViewMobileSkin::placeColumnHeaders(double left, double top)
{
    const DayWeekViewMobile& view = hostComponent();
    const auto& headers = view.columnsHeaders();
    if (headers.empty()) {
        return 0;
    }

    // The product is taken in 64 bits so that it cannot overflow an int. Two days of three columns
    // share the width between six cells; headers from index 6 on are placed past the right edge
    // and hidden.
    const qint64 shownCount = qint64(view.dayColumnsCount()) * view.columnCount();
    const QSizeF cell((width() - left) / shownCount, style().number("columnHeadersHeight"));
    for (int index = 0; index < std::ssize(headers); ++index) {
        // The headers keep clear of the lines between the days.
        QRectF bounds({left + index * cell.width(), top + 1}, cell);
        const int column = index % view.columnCount();
        // The first column gives up 1 at its left and the last gives up 1 at its right. With a
        // single column the first case wins, so only the left edge moves.
        if (column == 0) {
            bounds.adjust(1, 0, 0, 0);
        } else if (column == view.columnCount() - 1) {
            bounds.adjust(0, 0, -1, 0);
        }
        headers[index]->setBounds(bounds);
        headers[index]->setVisible(index < shownCount);
    }
    // The extra 1 matches the offset above the headers; without it the scroller would cover their
    // last unit.
    return cell.height() + 1;
}

void DayWeekViewMobileSkin::placeUpArrow(QSizeF corner)
{
    // A corner of 60 by 45 gives an arrow of 40 by 40, and one of 60 by 30 gives 40 by 28. The
    // minimum size wins over both limits, so in a tiny corner the arrow reaches out evenly on
    // opposite sides.
    const double arrowWidth = corner.width() / CORNER_PER_ARROW_WIDTH;
    QRectF bounds(
        {}, QSizeF(arrowWidth, std::min(corner.height() - 2, arrowWidth)).expandedTo(Arrow::MINIMUM_SIZE));
    bounds.moveCenter(QRectF({}, corner).center());
    upArrow->setBounds(bounds);
    upArrow->setVisible(style().flag("upArrowVisible"));
}

void DayWeekViewMobileSkin::drawBackground()
{
    fillRectIfVisible(drawing(), area(), style().fill("background"));
}

} // namespace kestrin::calendarlib
