#pragma once

#include "calendarlib/calendarmobile/renderers/CalendarItemRendererMobile.h"

namespace kestrin::app {

/// A calendar block as a rounded, see-through card with its full colour down the left edge. One dark text
/// colour is then readable on every entry, and the current-time bar shows through the lesson under way.
class TimetableBlockRenderer : public calendarlib::CalendarItemRendererMobile {
protected:
    void drawBlock(const Fill& fill, const LineStyle& border) override;
};

} // namespace kestrin::app
