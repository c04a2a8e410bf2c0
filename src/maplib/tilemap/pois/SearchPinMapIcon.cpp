#include "maplib/tilemap/pois/SearchPinMapIcon.h"

#include "runtime/Numbers.h"

namespace kestrin::maplib {

SearchPinMapIcon::SearchPinMapIcon(int width)
    : BasePinIcon(width, {.tail = {{0.35, 1.05}, {0.45, 1.5}, {0.55, 1.5}, {0.65, 1.05}},
                          .colors = {0xC496C0, 0x94548F},
                          .alphas = {0.6, 1},
                          .borderAlpha = 0.3,
                          .pointsWithTip = false})
{
}

std::shared_ptr<MapIcon> SearchPinMapIcon::clone() const
{
    return withSameLabel(std::make_shared<SearchPinMapIcon>(toInt(iconWidth())));
}

} // namespace kestrin::maplib
