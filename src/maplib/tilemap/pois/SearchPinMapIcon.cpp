/*
 * Gives BasePinIcon one lilac style, built at the first use and shared by these pins, together
 * with each pin's own width.
 */
#include "maplib/tilemap/pois/SearchPinMapIcon.h"

#include "runtime/Numbers.h"

namespace kestrin::maplib {

namespace {

/// The head, not the tip, lies on the point.
constexpr bool POINTS_WITH_TIP = false;

const PinStyle& searchPinStyle()
{
    static const PinStyle style = [] {
        PinStyle lilac{.width = SearchPinMapIcon::DEFAULT_WIDTH,
                       .tail = {{0.35, 1.05}, {0.45, 1.5}, {0.55, 1.5}, {0.65, 1.05}},
                       .colors = {0xC496C0, 0x94548F},
                       .alphas = {0.6, 1}};
        // Only the border's alpha is changed here, so its other fields keep the defaults that an
        // initializer for the whole border would have to repeat.
        lilac.border.alpha = 0.3;
        return lilac;
    }();
    return style;
}

} // namespace

SearchPinMapIcon::SearchPinMapIcon(int width) : BasePinIcon(width, searchPinStyle(), POINTS_WITH_TIP) {}

std::shared_ptr<MapIcon> SearchPinMapIcon::clone() const
{
    return withSameLabel(std::make_shared<SearchPinMapIcon>(toInt(iconWidth())));
}

} // namespace kestrin::maplib
