/*
 * Scrolls by moving the whole group up and its clip down by the same amount, so the window stays
 * in place.
 */
#include "runtime/components/ScrollGroup.h"

#include <algorithm>
#include <cmath>

namespace kestrin {

void ScrollGroup::setVerticalScrollPosition(double position)
{
    // NaN would pass through the clamp unchanged and stick as the position.
    if (!std::isnan(position)) {
        scrollTo(position);
    }
}

double ScrollGroup::maxVerticalScrollPosition() const
{
    return std::max(0.0, _contentHeight - height());
}

void ScrollGroup::setContentHeight(double contentHeight)
{
    _contentHeight = contentHeight;
    scrollTo(_scrollPosition);
}

void ScrollGroup::scrollTo(double position)
{
    // The fraction is kept: 40.6 shows as 41, yet small steps still add up.
    _scrollPosition = std::clamp(position, 0.0, maxVerticalScrollPosition());

    // Whole pixels keep lines and text crisp.
    const double offset = std::round(_scrollPosition);
    setY(-offset);
    setClipRect(QRectF({0, offset}, size()));
}

} // namespace kestrin
