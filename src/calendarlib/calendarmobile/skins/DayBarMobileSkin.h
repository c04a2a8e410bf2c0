/*
 * Declares the skin that gives a day bar one label for each day of the week, a height read from
 * the dayBarHeight style and a press tracker of its own. The measured width of 0 leaves the width
 * to whoever places the bar.
 */
#pragma once

#include "calendarlib/calendarmobile/views/DayBarMobile.h"
#include "runtime/components/Label.h"
#include "runtime/components/PressTracker.h"

#include <array>

namespace kestrin::calendarlib {

/// Styles: dayBarHeight, background*, background*Down, dayBorder*, and the headings' text styles.
class DayBarMobileSkin : public SkinOf<DayBarMobile> {
public:
    explicit DayBarMobileSkin(DayBarMobile& bar);

    std::array<std::shared_ptr<Label>, DateArithmetic::DAYS_BY_WEEK> dayLabels;

protected:
    void commitProperties() override;
    QSizeF measure() const override { return {0, style().number("dayBarHeight")}; }
    void layoutContents() override;
    void drawBackground() override;

private:
    PressTracker _press;
};

} // namespace kestrin::calendarlib
