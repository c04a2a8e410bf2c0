#pragma once

#include "calendarlib/calendarmobile/views/MonthDayCellMobile.h"
#include "runtime/components/Label.h"
#include "runtime/components/PressTracker.h"

namespace kestrin::calendarlib {

/// Styles: dayCellHeaderHeight, background*, dayCellHeaderBackground*, the same with Down, dayCellLabel*,
/// todayDayCellLabel*, inactiveDayCellLabel*, and the day number's text styles. The count takes those of the
/// declaration named by notDisplayedItemIndicatorLabelStyleName or its inactive twin.
class MonthDayCellMobileSkin : public SkinOf<MonthDayCellMobile> {
public:
    explicit MonthDayCellMobileSkin(MonthDayCellMobile& cell);

    bool isDayLabelDown() const { return _headerPress.isDown(); }

    const std::shared_ptr<Label> dayLabel = addNew<Label>();
    const std::shared_ptr<Label> notDisplayedItemLabel = addNew<Label>();

protected:
    void commitProperties() override;
    void layoutContents() override;
    void drawBackground() override;

private:
    void updateDayLabel();
    void updateCount();

    PressTracker _headerPress;
};

} // namespace kestrin::calendarlib
