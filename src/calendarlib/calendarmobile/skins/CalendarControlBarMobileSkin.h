/*
 * Declares the control bar's skin, which creates its arrows and title as members and offers the
 * arrows to the bar by name, while the title stays the skin's own.
 */
#pragma once

#include "calendarlib/calendarmobile/views/Arrow.h"
#include "calendarlib/calendarmobile/views/CalendarControlBarMobile.h"
#include "runtime/components/Label.h"

namespace kestrin::calendarlib {

/// Styles: controlBarHeight, arrowPaddingTopBottom, arrowPaddingLeftRight, background*, and the title's text
/// styles.
class CalendarControlBarMobileSkin : public SkinOf<CalendarControlBarMobile> {
public:
    explicit CalendarControlBarMobileSkin(CalendarControlBarMobile& bar) : SkinOf(bar) {}

    // These initialisers run after the SkinOf base has been built with the bar, so the parts can
    // be offered to it here.
    const std::shared_ptr<Arrow> previousArrow = offerPart("previousArrow", addNew<Arrow>(Arrow::LEFT));
    const std::shared_ptr<Arrow> nextArrow = offerPart("nextArrow", addNew<Arrow>(Arrow::RIGHT));
    const std::shared_ptr<Label> dateLabel = addNew<Label>();

protected:
    void commitProperties() override;
    // Only the height is asked for; the width is left to whoever sets the bounds.
    QSizeF measure() const override { return {0, style().number("controlBarHeight")}; }
    void layoutContents() override;
    void drawBackground() override;
};

} // namespace kestrin::calendarlib
