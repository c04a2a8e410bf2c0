#include "Measure.h"
#include "Memory.h"
#include "OffscreenMap.h"
#include "maplib/tilemap/PoiLayer.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"
#include "runtime/platform/Platform.h"

#include <QPainter>

#include <cmath>

namespace kestrin::bench {
namespace {

using namespace maplib;

constexpr int MANY = 100'000;
constexpr int FEW = 10'000;
/// A view of a region, in which about one pin in forty of the country's lies.
constexpr int ZOOM = 7;
const LatLng CENTER(38, -98);
/// The darker end of the default pin's head, which it paints opaquely.
constexpr QRgb PIN_COLOR = 0x72396D;
/// Beyond the view by the size of a pin, so that every pin that shows in part is counted.
constexpr double PIN_REACH = 64;

/// Default pins on a grid over the country and its seas, however many they are.
ShapeCollection::Shapes plainPins(int count)
{
    const int columns = int(std::sqrt(count * 2.0));
    const int rows = count / columns + 1;
    ShapeCollection::Shapes pins;
    pins.reserve(size_t(count));
    for (int pin = 0; pin < count; ++pin) {
        const int row = pin / columns;
        const double lat = 22 + 30.0 * row / rows;
        const double lng = -130 + 70.0 * (pin % columns) / columns;
        pins.push_back(std::make_shared<Poi>(LatLng(lat, lng)));
    }
    return pins;
}

bool showsAPin(const QImage& frame)
{
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if ((frame.pixel(x, y) & 0xFFFFFF) == PIN_COLOR) {
                return true;
            }
        }
    }
    return false;
}

/// Throws unless every pin that can show in the view has its icon in the map's icon layer, and a pin was
/// painted.
void checkShown(const TileMap& map, const ShapeCollection& pins, const QImage& frame)
{
    const QRectF near =
        QRectF(0, 0, map.width(), map.height()).adjusted(-PIN_REACH, -PIN_REACH, PIN_REACH, PIN_REACH);
    int inView = 0;
    for (const auto& poi : pins.getAll<Poi>()) {
        if (near.contains(map.llToPix(poi->latLng()))) {
            ++inView;
            if (!poi->hasIcon() || poi->icon()->parent() != &map.poiLayer().iconLayer()) {
                throw Error("A pin in the view has no icon on the map");
            }
        }
    }
    if (inView == 0 || !showsAPin(frame)) {
        throw Error("No pin was painted");
    }
}

/// Makes the pins, puts them on the map in one collection and paints a frame.
std::shared_ptr<ShapeCollection> showPins(OffscreenMap& view, int count, QImage& frame)
{
    auto pins = std::make_shared<ShapeCollection>("pins");
    pins->add(plainPins(count));
    pins->setMap(view.map.get());
    QPainter painter(&frame);
    view.driver.stage().paintFrame(painter);
    return pins;
}

OffscreenMap regionView()
{
    return OffscreenMap(PHONE_SCREEN, {.platformHost = "maps.test", .key = "key", .mobile = true}, ZOOM,
                        CENTER);
}

Figures manyPins()
{
    OffscreenMap view = regionView();
    std::shared_ptr<ShapeCollection> pins;
    QImage frame(PHONE_SCREEN, QImage::Format_RGB32);
    const auto timeFor = [&](int count) {
        const double time = timeOf(
            [&] {
                if (pins) {
                    pins->setMap(nullptr);
                }
                pins.reset();
                view.http.clear();
            },
            [&] { pins = showPins(view, count, frame); });
        checkShown(*view.map, *pins, frame);
        return time;
    };
    return {timeFor(MANY), timeFor(FEW)};
}

const Measure MANY_PINS("many_pins", 15, manyPins);

const MemoryProbe MANY_PINS_PROBE("many-pins", [](const QStringList& arguments) {
    returnLargeBlocksAtOnce();
    OffscreenMap view = regionView();
    QImage frame(PHONE_SCREEN, QImage::Format_RGB32);
    const auto pins = showPins(view, arguments.at(0).toInt(), frame);
    checkShown(*view.map, *pins, frame);
    printMemory("VmHWM");
});

const Measure MANY_PINS_PEAK("many_pins_peak", 6, [] {
    const double peak = MANY_PINS_PROBE.figures({QString::number(MANY)}).at(0);
    return Figures{peak, emptyWindowPeak(PHONE_SCREEN.width(), PHONE_SCREEN.height()), "MB"};
});

} // namespace
} // namespace kestrin::bench
