#pragma once

#include "calendarlib/calendarmobile/views/Arrow.h"
#include "calendarlib/calendarmobile/views/ControllableScollGroup.h"
#include "calendarlib/calendarmobile/views/DayCellsMobile.h"
#include "calendarlib/calendarmobile/views/DayHeadersMobile.h"
#include "calendarlib/calendarmobile/views/HourBarMobile.h"
#include "runtime/components/Scroller.h"

namespace kestrin::calendarlib {

/// Puts the up arrow, the all-day band and the column headers above a scrolling hour bar and hour grid.
/// Styles: background*, columnHeadersHeight, upArrowVisible.
class DayWeekViewMobileSkin : public SkinOf<DayWeekViewMobile> {
public:
    explicit DayWeekViewMobileSkin(DayWeekViewMobile& view);

    const std::shared_ptr<ControllableScollGroup> contentsGroup;
    const std::shared_ptr<Scroller> scroller;
    const std::shared_ptr<HourBarMobile> hourBar;
    const std::shared_ptr<DayCellsMobile> dayCells;
    const std::shared_ptr<DayHeadersMobile> dayHeaders;
    const std::shared_ptr<Arrow> upArrow;

protected:
    void layoutContents() override;
    void drawBackground() override;

private:
    /// Returns the height that the headers take.
    double placeColumnHeaders(double left, double top);
    void placeUpArrow(QSizeF corner);
};

} // namespace kestrin::calendarlib
