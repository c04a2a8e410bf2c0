/*
 * Declares the skin of the day-long items' band, which measures its height from the number of item
 * lines and shares the day width with the view it belongs to.
 */
#pragma once

#include "calendarlib/calendarmobile/views/DayHeadersMobile.h"

namespace kestrin::calendarlib {

/// Styles: freeSpaceHeight, itemHeight, background*, dayBorder*, selectionBackground*.
class DayHeadersMobileSkin : public SkinOf<DayHeadersMobile> {
public:
    explicit DayHeadersMobileSkin(DayHeadersMobile& band) : SkinOf(band) {}

protected:
    QSizeF measure() const override;
    void layoutContents() override;
    void drawBackground() override;

private:
    void drawRange(const DateRangeMobile& range, const Fill& fill);
};

} // namespace kestrin::calendarlib
