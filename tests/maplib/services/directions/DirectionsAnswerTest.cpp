/*
 * Follows a directions client from request to event and drawn line. The fixture's route() sends a
 * request and answers it with a RouteDocument; outcomes logs the names of the events, lastEvent
 * keeps the newest, and linePoints() gives what is drawn on the map. Most tests first establish a
 * good route and then send something late, broken or competing, to see whether session, line and
 * map view stay consistent. The last two work on the parsed answer and shape alone, without a
 * client.
 */
#include "DirectionsFixture.h"

namespace kestrin::maplib {
namespace {

using DirectionsAnswers = DirectionsFixture;

// Differs from the default document in session, shape and locations, so a mix-up between two
// routes shows in the line that is drawn.
const RouteDocument OTHER_ROUTE{.sessionId = "session-2",
                                .shape = {{41, -101}, {41.1, -101.1}},
                                .locations = {{{41, -101}}, {{41.1, -101.1}}}};

TEST_F(DirectionsAnswers, ARouteIsDrawnFittedAndReportedAsARouteAlthoughTheFitAsksForAShape)
{
    route({.more = "<legs><leg/></legs><locationSequence>0,1</locationSequence>"});

    EXPECT_EQ(outcomes.take(), "directions_success");
    EXPECT_EQ(lastEvent->routeType, DirectionsRequestType::Route);
    EXPECT_EQ(lastEvent->sessionId, "session-1");
    EXPECT_EQ(lastEvent->locationSequenceXml.text(), "0,1");
    EXPECT_TRUE(lastEvent->infoXml && lastEvent->legsXml && lastEvent->locationsXml &&
                lastEvent->shapePointsXml);
    EXPECT_EQ(linePoints(), RouteDocument().shape);
    EXPECT_NEAR(map->center().lat(), 40.025, 0.002);
    // The fit has asked for the shape under the route's session, yet the last event checked above
    // is still that of the route.
    EXPECT_EQ(lastRequest("/routeShape?").textAt("sessionId"), "session-1");
}

TEST_F(DirectionsAnswers, OnlyTheFirstRouteAndTheFirstAfterARemovalFitTheMap)
{
    route();
    const LatLng fitted = map->center();
    route(OTHER_ROUTE);
    // The second route is drawn, but the view stays where the user may have moved it.
    EXPECT_EQ(map->center(), fitted);

    client->removeRoute();
    route(OTHER_ROUTE);
    // Halfway between -101 and -101.1, the ends of the other route: after the removal the next
    // route fits the map again.
    EXPECT_NEAR(map->center().lng(), -101.05, 0.002);
}

TEST_F(DirectionsAnswers, AnAnswerThatIsNoUsableRouteChangesNothing)
{
    // Spoils one coordinate of an otherwise good answer. The first occurrence lies in the shape
    // and the last in the locations, so either part can be hit alone.
    const auto withCoordinate = [](const char* good, const char* bad, bool inLocations) {
        QByteArray body = OTHER_ROUTE.body();
        return body.replace(inLocations ? body.lastIndexOf(good) : body.indexOf(good), qstrlen(good), bad);
    };
    // Collections mean an ambiguity, even beside a route or with status 610. 1e999 is too large
    // for a double, and 90.5 and -181 are numbers but lie off the globe.
    const std::pair<QByteArray, QString> cases[] = {
        {RouteDocument::bodyAround("<collections/><route/>"), "directions_ambiguity"},
        {RouteDocument::bodyAround("<collections/>", "610"), "directions_ambiguity"},
        {RouteDocument{.status = "400"}.body(), "directions_error"},
        {RouteDocument::bodyAround(""), "directions_error"},
        {"<response><route/></response>", "directions_error"},
        {"Service unavailable", "directions_error"},
        {"", "directions_error"},
        {withCoordinate("41.1", "north", false), "directions_error"},
        {withCoordinate("41.1", "1e999", false), "directions_error"},
        {withCoordinate("41.1", "90.5", false), "directions_error"},
        {withCoordinate("-101.1", "NaN", true), "directions_error"},
        {withCoordinate("-101.1", "-181", true), "directions_error"},
    };
    // A good route has to be in place first, or there would be nothing that a bad answer could
    // change. Its own event is then taken out of the log.
    route();
    outcomes.take();
    for (const auto& [body, outcome] : cases) {
        SCOPED_TRACE(body.toStdString());
        client->route();
        http.last("/route?").respond(body);
        EXPECT_EQ(outcomes.take(), outcome);
        EXPECT_EQ(bool(lastEvent->collectionsXml), outcome == "directions_ambiguity");
        EXPECT_EQ(client->sessionId(), "session-1");
        EXPECT_EQ(linePoints(), RouteDocument().shape);
    }
}

TEST_F(DirectionsAnswers, AFailedTransferIsAnIoErrorWithoutADocument)
{
    client->route();
    http.last("/route?").fail();
    EXPECT_EQ(outcomes.take(), "directions_ioerror");
    // Nothing was received, so the event has neither a document nor a kind of route.
    EXPECT_FALSE(lastEvent->xml || lastEvent->routeType);
}

TEST_F(DirectionsAnswers, Status610IsASuccessThatEmptiesTheDisplay)
{
    route();
    // The new session replaces the old one although the answer brings no line to draw; the
    // ribbon's collection stays on the map with no shapes in it.
    route({.status = "610", .sessionId = "session-2"});
    EXPECT_EQ(outcomes.take(), "directions_success directions_success");
    EXPECT_EQ(client->sessionId(), "session-2");
    EXPECT_EQ(map->getShapeCollection("routeRibbon")->length(), 0);
}

TEST_F(DirectionsAnswers, AMatrixNeedsNoRouteAndIsNotSupersededByOne)
{
    client->routeMatrix();
    client->route();
    // The matrix was asked for before the route and is answered while the route is still open. Its
    // body has no route element, which would be an error for a route.
    http.last("/routeMatrix?").respond(RouteDocument::bodyAround("<distance>0,1.5</distance>"));
    EXPECT_EQ(outcomes.take(), "directions_success");
    EXPECT_EQ(lastEvent->routeType, DirectionsRequestType::RouteMatrix);
}

TEST_F(DirectionsAnswers, OfTwoRoutesOnlyTheLaterCountsInEitherOrder)
{
    // The later request wins by when it was sent, not by when its answer comes, so both orders
    // have to give the same result.
    for (const bool laterFirst : {false, true}) {
        client->route();
        client->optimizedRoute();
        if (laterFirst) {
            http.last("/optimizedRoute?").respond(OTHER_ROUTE.body());
        }
        http.last("/route?").respond(RouteDocument().body());
        // In the second round this request has been answered already; the single success below
        // shows that the repeated answer is not reported again.
        http.last("/optimizedRoute?").respond(OTHER_ROUTE.body());

        EXPECT_EQ(outcomes.take(), "directions_success");
        EXPECT_EQ(lastEvent->routeType, DirectionsRequestType::OptimizedRoute);
        EXPECT_EQ(linePoints(), OTHER_ROUTE.shape);
    }
}

TEST_F(DirectionsAnswers, ShapesOfAnEarlierRouteNeverReachALaterOne)
{
    route();
    client->route();
    // The old route is still shown while the new one is open, so the zoom asks for its shape once
    // more.
    map->zoomIn();
    // Collected before the new route arrives, so the list holds only requests made for the old
    // one.
    const auto earlierShapes = http.pending("/routeShape?");
    http.last("/route?").respond(OTHER_ROUTE.body());
    outcomes.take();

    ASSERT_GE(earlierShapes.size(), 2U);
    // These answers carry a usable shape, so drawing them would visibly replace the new line.
    for (const auto& shape : earlierShapes) {
        shape->respond(RouteDocument().body());
    }
    EXPECT_EQ(outcomes.take(), "");
    EXPECT_EQ(linePoints(), OTHER_ROUTE.shape);
}

TEST_F(DirectionsAnswers, WithoutAMapEveryAnswerIsReportedAndNothingIsKept)
{
    // A client without a map has no line to protect, so the second route does not supersede the
    // first and both are reported.
    useClient(std::make_shared<Directions>(KEY, QString("here to there")));
    client->route();
    client->route();
    for (const auto& request : http.pending("/route?")) {
        request->respond(RouteDocument().body());
    }
    EXPECT_EQ(outcomes.take(), "directions_success directions_success");
    EXPECT_EQ(client->sessionId(), "");
    EXPECT_FALSE(client->ribbon());
}

TEST(RouteAnswer, DecompressRewritesACompressedShapeAsRawPoints)
{
    // The worked example of the encoded polyline scheme.
    const XmlElement answer = XmlElement::parse(
        RouteDocument::bodyAround("<route><options><shapeFormat>cmp</shapeFormat></options>"
                                  "<shape><shapePoints>_p~iF~ps|U_ulLnnqC</shapePoints></shape></route>"));
    // Reading alone finds the shape but leaves its points empty while they are compressed.
    EXPECT_TRUE(RouteAnswer::read(answer)->shape->points.empty());

    // The second call meets raw points and must leave them as they are; decoding twice would
    // destroy them.
    EXPECT_EQ(decompress(decompress(answer)).child("route/shape/shapePoints").toXml(),
              "<shapePoints><latLng><lat>38.5</lat><lng>-120.2</lng></latLng>"
              "<latLng><lat>40.7</lat><lng>-120.95</lng></latLng></shapePoints>");
    EXPECT_FALSE(decompress(XmlElement::parse(RouteDocument::bodyAround(""))));
}

TEST(RouteShape, LegsFollowOneAnotherShareTheirEndsAndStayInsideTheShape)
{
    using Indexes = std::vector<int>;
    // Each index is where a leg starts, and the leg runs up to and including the start of the
    // next: 0 and 2 on four points give 0 to 2 and 2 to 3. A negative start is taken as 0, and one
    // far past the end gives an empty leg.
    const std::pair<Indexes, std::vector<Indexes>> cases[] = {
        {{0, 2}, {{0, 1, 2}, {2, 3}}},
        {{1, 0}, {{1, 2, 3}, {3}}},
        {{0, 3, 0, 3, 0}, {{0, 1, 2, 3}, {3}, {3}, {3}}},
        {{-7, 2'147'483'647}, {{0, 1, 2, 3}, {}}},
        {{3, 1, -5}, {{}, {}, {2, 3}}},
    };
    for (const auto& [legIndexes, expected] : cases) {
        std::vector<Indexes> legs;
        for (const auto& leg : RouteShape{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, legIndexes}.legs()) {
            legs.emplace_back();
            // The latitudes of the four points equal their positions, so a leg can be compared as
            // a list of indexes.
            std::ranges::transform(leg, std::back_inserter(legs.back()), &LatLng::lat);
        }
        EXPECT_EQ(legs, expected);
    }
}

} // namespace
} // namespace kestrin::maplib
