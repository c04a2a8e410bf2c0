/*
 * Checks that pictures from the network are accepted up to a size limit that depends on their use,
 * and refused one pixel beyond it. Each kind supplies a function that sets up its request and
 * returns the address with a test for arrival. The main loop answers that request with a plain
 * picture of a chosen size and asks the test. The last case follows a tile through its retries.
 */
#include "maplib/services/traffic/TrafficService.h"
#include "maplib/tilemap/CursorManager.h"
#include "maplib/tilemap/ImageTile.h"
#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/overlays/ImageOverlay.h"
#include "maplib/tilemap/pois/ImageMapIcon.h"
#include "maplib/tilemap/util/ConvertUtil.h"
#include "support/MapTest.h"

#include <cmath>

namespace kestrin::maplib {
namespace {

constexpr QRgb RED = 0xFF0000;

// The members are public because the tests reach them through a reference to this base class,
// which protected access would not allow from a derived test.
class PictureLimits : public MapTest {
public:
    /// Asks for a picture of one kind on a new map, and gives the address that the request goes to and a test
    /// of whether the picture arrived.
    using Ask = std::function<std::pair<QString, std::function<bool()>>(PictureLimits&)>;

    // Looks the tile up on the current map each time, since makeMap replaces it. The cast throws
    // if the tile is of another type.
    ImageTile& tile() const { return dynamic_cast<ImageTile&>(*map->mapLayer()->getTile(2, 2)); }

    /// Whether the overlay has told of its picture's arrival.
    static std::function<bool()> arrivalOf(const std::shared_ptr<ImageOverlay>& overlay)
    {
        // The flag is shared because both the listener and the returned test outlive this call.
        // The listener holds only the flag: if it held the overlay as well, the overlay would own
        // itself and never be freed.
        auto arrived = std::make_shared<bool>(false);
        overlay->addEventListener(MapDrawEvent::IMAGE_LOADED, overlay.get(),
                                  [arrived](const MapDrawEvent&) { *arrived = true; });
        return [overlay, arrived] { return *arrived; };
    }
};

/// The corners of an overlay near the middle of the map.
const LatLng OVERLAY_CORNERS[] = {{40.001, -100.002}, {39.9995, -99.9985}};

/// An overlay's picture can be shown at most as large as its rectangle at zoom 18.
QSize overlayAtTheHighestZoom()
{
    const QPointF corner = ConvertUtil::pixelCoordsFromLatLng(OVERLAY_CORNERS[0], 18);
    const QPointF other = ConvertUtil::pixelCoordsFromLatLng(OVERLAY_CORNERS[1], 18);
    // Rounded up, so that a partly covered pixel counts. Taking absolute values makes the order of
    // the corners irrelevant. Here the corners are 0.0035 degrees of longitude apart, about 652
    // pixels with tiles of 256.
    return {int(std::ceil(std::abs(other.x() - corner.x()))),
            int(std::ceil(std::abs(other.y() - corner.y())))};
}

TEST_F(PictureLimits, EachKindTakesAPictureAtItsLimitAndRefusesOneAPixelOverOnEitherSide)
{
    const std::tuple<const char*, QSize, Ask> kinds[] = {
        {"tile, four times its side", QSize(1024, 1024),
         [](PictureLimits& test) {
             test.makeMap({});
             return std::pair(test.tile().getImageURL(), [&test] { return test.tile().tileId()->loaded(); });
         }},
        {"logo, four times its nominal size", QSize(260, 44),
         [](PictureLimits& test) {
             test.makeMap({});
             return std::pair(QString("/logo_mobile.png"), [&test] {
                 // The logo gives no sign of its own, so its colour is looked for near the lower
                 // left corner of the 300 pixel high view.
                 return test.driver.colorAt({4, 283}) == RED;
             });
         }},
        {"cursor, four times the size of a pointer", QSize(128, 128),
         [](PictureLimits& test) {
             // The grab cursor is tested on a desktop map.
             test.makeMap({.mobile = false});
             return std::pair(QString("/grab.png"),
                              [&test] { return test.map->cursorManager().grabCursor() != nullptr; });
         }},
        {"image icon, four times the size that it is stretched to", QSize(116, 80),
         [](PictureLimits&) {
             auto icon = std::make_shared<ImageMapIcon>();
             // The limit follows the size given here: four times 29 by 20 is 116 by 80.
             icon->setImageURL("http://pictures.test/cone", 29, 20);
             return std::pair(QString("/cone"), [icon] { return !icon->image()->localBounds().isEmpty(); });
         }},
        {"flow, the size asked for", QSize(400 + 1024, 300 + 1024),
         [](PictureLimits& test) {
             test.makeMap({});
             const auto overlay = TrafficService(test.map.get()).flowOverlay();
             return std::pair(QString("/flow?"), arrivalOf(overlay));
         }},
        {"image overlay, what it can show", overlayAtTheHighestZoom(),
         [](PictureLimits& test) {
             // The map is at 16 while the limit is worked out for 18, so the limit does not depend
             // on the current level.
             test.makeMap({.zoom = 16});
             auto overlay = std::make_shared<ImageOverlay>();
             overlay->setShapePoints(LatLngCollection({OVERLAY_CORNERS[0], OVERLAY_CORNERS[1]}));
             test.map->addShape(overlay);
             overlay->setImageURL("http://pictures.test/plan");
             return std::pair(QString("/plan"), arrivalOf(overlay));
         }},
    };
    for (const auto& [name, largest, ask] : kinds) {
        // Exactly at the limit, then one pixel too wide, then one too high; only the first is to
        // arrive.
        for (const QSize over : {QSize(0, 0), QSize(1, 0), QSize(0, 1)}) {
            // Asks anew for each size, so that an earlier answer cannot count for a later one.
            const auto [address, arrived] = ask(*this);
            const QSize size = largest + over;
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width()) + " x " +
                         std::to_string(size.height()));
            // The address repeats from round to round, so the answer has to go to the latest
            // request.
            http.last(address).respondWithImage(solidImage(size, QColor(RED)));
            EXPECT_EQ(arrived(), over.isNull());
        }
    }
}

TEST_F(PictureLimits, ATileRetriesAPictureOverItsLimitAndThenCountsAsLoaded)
{
    const QString address = tile().getImageURL();
    // The first request and three retries each get a picture that is refused. Until the fourth
    // answer the tile must not count as loaded.
    for (int answer = 0; answer < 4; ++answer) {
        EXPECT_FALSE(tile().tileId()->loaded());
        http.last(address).respond(pictureBomb());
    }
    EXPECT_EQ(http.sent(address).size(), 4U);
    EXPECT_TRUE(tile().tileId()->loaded());
    // Loaded here means finished: the error flag is what tells this tile from one that has its
    // picture.
    EXPECT_TRUE(tile().tileId()->loadError());
}

} // namespace
} // namespace kestrin::maplib
