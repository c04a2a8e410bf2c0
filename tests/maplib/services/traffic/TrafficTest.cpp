/*
 * Runs a traffic layer on a map whose HTTP answers and clock the tests control, then checks the
 * event log, the displayed pins and the drawn pixels. A test switches flow, incidents or markets
 * on, answers the waiting request by hand and reads what reached the map. Taking the log also
 * empties it, so an expected string covers just what happened since the previous take. Zooming,
 * filtering and refreshing can send further requests, so tests answer the latest one or walk
 * through those still pending.
 */
#include "maplib/services/traffic/Traffic.h"

#include "TrafficAnswers.h"
#include "maplib/services/traffic/TrafficPoiEvent.h"
#include "maplib/services/traffic/TrafficService.h"
#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/overlays/ImageOverlay.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"
#include "runtime/input/PointerEvent.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

// One market with a position and one element without, so this answer yields a single pin.
const QByteArray MARKETS =
    trafficAnswer("<markets>" + trafficRecord("<zoom>9</zoom>") + "<nowhere/></markets>");
// Types 1, 4 and 2 with a position, and one more of type 4 without. The filter a new layer starts
// with lets two pins through; the filter {4} leaves one, because the entry without a position
// yields none.
const QByteArray INCIDENTS = trafficAnswer(
    "<Incidents>" + trafficRecord("<type>1</type>") +
    trafficRecord("<type>4</type><fullDesc>Crash</fullDesc><iconURL>http://maps.test/crash.png</iconURL>") +
    trafficRecord("<type>2</type>") + "<nowhere><type>4</type></nowhere></Incidents>");

class TrafficLayer : public MapTest {
public:
    TrafficLayer()
    {
        using E = TrafficEvent;
        events.watch(*traffic, E::FLOW_ADDED, E::FLOW_REMOVED, E::INCIDENTS_ADDED, E::INCIDENTS_REMOVED,
                     E::INCIDENTS_TIMEOUT, E::MARKETS_ADDED, E::MARKETS_REMOVED, E::MARKETS_TIMEOUT,
                     E::TRAFFIC_REFRESH);
        events.watch(*traffic, TrafficPoiEvent::INCIDENT_POI_CREATED, TrafficPoiEvent::MARKET_POI_CREATED);
        events.watch(*traffic, TrafficServiceEvent::INCIDENTS_RESPONSE, TrafficServiceEvent::MARKETS_RESPONSE,
                     TrafficServiceEvent::TRAFFIC_ERROR_EVENT, TrafficServiceEvent::HTTP_ERROR_EVENT);
    }

    size_t shownPois() const { return map->displayedPois().size(); }

    /// Adds the incidents and lets the answer and the icons arrive.
    void showIncidents()
    {
        // The order matters: the icon requests exist only once the incidents answer has been read,
        // so the loop has to come after it.
        traffic->addIncidents();
        http.last("/incidents?").respond(INCIDENTS);
        for (const auto& icon : http.pending("crash.png")) {
            icon->respondWithImage(solidImage({29, 29}, Qt::red));
        }
    }

    // Declared before the log, so the log is destroyed first. The fixture's pointer can also be
    // reset by a test to drop the layer early.
    std::shared_ptr<Traffic> traffic = std::make_shared<Traffic>(*map);
    EventLog events;
};

