/*
 * Checks an overlay that stretches a fetched picture between two corners. A test starts with the
 * request for the first picture pending, so it decides itself when and how the answer arrives;
 * pixels then show what is painted, and the event log what was reported. Later addresses, level
 * pictures and cutouts are tried on the same overlay.
 */
#include "maplib/tilemap/overlays/ImageOverlay.h"

#include "OverlayTest.h"
#include "maplib/tilemap/draw/MapDrawRectangle.h"

#include <QPainter>

namespace kestrin::maplib {
namespace {

class ImageOverlayTest : public OverlayTest {
public:
    static QString address(const QString& name) { return "http://pictures.test/" + name; }

    ImageOverlayTest() { overlay->setImageURL(address("first")); }

    void answer(const QString& name, QRgb color)
    {
        http.last(address(name)).respondWithImage(solidImage({10, 10}, QColor(color)));
    }

    std::shared_ptr<ImageOverlay> overlay = add<ImageOverlay>({.shapePoints = at({{500, 400}, {300, 200}})});
    // Declared after the overlay because members are initialised in this order and the log needs
    // the overlay to listen to.
    EventLog log{*overlay, MapDrawEvent::IMAGE_LOADED, MapDrawEvent::IMAGE_IO_ERROR};
};

TEST_F(ImageOverlayTest, StretchesItsPictureBetweenItsCorners)
{
    EXPECT_EQ(shown(400, 300), TILE_COLOR);
    answer("first", RED);
    EXPECT_EQ(overlay->localBounds(), QRectF(300, 200, 200, 200));
    EXPECT_EQ(shown(400, 300), RED);

    // The opacity is set for the normal state, yet the picture keeps it in the alternate one.
    overlay->setFillColorAlpha(0.5);
    overlay->setAltStateFlag(true);
    EXPECT_TRUE(showsHalf(RED, 400, 300));

    overlay->setShapePoints(at({{300, 200}}));
    EXPECT_EQ(shown(400, 300), TILE_COLOR);
}

TEST_F(ImageOverlayTest, ReportsFailuresUntilTheLatestPictureArrives)
{
    QString message;
    overlay->addEventListener(MapDrawEvent::IMAGE_IO_ERROR, this,
                              [&](const MapDrawEvent& event) { message = event.message(); });
    http.last("first").respond("junk");
    EXPECT_EQ(log.take(), "imageIoError");
    EXPECT_NE(message, "");

    overlay->setImageURL(address("second"));
    overlay->setImageURL(address("third"));
    // The second address was replaced before its answer came, so this picture neither shows nor
    // reports: the log holds one event, for the third.
    answer("second", RED);
    answer("third", BLUE);
    EXPECT_EQ(log.take(), "imageLoaded");
    EXPECT_EQ(shown(400, 300), BLUE);

    overlay->setImageOverlayLevels({{10, address("level")}});
    answer("level", RED);
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(shown(400, 300), RED);
}

TEST_F(ImageOverlayTest, TurnsToTheNearestLevelEvenAfterOneFailed)
{
    overlay->setImageOverlayLevels({{10, address("a")}, {12, address("b")}, {14, address("c")}});
    EXPECT_EQ(overlay->getImageURL(), address("first"));
    answer("first", RED);

    // Zoom 13 is equally far from 12 and 14 and takes the lower; 2 and 18 take the nearest end.
    for (const auto& [zoom, name] : {std::pair{2, "a"}, {13, "b"}, {14, "c"}, {18, "c"}}) {
        map->setZoomLevel(zoom);
        EXPECT_EQ(overlay->getImageURL(), address(name));
        http.last(address(name)).fail();
    }
    // Zooms 14 and 18 share one address, so the failure at 14 is not followed by a second request.
    EXPECT_EQ(http.sent(address("c")).size(), 1);

    map->setZoomLevel(10);
    answer("a", BLUE);
    EXPECT_EQ(shown(400, 300), BLUE);
}

TEST_F(ImageOverlayTest, ShowsOnlyThePartOfAHugePictureAroundTheView)
{
    QImage picture = solidImage({1000, 1000}, QColor(RED));
    // The blue begins at column 510. Stretched from -20'000 to 20'000 a column is 40 pixels wide,
    // so it starts at -20'000 + 510 * 40 = 400 on the screen.
    QPainter(&picture).fillRect(510, 0, 490, 1000, QColor(BLUE));
    http.last("first").respondWithImage(picture);

    overlay->setShapePoints(at({{0, 0}, {9999, 50}}));
    EXPECT_EQ(overlay->localBounds().width(), 9999);

    overlay->setSmoothing(false);
    overlay->setShapePoints(at({{-20'000, -20'000}, {20'000, 20'000}}));
    // Cut to the view and one more view on each side: 800 across and 600 down.
    EXPECT_EQ(overlay->localBounds(), QRectF(-800, -600, 2400, 1800));
    EXPECT_EQ(shown(398, 300), RED);
    EXPECT_EQ(shown(402, 300), BLUE);

    overlay->setShapePoints(at({{400, 0}, {40'400, 40'000}}));
    EXPECT_EQ(shown(398, 300), TILE_COLOR);
    EXPECT_EQ(shown(402, 300), RED);
}

TEST_F(ImageOverlayTest, ACutoutErasesAPictureThatArrivesLater)
{
    const auto cutout = std::make_shared<MapDrawRectangle>();
    cutout->setShapePoints(at({{350, 250}, {450, 350}}));
    overlay->addCutout(cutout);
    answer("first", RED);
    EXPECT_EQ(shown(320, 300), RED);
    EXPECT_EQ(shown(400, 300), TILE_COLOR);
}

TEST_F(ImageOverlayTest, CopyingLeavesTheSourceItsPicture)
{
    // Copied while the first request is still open, so this copy needs an answer of its own; hence
    // the loop over all pending requests.
    const auto early = std::make_shared<ImageOverlay>(overlay.get());
    for (const auto& request : http.pending("first")) {
        request->respondWithImage(solidImage({10, 10}, QColor(RED)));
    }
    const auto late = std::make_shared<ImageOverlay>(overlay.get());
    early->setShapePoints(at({{0, 0}, {100, 100}}));
    late->setShapePoints(at({{600, 300}, {700, 400}}));
    map->addShapes({early, late});

    EXPECT_EQ(shown(400, 300), RED);
    EXPECT_EQ(shown(50, 50), RED);
    EXPECT_EQ(shown(650, 350), RED);

    // With the source's drawing gone the tiles show here, so the red above was the source's own
    // picture.
    overlay->removeDrawingAt(0);
    EXPECT_EQ(shown(400, 300), TILE_COLOR);
}

} // namespace
} // namespace kestrin::maplib
