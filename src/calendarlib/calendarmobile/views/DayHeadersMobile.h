#pragma once

#include "calendarlib/calendarmobile/views/DayColumnsGrid.h"

namespace kestrin::calendarlib {

/// The all-day band above the hour grid. It selects whole days, from the moment of the press and without
/// holding up swipes.
class DayHeadersMobile : public DayColumnsGrid {
public:
    static constexpr std::string_view STYLE_CLASS = "DayHeadersMobile";

    explicit DayHeadersMobile(DayWeekViewMobile& view) : DayColumnsGrid(STYLE_CLASS, view) {}

    int linesCount() const { return _linesCount; }
    void setLinesCount(int count);

    std::optional<DateRangeMobile> computeSelectionRange() const override;

private:
    SelectionStart selectionStart() const override;
    bool keepsClickedSlot() const override { return true; }

    int _linesCount = 0;
};

} // namespace kestrin::calendarlib