TEST_F(TrafficLayer, TheFlowWaitsForItsZoomWindowAndIsThenReplacedAtEveryRebuild)
{
    map->setZoomLevel(8);
    events.take();
    traffic->addFlow();
    // Level 8 lies below the flow's zoom window, so switching it on sends nothing. The two steps
    // to level 10 then bring one request each.
    EXPECT_TRUE(http.sent("/flow?").empty());
    map->zoomIn();
    map->zoomIn();
    EXPECT_EQ(events.take(), "flowadded trafficrefreshed trafficrefreshed");
    EXPECT_EQ(http.sent("/flow?").size(), 2U);

    const auto pictures = map->getShapeCollection("traffic_flow")->getAll<ImageOverlay>();
    // Two rebuilds have asked for two pictures, yet one overlay is left: the newer replaces the
    // older instead of lying on top of it.
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0]->fillColorAlpha(), 0.55);
    http.last("/flow?").respondWithImage(solidImage({8, 8}, Qt::blue));
    // At the initial 0.55 the blue would blend with what lies below. Full opacity makes the pixel
    // exactly 0x0000FF.
    traffic->setFlowOpacity(1);
    EXPECT_EQ(driver.colorAt({200, 150}), 0x0000FFU);

    traffic->removeFlow();
    // The second removal finds nothing to take off and must stay silent, hence the single event
    // below.
    traffic->removeFlow();
    EXPECT_EQ(events.take(), "flowremoved");
    EXPECT_NE(driver.colorAt({200, 150}), 0x0000FFU);
}

TEST_F(TrafficLayer, IncidentsPassTheTypeFilterAndRenewingThemClosesTheWindow)
{
    showIncidents();
    // Pins are told one by one, then the group, and the response event comes last.
    EXPECT_EQ(events.take(), "incidentpoicreated incidentpoicreated incidentsadded incidents-response");
    driver.click({200, 150});
    EXPECT_FALSE(map->infoWindow()->isHidden());

    // A new filter takes the old pins off at once, before the new answer is in. The window goes
    // with them, since its pin is gone.
    traffic->setIncidentTypeFilter({4});
    EXPECT_TRUE(map->infoWindow()->isHidden());
    EXPECT_EQ(shownPois(), 0U);
    http.last("/incidents?").respond(INCIDENTS);
    EXPECT_EQ(events.take(), "incidentsremoved incidentpoicreated incidentsadded incidents-response");
    EXPECT_EQ(shownPois(), 1U);
}

TEST_F(TrafficLayer, AnIncidentOffTheViewAsksForItsPictureOnlyWhenTheMapBringsItNear)
{
    // 250 pixels beyond the right edge of the 400 pixel wide view. The scroll by -330 brings it to
    // x = 650 - 330 = 320.
    const LatLng east = map->pixToLL({650, 150});
    traffic->addIncidents();
    http.last("/incidents?")
        .respond(trafficAnswer(
            "<Incidents>" + trafficRecord("<type>4</type><iconURL>http://maps.test/near.png</iconURL>") +
            QString(
                "<record><lat>%1</lat><lng>%2</lng><type>4</type><iconURL>http://maps.test/far.png</iconURL>"
                "</record></Incidents>")
                .arg(east.lat())
                .arg(east.lng())));
    EXPECT_EQ(http.sent("near.png").size(), 1U);
    EXPECT_TRUE(http.sent("far.png").empty());
    // Both pins count as displayed; it is just the picture of the distant one that has not been
    // asked for.
    EXPECT_EQ(shownPois(), 2U);

    // 330 pixels stay short of the 343 at which a drag renews the incidents, so the same pins are
    // still there afterwards.
    map->scrollMap(-330, 0);
    EXPECT_EQ(http.sent("far.png").size(), 1U);
    http.last("far.png").respondWithImage(solidImage({29, 29}, Qt::red));
    EXPECT_EQ(shownPois(), 2U);
    EXPECT_EQ(driver.colorAt({320, 145}), 0xFF0000U);
}

