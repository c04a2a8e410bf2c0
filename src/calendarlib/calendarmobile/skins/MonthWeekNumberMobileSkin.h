/*
 * Declares the skin of a single week number: a label centred in the whole area above a background
 * that changes while pressed.
 */
#pragma once

#include "calendarlib/calendarmobile/views/MonthWeekNumberMobile.h"
#include "runtime/components/Label.h"
#include "runtime/components/PressTracker.h"

namespace kestrin::calendarlib {

/// Styles: background*, background*Down, and the number's text styles.
class MonthWeekNumberMobileSkin : public SkinOf<MonthWeekNumberMobile> {
public:
    explicit MonthWeekNumberMobileSkin(MonthWeekNumberMobile& number) : SkinOf(number) {}

    bool isDown() const { return _press.isDown(); }

    const std::shared_ptr<Label> weekNumberLabel = addNew<Label>();

protected:
    void commitProperties() override;
    void layoutContents() override { weekNumberLabel->centerIn(area()); }
    void drawBackground() override;

private:
    // The fill is chosen from isDown() only while drawing, so the tracker's callback has to ask
    // for a redraw or the old fill would stay.
    PressTracker _press{*this, [this] { invalidateDisplayList(); }};
};

} // namespace kestrin::calendarlib
