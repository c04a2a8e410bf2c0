/*
 * Declares the skin of the month's week bar, whose rows divide its height by the month view's row
 * count, just as the day cells do.
 */
#pragma once

#include "calendarlib/calendarmobile/views/MonthWeekBarMobile.h"

namespace kestrin::calendarlib {

/// Styles: weekBarWidth, background*, weekLines*.
class MonthWeekBarMobileSkin : public SkinOf<MonthWeekBarMobile> {
public:
    explicit MonthWeekBarMobileSkin(MonthWeekBarMobile& bar) : SkinOf(bar) {}

protected:
    // The height of 0 asks for nothing, as the month view stretches the bar to its own height.
    QSizeF measure() const override { return {style().number("weekBarWidth"), 0}; }
    void layoutContents() override;
    void drawBackground() override;

private:
    int rowCount() const { return hostComponent().monthView().rowCount(); }
    // Needs a month view with at least one row.
    double rowHeight() const { return height() / rowCount(); }
};

} // namespace kestrin::calendarlib