TEST_F(TrafficLayer, IncidentsThatComeNearAskOnceAgainForAPictureThatFailedToLoad)
{
    QString incidents = trafficRecord("<type>4</type><iconURL>http://maps.test/crash.png</iconURL>");
    // Two pins out of view share the picture address of the one in view. They land at x = 320 and
    // 350 after the scroll.
    for (const double x : {650, 680}) {
        const LatLng east = map->pixToLL({x, 150});
        incidents += QString("<record><lat>%1</lat><lng>%2</lng><type>4</type>"
                             "<iconURL>http://maps.test/crash.png</iconURL></record>")
                         .arg(east.lat())
                         .arg(east.lng());
    }
    traffic->addIncidents();
    http.last("/incidents?").respond(trafficAnswer("<Incidents>" + incidents + "</Incidents>"));
    ASSERT_EQ(http.sent("crash.png").size(), 1U);
    http.last("crash.png").fail();

    map->scrollMap(-330, 0);
    // One new request serves both arriving pins: the failed one plus this makes two, not three.
    ASSERT_EQ(http.sent("crash.png").size(), 2U);
    http.last("crash.png").respondWithImage(solidImage({29, 29}, Qt::red));
    EXPECT_EQ(driver.colorAt({320, 145}), 0xFF0000U);
    EXPECT_EQ(driver.colorAt({350, 145}), 0xFF0000U);
}

TEST_F(TrafficLayer, OnlyTheLatestIncidentsAnswerReachesTheMap)
{
    traffic->addIncidents();
    // Each round passes through level 11 first, so an outdated request is waiting beside any newer
    // one. Adding up the answers would give more than two pins. At level 9 the collection still
    // holds two, but none is displayed.
    for (const auto& [zoom, expected] : {std::pair(12, 2U), {9, 0U}}) {
        map->setZoomLevel(11);
        map->setZoomLevel(zoom);
        for (const auto& request : http.pending("/incidents?")) {
            request->respond(INCIDENTS);
        }
        EXPECT_EQ(shownPois(), expected);
        EXPECT_EQ(map->getShapeCollection("traffic_incidents")->length(), 2);
    }
}

TEST_F(TrafficLayer, ADoubleTapOnAnIncidentZoomsAndDropsThatVeryPin)
{
    showIncidents();
    // Held weakly so that the test itself does not keep the pin alive; the log, still in scope at
    // the end, does not either.
    const std::weak_ptr<Poi> pin = map->displayedPois().back();
    EventLog taps(*pin.lock(), PointerEvent::DOUBLE_CLICK);
    driver.doubleClick({200, 150});
    clock.runUntilIdle();
    EXPECT_EQ(taps.take(), "doubleClick");
    EXPECT_EQ(map->zoom(), 11);
    // The zoom has renewed the incidents and their new request is unanswered, so no pin is on the
    // map.
    EXPECT_EQ(shownPois(), 0U);
    EXPECT_TRUE(pin.expired());
}

TEST_F(TrafficLayer, MarketsAreAskedForOnceAndShownFromAfarOnly)
{
    traffic->addMarkets();
    http.last("/markets?").respond(MARKETS);
    EXPECT_EQ(events.take(), "marketpoicreated marketsadded markets-response");
    // The market stays hidden at the starting level and appears once the map is at level 8.
    EXPECT_EQ(shownPois(), 0U);
    map->setZoomLevel(8);
    events.take();

    traffic->addMarkets();
    // Adding again takes the markets off and puts the known ones back. No pin is created and no
    // second request goes out.
    EXPECT_EQ(events.take(), "marketsremoved marketsadded");
    EXPECT_EQ(shownPois(), 1U);
    EXPECT_EQ(http.sent("/markets?").size(), 1U);
}

TEST_F(TrafficLayer, AFailedRequestIsToldAndTheNextRenewalTriesTheIncidentsAgain)
{
    traffic->addMarkets();
    traffic->addIncidents();
    http.last("/markets?").fail();
    // This answer arrives but carries an error, unlike the markets request, which fails outright.
    // Both are told as a timeout, followed by a different error event.
    http.last("/incidents?").respond(trafficAnswer("", 500));
    EXPECT_EQ(events.take(), "marketstimeout http-error-event incidentstimeout traffic-error-event");

    traffic->refresh();
    http.last("/incidents?").respond(INCIDENTS);
    EXPECT_EQ(shownPois(), 2U);
}

