/*
 * Checks how an answered route appears on the map and how long it stays tied to its client. Most
 * steps answer a route request, then read the line and the points back from the map's collection,
 * often after a zoom, a move or a change of setting. Moves and zooms can in turn send shape
 * requests, whose answers may come late or out of order. The last test drives a line directly,
 * without a client.
 */
#include "DirectionsFixture.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/MapIconText.h"
#include "support/LongTexts.h"

namespace kestrin::maplib {
namespace {

class RouteDisplay : public DirectionsFixture {
public:
    /// Each point as its key and its label, such as "0:A".
    QStringList pointLabels() const
    {
        QStringList labels;
        for (const auto& point : onMap<DirectionsPoint>()) {
            labels << point->key() + ":" + (point->mapIconText() ? point->mapIconText()->text() : "");
        }
        return labels;
    }

    static std::shared_ptr<Poi> poiTitled(const QString& title)
    {
        auto poi = std::make_shared<Poi>(LatLng(40, -100));
        poi->setInfoWindowTitleText(title);
        return poi;
    }
};

// A via point, type "v", lies between two stops; it counts as a point but not as a stop.
const RouteDocument WITH_VIA{.legIndexes = {0, 1},
                             .locations = {{{40, -100.1}}, {{40, -100}, "v"}, {{40.05, -99.9}}}};

TEST_F(RouteDisplay, LabelsCountStopsOnlyAndEveryAnswerReplacesTheLast)
{
    const std::pair<QString, QString> cases[] = {
        {"letters", "0:A 1: 2:B"}, {"numbers", "0:1 1: 2:2"}, {"none", "0: 1: 2:"}};
    for (const auto& [mode, expected] : cases) {
        client->setStopTextType(mode);
        route(WITH_VIA);
        EXPECT_EQ(pointLabels().join(' '), expected);
        // One line and three points in each mode: the shapes of the earlier answer are gone.
        EXPECT_EQ(onMap<IShape>().size(), 4U);
        EXPECT_EQ(onMap<IShape>().front(), map->getShapeByKey("r"));
    }
    EXPECT_EQ(client->ribbon()->getStops()->length(), 2);
    const auto via = client->ribbon()->getVias()->getAll<Poi>().at(0);
    EXPECT_EQ(via->icon()->anchorOffset(), QPointF(-5, -5));
    EXPECT_EQ(driver.colorAt(map->llToPix({40, -100}).toPoint()), 0xE40000U);
}

TEST_F(RouteDisplay, StopsBeyondTheFiftyLettersHaveNoLabel)
{
    route({.locations = std::vector<RouteDocument::Location>(51, {{40, -100}})});
    // The alphabet is used twice, the second time doubled: index 25 is Z, 26 is AA and 49, being
    // 26 + 23, is XX. That makes fifty labels, so index 50 gets none.
    EXPECT_EQ(pointLabels().mid(25, 2).join(' '), "25:Z 26:AA");
    EXPECT_EQ(pointLabels().mid(49).join(' '), "49:XX 50:");
}

TEST_F(RouteDisplay, AStopsWindowShowsWhatThereIsOfItsAddressAsText)
{
    // The title joins city, state and postal code, with a comma between city and state, and falls
    // back to the word "Location" with the label if there is one. The content puts the street on a
    // line above it. Entities stay escaped, so markup in an address shows as text.
    const struct {
        QString children, label, title, content;
    } cases[] = {
        {"<street>1 &lt;b&gt; St</street><adminArea5>Ada</adminArea5><adminArea3>KS</adminArea3>"
         "<postalCode>67</postalCode>",
         "A", "Ada, KS 67", "1 &lt;b&gt; St\nAda, KS 67"},
        {"<adminArea5>A&amp;B</adminArea5><postalCode>67</postalCode>", "A", "A&amp;B 67", "A&amp;B 67"},
        {"<adminArea3>KS</adminArea3>", "A", "KS", "KS"},
        {"", "B", "Location B", "Location B"},
        {"", "", "Location", "Location"},
    };
    for (const auto& row : cases) {
        const QString location = "<location><type>s</type>" + row.children + "</location>";
        const DirectionsPoint stop({}, XmlElement::parse(location.toUtf8()), row.label);
        EXPECT_EQ(stop.infoWindowTitleText(), row.title);
        EXPECT_EQ(stop.infoContent().text(), row.content);
    }
}

TEST_F(RouteDisplay, AStopsWindowKeepsAFewHundredCharactersOfEachPartWhileTheAnswerKeepsAll)
{
    const QString text = ordinaryWords(10'000);
    // Street and city are cut to 500 characters separately, so a long street does not push the
    // city out.
    const QString kept = text.left(500);
    route({.locations = {
               {{40, -100.1}, "s", "<street>" + text + "</street><adminArea5>" + text + "</adminArea5>"},
               {{40.05, -99.9}}}});
    const auto stop = onMap<DirectionsPoint>().at(0);
    EXPECT_EQ(stop->infoContent().text(), kept + "\n" + kept);
    ASSERT_TRUE(lastEvent);
    EXPECT_EQ(lastEvent->xml.textAt("route/locations/location/street"), text);
}

TEST_F(RouteDisplay, StopsLeaveAndComeBackExactlyOnce)
{
    route();
    client->setRibbonStopsVisible(false);
    EXPECT_TRUE(map->displayedPois().empty());
    client->setRibbonStopsVisible(true);
    client->setRibbonStopsVisible(true);
    EXPECT_EQ(pointLabels().join(' '), "0:A 1:B");
}

TEST_F(RouteDisplay, StopsLookLikeThePoisOfTheirOwnRequest)
{
    client->setRibbonIsDraggable(true);
    client->setLocations(RouteStops{poiTitled("Gym"), poiTitled("Pool")});
    route();
    const auto library = poiTitled("Library");
    client->setLocations(RouteStops{poiTitled("Hall"), library});
    // Pois are matched to stops and not to points: the via at index 1 takes none, so Library,
    // second in the list, belongs to index 2.
    route(WITH_VIA);

    const auto points = onMap<DirectionsPoint>();
    EXPECT_EQ(points.at(0)->infoWindowTitleText(), "Hall");
    EXPECT_EQ(points.at(2)->infoWindowTitleText(), "Library");
    EXPECT_EQ(points.at(2)->icon(), library->icon());
    EXPECT_EQ(client->stopTextType(), "none");

    // Without Pois the mode is still "none", so the label is empty and the title is the bare
    // "Location"; removing the route brings the letters back.
    client->setLocations(QString("here to there"));
    route();
    EXPECT_EQ(onMap<DirectionsPoint>().at(0)->infoWindowTitleText(), "Location");
    client->removeRoute();
    EXPECT_EQ(client->stopTextType(), "letters");
}

TEST_F(RouteDisplay, TheLineTakesItsStyleAndAWidthThatFollowsTheZoom)
{
    client->ribbonProperties().color = 0xFC0000;
    route();
    const auto line = onMap<Ribbon>().at(0);
    EXPECT_EQ(line->color(), 0xFC0000U);
    map->setZoomLevel(9);
    EXPECT_EQ(line->borderWidth(), 7);

    // With scaling off, the given width of 4 outlasts the zoom to 18; switching it on again
    // recomputes the width at once, without a further zoom.
    client->setRibbonScaling(false);
    client->updateRibbonProperties({.color = 0x00FF00, .colorAlpha = 1, .borderWidth = 4});
    map->setCenter({40, -100}, 18);
    EXPECT_EQ(line->borderWidth(), 4);
    EXPECT_EQ(driver.colorAt({100, 150}), 0x00FF00U);
    client->setRibbonScaling(true);
    EXPECT_EQ(line->borderWidth(), 12);
}

TEST_F(RouteDisplay, AsksForAShapeAfterEveryZoomAndAfterAMoveBeyondTheInnerView)
{
    // Fitting would move the view and ask for a shape by itself, which would spoil the counts.
    client->setBestFitStops(false);
    route();
    // The inner part of the 400 pixels reaches 120 from the centre.
    map->setCenter(map->pixToLL({315, 150}));
    EXPECT_EQ(shapeRequests(), 0U);
    // The distance adds up from the view the route was drawn in: the first move went 115 pixels
    // from the centre at 200, this one goes 10 more, and 125 exceeds 120.
    map->setCenter(map->pixToLL({210, 150}));
    EXPECT_EQ(shapeRequests(), 1U);

    const auto stops = onMap<Poi>();
    const RouteDocument reshaped{.shape = {{40, -100.1}, {40.01, -100.05}, {40.05, -99.9}}, .locations = {}};
    http.last("/routeShape?").respond(reshaped.body());
    EXPECT_EQ(lastEvent->routeType, DirectionsRequestType::RouteShape);
    EXPECT_EQ(linePoints(), reshaped.shape);
    EXPECT_EQ(onMap<Poi>(), stops);

    map->zoomIn();
    EXPECT_EQ(shapeRequests(), 2U);
    client->removeRoute();
    map->zoomIn();
    EXPECT_EQ(shapeRequests(), 2U);
}

TEST_F(RouteDisplay, ALateShapeOfAnEarlierViewDoesNotReplaceTheCurrentOne)
{
    route();
    // Held before the zoom, because afterwards http.last() finds the newer request. The two are
    // then answered newest first.
    auto& coarse = http.last("/routeShape?");
    map->zoomIn();
    http.last("/routeShape?").respond(RouteDocument().body());
    coarse.respond(RouteDocument{.shape = {{40, -100.1}, {40.05, -99.9}}}.body());
    EXPECT_EQ(linePoints(), RouteDocument().shape);
}

TEST_F(RouteDisplay, ADroppedClientLivesExactlyAsLongAsItsRouteIsOnTheMap)
{
    const std::weak_ptr<Directions> dropped = client;
    // The test gives up its reference in the middle of the success event; from then on the drawn
    // route keeps the client alive, and it still follows the zoom.
    client->addEventListener(DirectionsEvent::DIRECTIONS_SUCCESS, this, [this] { client.reset(); });
    route();
    map->zoomIn();
    const RouteDocument reshaped{.shape = {{40, -100.1}, {40.05, -99.9}}};
    http.last("/routeShape?").respond(reshaped.body());
    EXPECT_EQ(linePoints(), reshaped.shape);

    map->removeShapeCollection(map->getShapeCollection("routeRibbon"));
    EXPECT_TRUE(dropped.expired());
    map->zoomIn();
    EXPECT_TRUE(http.pending("/routeShape?").empty());
}

TEST_F(RouteDisplay, AClientEndsWithTheMapThatKeptItAndSurvivesOneThatDidNot)
{
    route();
    const std::weak_ptr<Directions> dropped = client;
    // The first client is now held by its drawn route alone, the second by the fixture with its
    // request still to be answered.
    useClient(std::make_shared<Directions>(*map, QString("here to there")));
    client->route();
    const auto request = http.pending("/route?").at(0);
    makeMap({});

    EXPECT_TRUE(dropped.expired());
    // The answer arrives after the second client's map is gone, so no ribbon may be made from it.
    request->respond(RouteDocument().body());
    EXPECT_FALSE(client->ribbon());
}

TEST_F(RouteDisplay, AListenerOfTheMapMayRemoveTheRouteWhileItIsDrawn)
{
    // The two events interrupt the drawing at different points, while shapes are being added and
    // when a zoom ends; drawing must not go on with the removed route.
    for (const auto type : {TileMapEvent::SHAPE_ADDED, TileMapEvent::ZOOM_END}) {
        const Trackable listener;
        map->addEventListener(type, &listener, [this] { client->removeRoute(); });
        route();
        EXPECT_FALSE(map->getShapeCollection("routeRibbon"));
    }
}

TEST_F(RouteDisplay, ALineWithAnOwningCollectionKeepsItselfAndItsStopsInIt)
{
    const auto owner = std::make_shared<ShapeCollection>();
    const auto line = std::make_shared<Ribbon>("line", std::make_shared<RouteSettings>());
    line->setOwningCollection(owner);
    const XmlElement route = XmlElement::parse(WITH_VIA.body()).child("route");

    line->updateRibbonShapePoints(route.child("shape/shapePoints"), "raw");
    line->updateRibbonStops(route.child("locations"));
    // The second update replaces the points, leaving the line and three points, four shapes and
    // not seven.
    line->updateRibbonStops(route.child("locations"));
    EXPECT_EQ(owner->length(), 4);

    line->setRibbonVisible(false);
    line->updateRibbon({});
    EXPECT_FALSE(owner->contains(*line));
}

} // namespace
} // namespace kestrin::maplib
