#pragma once

#include "calendarlib/calendarmobile/views/DayCellsMobile.h"

namespace kestrin::calendarlib {

/// Places the timed blocks by clock time and draws the grid beneath them. Styles: minimumItemHeight,
/// background*, border*, border*Column, currentHourBar*, selectionBackground*.
class DayCellsMobileSkin : public SkinOf<DayCellsMobile> {
public:
    explicit DayCellsMobileSkin(DayCellsMobile& grid) : SkinOf(grid) {}

protected:
    void commitProperties() override { invalidateDisplayList(); }
    QSizeF measure() const override { return {0, hours().preferredHeight()}; }
    void layoutContents() override;
    void drawBackground() override;

private:
    HourScale hours() const { return hourScaleOf(hostComponent().calendar()); }
    /// The part of a resource column that a piece covers; none when its day or its hours are not shown.
    std::optional<QRectF> rectOf(const DayPiece& piece, int column) const;
    void placeBlock(ICalendarMobileDataRenderer& block, const DayPiece& piece) const;
    void drawGridLines();
    void drawCurrentTimeBar();
    void drawRange(const DateRangeMobile& range, const Fill& fill, int column);
};

} // namespace kestrin::calendarlib