TEST_F(TrafficLayer, WhatArrivesAfterSwitchingOffAddsNothing)
{
    traffic->addFlow();
    traffic->addMarkets();
    traffic->addIncidents();
    traffic->removeFlow();
    traffic->removeMarkets();
    traffic->removeIncidents();
    events.take();

    http.last("/markets?").respond(MARKETS);
    // A late markets answer is still read and told, although the markets are off; what must not
    // happen is that it leaves a collection on the map.
    EXPECT_EQ(events.take(), "marketpoicreated marketsadded markets-response");
    // The layer is dropped in the middle of its own answer.
    traffic->addEventListener(TrafficPoiEvent::INCIDENT_POI_CREATED, this, [this] { traffic.reset(); });
    // The first pin event releases the fixture's pointer while the answer is still being worked
    // through, and the flow picture arrives after that.
    http.last("/incidents?").respond(INCIDENTS);
    http.last("/flow?").respondWithImage(solidImage({8, 8}, Qt::blue));
    EXPECT_EQ(map->shapeCollectionNames(), QStringList{"default"});
}

TEST_F(TrafficLayer, ALayerOnAKeyAsksForMarketsButShowsNothingAndCannotAskForIncidents)
{
    // Built from a key alone, this layer has no map to draw on or to take a view from. Flow
    // therefore neither sends nor tells anything, while markets can still be requested.
    Traffic keyed(KEY);
    events.watch(keyed, TrafficEvent::FLOW_ADDED, TrafficEvent::FLOW_REMOVED, TrafficEvent::MARKETS_ADDED,
                 TrafficEvent::INCIDENTS_REMOVED);
    keyed.addFlow();
    keyed.removeFlow();
    keyed.addMarkets();
    http.last("/markets?").respond(MARKETS);
    EXPECT_THAT([&] { keyed.addIncidents(); },
                testing::ThrowsMessage<Error>(
                    "Must pass in a TrafficRequestIncidents, TileMap, or have set the map"));
    // The incidents count as on, so adding them again takes them off first.
    EXPECT_ANY_THROW(keyed.addIncidents());
    EXPECT_EQ(events.take(), "marketsadded incidentsremoved");
    EXPECT_TRUE(http.sent("/flow?").empty());
    EXPECT_EQ(map->shapeCollectionNames(), QStringList{"default"});
}

TEST_F(TrafficLayer, ADragRenewsOncePerStretchAndAxis)
{
    traffic->addIncidents();
    std::vector<int> renewedAt;
    traffic->addEventListener(TrafficEvent::INCIDENTS_REMOVED, this,
                              [&] { renewedAt.push_back(int(map->dragOffX())); });
    // Single pixel steps show the exact offsets: the first renewal at -343, the next 512 pixels
    // later at -855. The remaining 45 steps cause none.
    for (int step = 0; step < 900; ++step) {
        map->scrollMap(-1, 0);
    }
    EXPECT_EQ(renewedAt, std::vector({-343, -855}));

    // Going back to -600 renews nothing. The next scroll ends at -350 and moves 350 pixels
    // vertically too, so it renews twice at the same x, once per axis.
    map->scrollMap(300, 0);
    map->scrollMap(250, 350);
    EXPECT_EQ(renewedAt, std::vector({-343, -855, -350, -350}));
}

TEST_F(TrafficLayer, TheLastUpdateIsToldOnATwelveHourClock)
{
    // Midnight and noon both read as 12, and 15:07 becomes 3:07pm without a leading zero. No
    // request is answered here, so the time is set by the adding itself.
    for (const auto& [time, text] : {std::pair(QTime(0, 5), "12:05am Local"),
                                     {QTime(12, 30), "12:30pm Local"},
                                     {QTime(15, 7), "3:07pm Local"}}) {
        clock.setWallTime(QDateTime({2026, 9, 16}, time).toMSecsSinceEpoch());
        traffic->addMarkets();
        EXPECT_EQ(traffic->getLastUpdateTime(), text);
    }
}

} // namespace
} // namespace kestrin::maplib
