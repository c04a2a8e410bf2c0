#pragma once

#include "calendarlib/calendarmobile/views/MonthWeekBarMobile.h"

namespace kestrin::calendarlib {

/// Places the week bar, the day cells and the bars, and draws the grid beneath them. Styles: itemHeight,
/// itemPaddingTop, background*, dayCellBorder*, todayDayCellBorder*, todayDayCellBackground*,
/// selectionBackground*.
class MonthViewMobileSkin : public SkinOf<MonthViewMobile> {
public:
    explicit MonthViewMobileSkin(MonthViewMobile& view)
        : SkinOf(view), weekBar(offerPart("weekBar", addNew<MonthWeekBarMobile>(view)))
    {
    }

    const std::shared_ptr<MonthWeekBarMobile> weekBar;

protected:
    void layoutContents() override;
    void drawBackground() override;

private:
    double weekBarWidth() const;
    /// A run of cells in one week row.
    QRectF cellsRect(int row, int column, int count = 1) const;
    void placeBar(ICalendarMobileDataRenderer& block, const QRectF& cells) const;
    /// Outlines today's fill with its frame, or else with the grid's line.
    void drawToday(LineStyle gridLine);
    void drawRange(const DateRangeMobile& range, const Fill& fill);
};

} // namespace kestrin::calendarlib
