#include "Measure.h"
#include "OffscreenMap.h"
#include "maplib/tilemap/DefaultInfoWindow.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"
#include "runtime/text/TextField.h"
#include "support/LongTexts.h"

namespace kestrin::bench {
namespace {

using namespace maplib;

constexpr qsizetype LENGTH = 256'000;
/// Far fewer lines than a text of that length takes at the window's width.
constexpr qsizetype FEWEST_LINES = LENGTH / 100;

/// Opens the POI's window and paints the stage, and checks that the whole content was laid out and shown.
void openAndPaint(StageDriver& driver, TileMap& map, Poi& poi)
{
    poi.showInfoWindow();
    const bool painted = driver.repaints();
    const auto& window = dynamic_cast<const DefaultInfoWindow&>(*map.infoWindow());
    const TextField& content = window.contentField();
    if (!painted || window.isHidden() || content.text().size() != LENGTH ||
        content.numLines() < FEWEST_LINES) {
        throw Error("The window did not open with its whole content laid out");
    }
}

Figures longWord()
{
    OffscreenMap view(PHONE_SCREEN);
    const auto& map = view.map;

    const auto timeFor = [&](const QString& content) {
        const auto poi = std::make_shared<Poi>(map->center());
        poi->setInfoWindowTitleText("Postal code");
        poi->setInfoContent(content);
        map->addShape(poi);
        const double time =
            timeOf([&] { map->infoWindow()->hide(); }, [&] { openAndPaint(view.driver, *map, *poi); });
        map->removeShapes();
        return time;
    };
    return {timeFor(QString(LENGTH, '7')), timeFor(ordinaryWords(LENGTH))};
}

const Measure LONG_WORD("long_word", 3, longWord);

} // namespace
} // namespace kestrin::bench
