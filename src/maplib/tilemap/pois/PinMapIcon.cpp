/*
 * Keeps the one style from which the default pins are built, and clones such a pin from its width
 * and label alone.
 */
#include "maplib/tilemap/pois/PinMapIcon.h"

#include "maplib/Config.h"
#include "runtime/Numbers.h"

namespace kestrin::maplib {

namespace {

/// The tip marks the point.
constexpr bool POINTS_WITH_TIP = true;

const PinStyle& pinStyle()
{
    // Built on the first call and then shared. Its width is the default for the kind of build; the
    // width asked of a single pin goes to the base class separately.
    static const PinStyle style = [] {
        PinStyle purple{
            .width = double(Config::IS_MOBILE ? PinMapIcon::MOBILE_WIDTH : PinMapIcon::DEFAULT_WIDTH),
            .tail = {{0.4, 1}, {0.4, 1.3}, {0.35, 1.3}, {0.5, 1.4}, {0.65, 1.3}, {0.6, 1.3}, {0.6, 1}},
            .colors = {0xAB54A4, 0x72396D},
            .alphas = {0.8, 1}};
        purple.border.alpha = 0.7;
        return purple;
    }();
    return style;
}

} // namespace

PinMapIcon::PinMapIcon(int width)
    : BasePinIcon(Config::IS_MOBILE ? MOBILE_WIDTH : width, pinStyle(), POINTS_WITH_TIP)
{
}

std::shared_ptr<MapIcon> PinMapIcon::clone() const
{
    return withSameLabel(std::make_shared<PinMapIcon>(toInt(iconWidth())));
}

} // namespace kestrin::maplib
