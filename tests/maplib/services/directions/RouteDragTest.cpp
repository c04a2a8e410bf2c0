/*
 * Checks dragging a route by a leg or a stop, with simulated pointer moves and a simulated clock.
 * A move leads to a /dragRoute? request at most once per interval, and a usable answer is drawn as
 * a preview. Releasing then sends a /route? request with the locations of that answer. The
 * positions are fixed pixels, so the view must stay as the constructor leaves it.
 */
#include "DirectionsFixture.h"
#include "maplib/services/directions/DragIndicator.h"
#include "maplib/services/directions/DragRibbon.h"
#include "maplib/util/Tooltip.h"

namespace kestrin::maplib {
namespace {

constexpr double DRAG_INTERVAL = 275;

/// A draggable route of three stops along the middle of the view, with its two legs.
class RouteDrag : public DirectionsFixture {
public:
    static inline const LatLng WEST{40, -100.2}, MIDDLE{40, -100}, EAST{40, -99.8}, VIA{39.95, -99.9};
    // The view's middle is at x 200, so this point is between MIDDLE and EAST, and BELOW is 70
    // pixels straight under it.
    static constexpr QPointF ON_SECOND_LEG{270, 150};
    static constexpr QPointF BELOW{270, 220};

    RouteDrag()
    {
        client->setRibbonIsDraggable(true);
        // Fitting the view would shift the line away from the pixel positions above.
        client->setBestFitStops(false);
        route({.shape = {WEST, MIDDLE, EAST}, .legIndexes = {0, 1}, .locations = {{WEST}, {MIDDLE}, {EAST}}});
        http.clear();
    }

    void grab(QPointF point)
    {
        driver.move(point);
        driver.press(point);
    }
    void pullTo(QPointF point)
    {
        // Waiting a full interval after the move lets its preview request go out.
        driver.move(point);
        clock.advance(DRAG_INTERVAL);
    }
    // A point 25 pixels above the stop, on its icon and off the line that runs through its
    // location.
    QPointF headOf(int stop) const { return map->llToPix(onMap<Poi>().at(stop)->latLng()) - QPointF(0, 25); }

    /// Each location of the last request as its type and whether it is the drag point.
    QString locationsOf(const QString& urlPart) const
    {
        QStringList texts;
        for (const XmlElement& location : lastRequest(urlPart).children("locations/location")) {
            // A location with no type is one the caller gave as text. A missing dragPoint reads as
            // empty, which tells the "s:" of an answered location from the "s:false" written by a
            // drag.
            texts << (location.child("type") ? location.textAt("type") + ":" + location.textAt("dragPoint")
                                             : location.text());
        }
        return texts.join(' ');
    }
    std::shared_ptr<Ribbon> preview() const
    {
        return std::dynamic_pointer_cast<Ribbon>(map->getShapeByKey("dragRouteRibbonShapeColl"));
    }

