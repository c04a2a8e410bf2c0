/*
 * Operates the map by touch, mouse, position sensor and toolbar, and checks both the state of the
 * map and the requests that reach the service. Most checks of loading follow one order: forget the
 * earlier requests, make the gesture, settle, then look for the address of a tile that the new
 * view needs. Other tests cover what clearing removes and how sizes follow the screen's density.
 */
#include "app/widgets/IconButton.h"
#include "e2e/support/Journey.h"
#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/controls/SMZoomControl.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"

#include <QTest>

namespace kestrin::app {
namespace {

using maplib::LatLng;

class MapJourney : public Journey {
protected:
    maplib::Control& zoomControl() const { return *map().getControls().at(0); }

    // Judges by the request that the service received, so call forgetRequests() before the gesture
    // to be tested.
    bool tileArrived(const QString& address) const { return !requests(address).empty(); }
};

TEST_F(MapJourney, AThrownMapCoastsOnAndLoadsTheTilesThatComeIntoView)
{
    start();
    openMap();
    map().setZoomLevel(10);
    settle();
    forgetRequests();
    const LatLng startCenter = map().center();

    InputDriver finger = stageInput();
    // The finger passes 300, 230, 160, 90 and 20, which is four moves of 70 pixels and a drag of
    // 280. The 33 milliseconds between them give the throw its speed.
    for (int x = 300; x >= 20; x -= 70) {
        finger.touch({{x, 200}});
        clock.advance(33);
    }
    // An empty list of touches lifts the finger. The offset is still exactly the dragged distance
    // here, as coasting needs the clock to move on.
    finger.touch({});
    EXPECT_EQ(map().dragOffset(), QPointF(-280, 0));
    settle();

    EXPECT_FALSE(map().isDragging());
    EXPECT_LT(map().dragOffX(), -400);
    // At zoom 10 the world is 256 << 10, or 262,144, pixels wide for 360 degrees. An offset of
    // -400 pixels thus moves the centre about 0.55 degrees to the east.
    EXPECT_NEAR(map().center().lng(), startCenter.lng() - map().dragOffX() * 360 / (256 << 10), 1e-5);
    // The start centre lies in column 232 and row 394 of this zoom.
    EXPECT_TRUE(tileArrived("/10/234/394."));
}

TEST_F(MapJourney, ZoomsByEveryMeansAndReportsItsTiles)
{
    start();
    openMap();
    InputDriver input = stageInput();
    const QPoint center(160, 240);
    // Each step starts from the zoom that the one before it left, so the order can't be changed.
    // Tile numbers double with each level and halve, rounded down, on the way back: 7 and 12 at
    // zoom 5 belong to 3 and 6 at zoom 4.
    const struct {
        std::function<void()> gesture;
        int zoom;
        QString centerTile;
    } steps[] = {
        {[&] {
             input.touchTap({26, 25});
         },
         4, "/4/3/6."},
        {[&] { input.doubleClick(center); }, 5, "/5/7/12."},
        {[&] { input.pinch(center, 60, 200); }, 6, "/6/14/24."},
        {[&] { input.pinch(center, 200, 60); }, 5, "/5/7/12."},
        {[&] { input.twoFingerTap(center); }, 4, "/4/3/6."},
        {[&] {
             input.click({26, 65});
         },
         3, "/3/1/3."},
    };
    for (const auto& [gesture, zoom, centerTile] : steps) {
        forgetRequests();
        gesture();
        settle();
        EXPECT_EQ(map().zoomLevel(), zoom);
        EXPECT_TRUE(tileArrived(centerTile)) << qPrintable(centerTile);
        const auto reports = requests("transaction");
        // Asserted, because back() on an empty list is undefined.
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().parameter("key"), demo::LocalMapService::KEY);
    }
}

TEST_F(MapJourney, MarksThePositionOpensItsWindowAndClearsTheMap)
{
    start(240);
    tap("btnMap");
    // An accuracy of 100 is too coarse to be taken as a position, so the tap on imgLoc adds
    // nothing. The 99.9 reported below is just good enough, and the sensor then stops.
    sensor.report(38, -98, 100);
    tap("imgLoc");
    EXPECT_TRUE(map().shapes().empty());

    sensor.report(38.1345574, -98.4375, 99.9);
    EXPECT_FALSE(sensor.running);
    tap("imgTraffic");
    tap("imgLoc");
    tap("imgLoc");
    EXPECT_EQ(find<IconButton>("imgTraffic").source(), "assets/60/stoplight_gray.png");
    // Repeated taps on imgLoc must move to the same pin and not add another.
    ASSERT_EQ(map().displayedPois().size(), 1U);
    EXPECT_EQ(map().zoomLevel(), 14);
    EXPECT_EQ(app().gpsPoi()->icon()->width(), 48);
    EXPECT_EQ(app().gpsPoi()->infoWindowTitleText(), "Current Location");
    // The latitude is rounded to six decimals, and -98.4375 gets no zeros to fill it up.
    EXPECT_EQ(app().gpsPoi()->infoContent().text(), "LatLng: 38.134557,-98.4375");

    // The pin stands on its position, so its head is found 45 pixels above that point.
    const QPointF pinHead = map().llToPix(*app().gpsLatLng()) - QPointF(0, 45);
    tapOnStage(pinHead);
    EXPECT_TRUE(map().infoWindow()->isVisible());
    EXPECT_FALSE(zoomControl().isVisible());

    // Leaving the map with the window open must not carry it over to the next visit, and the zoom
    // control it had hidden must return.
    back();
    tap("btnMap");
    EXPECT_FALSE(map().infoWindow()->isVisible());
    EXPECT_TRUE(zoomControl().isVisible());
    EXPECT_TRUE(sensor.running);

    tap("imgBroom");
    EXPECT_TRUE(map().displayedPois().empty());
}

TEST_F(MapJourney, ClearingTheMapEmptiesTheSearchAndTheRouteAndLeavesOtherCollections)
{
    start();
    openMap();
    // The pins lie 0.01 degrees apart. The caller keeps its own pointer to the collection, so a
    // test can still look inside after the map has dropped it.
    const auto collectionOf = [this](const QString& name, int pins) {
        auto collection = std::make_shared<maplib::ShapeCollection>(name);
        for (int pin = 0; pin < pins; ++pin) {
            collection->add(std::make_shared<maplib::Poi>(LatLng(38 + pin * 0.01, -98)));
        }
        map().addShapeCollection(collection);
        return collection;
    };
    const auto search = collectionOf("searchShapeCollection", 5);
    const auto route = collectionOf("routeRibbon", 2);
    const auto other = collectionOf("other", 1);
    // Without a named collection the shape goes to the default one, which the clearing empties but
    // keeps.
    map().addShape(std::make_shared<maplib::Poi>(LatLng(37, -97)));
    tap("imgTraffic");
    ASSERT_TRUE(app().trafficEnabled());

    tap("imgBroom");
    EXPECT_EQ(search->length(), 0);
    EXPECT_EQ(route->length(), 0);
    EXPECT_FALSE(map().getShapeCollection("searchShapeCollection"));
    EXPECT_FALSE(map().getShapeCollection("routeRibbon"));
    EXPECT_EQ(map().getShapeCollection("other"), other);
    EXPECT_EQ(map().getShapeCollection()->length(), 0);
    EXPECT_FALSE(app().trafficEnabled());
    // The one pin left is that of the collection named other, pin 0 at latitude 38.
    ASSERT_EQ(map().displayedPois().size(), 1U);
    EXPECT_EQ(map().displayedPois().at(0)->latLng(), LatLng(38, -98));
}

TEST_F(MapJourney, TheZoomButtonsAndTheIconsSuitTheDensity)
{
    const struct {
        int density;
        int zoomWidth;
        int iconSide;
    } cases[] = {{160, 40, 45}, {240, 64, 60}, {320, 64, 90}};
    for (const auto& [density, zoomWidth, iconSide] : cases) {
        start(density);
        tap("btnMap");
        const auto& zoom = dynamic_cast<const maplib::SMZoomControl&>(zoomControl());
        EXPECT_EQ(zoom.controlWidth(), zoomWidth);
        EXPECT_EQ(QPointF(zoom.x(), zoom.y()), QPointF(6, 5));
        EXPECT_EQ(app().assetPath(), QString("assets/%1/").arg(iconSide));

        auto& broom = find<IconButton>("imgBroom");
        EXPECT_EQ(broom.size(), QSize(iconSide, iconSide));
        QTest::mousePress(&broom, Qt::LeftButton);
        // A pressed icon is drawn 2 pixels smaller while the button keeps its size.
        EXPECT_EQ(broom.shownSide(), iconSide - 2);
        QTest::mouseRelease(&broom, Qt::LeftButton);
        EXPECT_EQ(broom.shownSide(), iconSide);
    }
}

TEST_F(MapJourney, TheToolbarKeepsItsPlacesWithoutASensorAndTheMapFollowsTheWindow)
{
    sensor.supported = false;
    start(320);
    tap("btnMap");
    EXPECT_FALSE(find("imgLoc").isVisible());
    // The place is what remains of a width of 640 after an offset of 425 and the icon's own 90,
    // which is 125. The hidden imgLoc must not let its neighbours move up.
    EXPECT_EQ(find("imgSearch").x(), 640 - 425 - 90);

    back();
    // The window changes while the menu is showing, so the map has to take on the new size
    // although it isn't on the screen.
    app().resize(960, 640);
    settle();
    EXPECT_EQ(QSizeF(map().width(), map().height()), QSizeF(960, 640));
}

} // namespace
} // namespace kestrin::app
