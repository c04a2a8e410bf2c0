#pragma once

#include "calendarlib/calendarmobile/renderers/CalendarItemRendererMobile.h"

namespace kestrin::app {

/// A calendar block as a rounded card in a pale shade of its colour, with the full colour down its left edge.
/// One dark text colour is then readable on every entry. The fill's alpha style is the strength of the shade.
class TimetableBlockRenderer : public calendarlib::CalendarItemRendererMobile {
protected:
    void drawBlock(const Fill& fill, const LineStyle& border) override;
};

} // namespace kestrin::app