    const RouteDocument throughVia{
        .shape = {WEST, MIDDLE, VIA, EAST},
        .legIndexes = {0, 1, 2},
        .locations = {
            {WEST}, {MIDDLE}, {VIA, "v", "<dragPoint>true</dragPoint><street>Mill Rd</street>"}, {EAST}}};
};

TEST_F(RouteDrag, DraggingALegPreviewsAndThenRoutesThroughANewViaPoint)
{
    EventLog previews(client->dragHandler(), DirectionsEvent::DRAG_RESULT);
    const LatLng center = map->center();
    const auto leg = onMap<DragRibbon>().at(1);
    EXPECT_EQ(linePoints(1), std::vector({MIDDLE, EAST}));

    grab(ON_SECOND_LEG);
    pullTo(BELOW);
    EXPECT_EQ(leg->dragIndicator()->tooltip()->label(), "Click to Drag");
    EXPECT_EQ(leg->dragIndicator()->localToGlobal({}), BELOW);
    EXPECT_EQ(onMap<DragRibbon>().at(0)->colorAlpha(), 0.3);
    // Leg 1 runs from stop 1 to stop 2, so the new via goes in between them, at index 2.
    EXPECT_EQ(locationsOf("/dragRoute?"), "s:false s:false v:true s:false");
    EXPECT_EQ(lastRequest("/dragRoute?").children("locations/location").at(2).numberAt("latLng/lat"),
              map->pixToLL(BELOW).lat());

    http.last("/dragRoute?").respond(throughVia.body());
    EXPECT_EQ(previews.take(), "drag_result");
    EXPECT_EQ(preview()->shapePoints().points(), throughVia.shape);
    EXPECT_EQ(leg->dragIndicator()->tooltip()->label(), "Mill Rd");

    driver.release(BELOW);
    EXPECT_EQ(leg->colorAlpha(), 0.6);
    // The release sends the locations of the last preview answer, in which the stops have no
    // dragPoint.
    EXPECT_EQ(locationsOf("/route?"), "s: s: v:true s:");
    http.last("/route?").respond(throughVia.body());
    EXPECT_FALSE(preview());
    EXPECT_EQ(client->ribbon()->getDragRibbons()->length(), 3);
    EXPECT_EQ(map->center(), center);
    EXPECT_TRUE(map->draggable());
}

TEST_F(RouteDrag, AFingerDragsALegWithoutMovingTheMap)
{
    const LatLng center = map->center();
    driver.touch({ON_SECOND_LEG.toPoint()});
    driver.touch({BELOW.toPoint()});
    clock.advance(DRAG_INTERVAL);
    driver.touch({});

    EXPECT_EQ(locationsOf("/dragRoute?"), "s:false s:false v:true s:false");
    EXPECT_EQ(map->center(), center);
    EXPECT_TRUE(map->draggable());
}

TEST_F(RouteDrag, AsksAtMostOncePerIntervalAndNotWhileThePointerRests)
{
    grab(ON_SECOND_LEG);
    // 22 steps of 25 make 550, two intervals of 275, hence two requests; the ten further intervals
    // without a move add none.
    for (int step = 1; step <= 22; ++step) {
        driver.move(ON_SECOND_LEG + QPointF(0, step));
        clock.advance(25);
    }
    clock.advance(10 * DRAG_INTERVAL);
    EXPECT_EQ(http.sent("/dragRoute?").size(), 2U);
}

TEST_F(RouteDrag, DraggingAStopReplacesItAndADropWithoutAWayPutsItBack)
{
    const auto stop = onMap<Poi>().at(0);
    grab(headOf(0));
    pullTo(BELOW);
    EXPECT_EQ(locationsOf("/dragRoute?"), "s:true s:false s:false");

    // An answer without a shape means no way was found: the drop sends no request and the stop
    // returns to WEST.
    http.last("/dragRoute?").respond(RouteDocument{.shape = {}}.body());
    driver.release(BELOW);
    EXPECT_TRUE(http.sent("/route?").empty());
    EXPECT_EQ(stop->latLng(), WEST);
    EXPECT_EQ(onMap<DragRibbon>().at(0)->colorAlpha(), 0.6);

    grab(headOf(0));
    pullTo(BELOW);
    http.last("/dragRoute?").respond(throughVia.body());
    driver.release(BELOW);
    EXPECT_EQ(stop->latLng(), map->pixToLL(BELOW));
    EXPECT_EQ(locationsOf("/route?"), "s: s: v:true s:");
}

TEST_F(RouteDrag, ANewDragForgetsTheAnswersOfThePreviousOne)
{
    grab(ON_SECOND_LEG);
    pullTo(BELOW);
    http.last("/dragRoute?").respond(throughVia.body());
    // This second pull leaves a request open when the drag ends.
    pullTo(BELOW + QPointF(5, 5));
    driver.release(BELOW);
    client->setLocations(RouteStops{"gym", "pool"});

    grab(ON_SECOND_LEG);
    // The open request of the first drag is answered during the second. It must not count, so the
    // release falls back to the client's own new locations.
    http.last("/dragRoute?").respond(throughVia.body());
    driver.release(ON_SECOND_LEG);
    EXPECT_EQ(locationsOf("/route?"), "gym pool");

    http.clear();
    driver.click(headOf(0));
    EXPECT_TRUE(http.sent("/route?").empty());
}

TEST_F(RouteDrag, AnUnusableDragAnswerChangesNothing)
{
    grab(ON_SECOND_LEG);
    QPointF pointer = BELOW;
    // The bodies fail in three ways: broken XML, an error status and a latitude of 95, beyond 90.
    for (const QByteArray& body : {QByteArray("<broken"), RouteDocument{.status = "500"}.body(),
                                   RouteDocument{.shape = {{95, 0}}}.body()}) {
        // A resting pointer sends nothing, so each pass moves by a pixel to get a request of its
        // own.
        pullTo(pointer += QPointF(1, 1));
        http.last("/dragRoute?").respond(body);
        EXPECT_FALSE(preview());
    }
    driver.release(pointer);
    EXPECT_EQ(locationsOf("/route?"), "here there");
}

TEST_F(RouteDrag, ThePreviewReadsEveryShapeButARawOneAsCompressed)
{
    // The common example of the compressed polyline, whose points have five decimals.
    const LatLngCollection atFive{{38.5, -120.2}, {40.7, -120.95}};
    const LatLngCollection atSix{{3.85, -12.02}, {4.07, -12.095}};
    // The same digits are read with five or six decimals: 3850000 is 38.5 for cmp and 3.85 for
    // cmp6. The name simple is read like cmp.
    for (const auto& [format, points] : {std::pair("cmp", atFive), {"cmp6", atSix}, {"simple", atFive}}) {
        client->options().shapeFormat = format;
        client->dragRoute({VIA, 1, "v"});
        http.last("/dragRoute?")
            .respond(RouteDocument::bodyAround(
                "<route><shape><shapePoints>_p~iF~ps|U_ulLnnqC</shapePoints></shape></route>"));
        ASSERT_TRUE(preview()) << format;
        EXPECT_EQ(preview()->shapePoints(), points) << format;
    }
}

TEST_F(RouteDrag, RemovingTheRouteEndsADragOfALegOrAStop)
{
    for (const QPointF start : {ON_SECOND_LEG, headOf(0)}) {
        route({.shape = {WEST, MIDDLE, EAST}, .legIndexes = {0, 1}, .locations = {{WEST}, {MIDDLE}, {EAST}}});
        grab(start);
        pullTo(BELOW);
        http.last("/dragRoute?").respond(throughVia.body());
        // Leaves three things unfinished: a drawn preview, a request in flight and, after the next
        // line's move, a wait that has not run out. removeRoute() has to end them together.
        pullTo(BELOW + QPointF(5, 5));
        driver.move(BELOW);

        client->removeRoute();
        http.last("/dragRoute?").respond(throughVia.body());
        http.clear();
        pullTo(BELOW + QPointF(9, 9));
        driver.release(BELOW);
        client->dragRoute({VIA, 1, "v"});

        EXPECT_TRUE(http.sent("/directions/").empty());
        EXPECT_FALSE(preview());
        EXPECT_TRUE(map->draggable());
    }
}

} // namespace
} // namespace kestrin::maplib
