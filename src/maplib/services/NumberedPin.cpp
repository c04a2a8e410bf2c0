/*
 * Builds a search pin without its inner circle; a number, zero included, becomes a text given the
 * pin's own width and height.
 */
#include "maplib/services/NumberedPin.h"

#include "maplib/tilemap/pois/MapIconText.h"
#include "maplib/tilemap/pois/SearchPinMapIcon.h"

namespace kestrin::maplib {

std::shared_ptr<MapIcon> makeNumberedPin(std::optional<int> number)
{
    auto pin = std::make_shared<SearchPinMapIcon>();
    pin->setUseInnerCircle(false);
    if (number) {
        pin->addNew<MapIconText>(QString::number(*number), pin->width(), pin->height());
    }
    return pin;
}

} // namespace kestrin::maplib
