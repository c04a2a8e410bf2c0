/*
 * Times adding pins, fitting the view to them and removing them again, once for 10,000 pins and
 * once for 1,000. The checks run inside the timed step, and a map that skips part of the work
 * throws instead of giving a figure.
 */
#include "Measure.h"
#include "OffscreenMap.h"
#include "maplib/tilemap/PoiLayer.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"

namespace kestrin::bench {
namespace {

using namespace maplib;

constexpr int START_ZOOM = 3;
constexpr int PINS_IN_A_ROW = 100;

/// Spreads the pins over the same square degree however many they are, so that every fit ends alike.
void addFitAndClear(TileMap& map, int count)
{
    for (int pin = 0; pin < count; ++pin) {
        // Pin 250 of 1,000 lands at latitude 40.25 and longitude -99.5.
        const LatLng position(40 + double(pin) / count, -100 + double(pin % PINS_IN_A_ROW) / PINS_IN_A_ROW);
        map.addShape(std::make_shared<Poi>(position));
    }
    map.bestFit();
    const DisplayContainer& icons = map.poiLayer().iconLayer();
    // Has to be worked out before removeShapes, because icons refers to the live layer, whose
    // count must then fall to 0.
    const bool fitted = icons.numChildren() == count && map.zoom() > START_ZOOM;
    map.removeShapes();
    if (!fitted || icons.numChildren() != 0) {
        throw Error("The pins were not added, fitted and cleared");
    }
}

Figures addPins()
{
    OffscreenMap view(PHONE_SCREEN);
    const auto& map = view.map;

    const auto startAfresh = [&] {
        map->setCenter(LatLng(38, -98), START_ZOOM);
        view.http.clear();
    };
    const auto timeFor = [&](int count) { return timeOf(startAfresh, [&] { addFitAndClear(*map, count); }); };
    return {timeFor(10'000), timeFor(1'000)};
}

const Measure ADD_PINS("add_pins", 15, addPins);

} // namespace
} // namespace kestrin::bench
