/*
 * Checks the directions service by posting route requests and reading the XML answers with XPath.
 * Most tests go through route(), which wraps stops and options in a request document, and then
 * compare two answers with each other rather than with fixed figures, for example one route type
 * against another. Addresses and session numbers found in an answer are fed back into further
 * requests, which shows that answers can be followed up.
 */
#include "Ask.h"

#include <numeric>

namespace kestrin::demo::test {
namespace {

using testing::ElementsAre;

// The leading wildcard accepts whatever the root element of the answer is called.
constexpr const char* DISTANCE = "/*/route/distance";
constexpr const char* TIME = "/*/route/time";
constexpr const char* SHAPE = "/*/route/shape/shapePoints/latLng/*";
const QStringList SCHOOL_TO_STATION{"Kestrin School", "Union Station"};

// Stops and options go in as raw XML, so a stop may carry its own elements, as the drag test uses.
// The default operation ignores ambiguities; without that, a name with several matches is answered
// with a list to choose from instead of a route.
Document route(const QStringList& stops, const QString& options = {},
               const QString& operation = "route?ambiguities=ignore")
{
    const QString form = "<route><locations><location>%1</location></locations><options>%2</options></route>";
    return Document("/directions/v1/" + operation, form.arg(stops.join("</location><location>"), options));
}

TEST(DirectionsService, DescribesEachTurnWithItsPictures)
{
    const Document found = route({"Kestrin School", "Town Hall"});
    EXPECT_THAT(found.texts("//maneuver/narrative"),
                ElementsAre("Head east on School Drive.", "Continue onto Oak Street.",
                            "Turn right onto Central Avenue.", "Turn left onto Main Street.",
                            "Arrive at 2331 Main Street."));
    const std::vector<double> distances = found.numbers("//maneuver/distance");
    // The parts must add up to the whole, which for this route is 577.5 m + 375 m = 952.5 m, or
    // about 0.592 miles.
    EXPECT_NEAR(std::reduce(distances.begin(), distances.end()), found.number(DISTANCE), 1e-5);
    // 3.19 and 0.31 blocks of 165 m to the east, and 3 blocks of 125 m to the south.
    EXPECT_NEAR(found.number(DISTANCE), (3.5 * 165 + 3 * 125) / 1609.344, 0.001);

    // The loop variable is a copy because replace() changes it in place; the small picture
    // therefore has to be asked for first.
    for (QString icon : found.texts("//maneuver/iconUrl")) {
        EXPECT_EQ(askImage(icon).width(), 48);
        EXPECT_EQ(askImage(icon.replace("_sm.gif", ".gif")).width(), 96);
    }
    for (QString map : found.texts("//maneuver/mapUrl")) {
        // If the address did not contain the old size, replace() would change nothing and the size
        // check would fail.
        EXPECT_EQ(askImage(map.replace("size=225,160", "size=300,220")).size(), QSize(300, 220));
    }
}

TEST(DirectionsService, FindsAnotherWayForEachRouteType)
{
    // The comparisons are strict, so these two stops must have a different best way for each route
    // type. The walk wins on distance by using Founders Walk.
    const Document fastest = route(SCHOOL_TO_STATION);
    const Document shortest = route(SCHOOL_TO_STATION, "<routeType>shortest</routeType>");
    const Document walk = route(SCHOOL_TO_STATION, "<routeType>pedestrian</routeType>");
    EXPECT_LT(fastest.number(TIME), shortest.number(TIME));
    EXPECT_LT(shortest.number(DISTANCE), fastest.number(DISTANCE));
    EXPECT_LT(walk.number(DISTANCE), shortest.number(DISTANCE));
    EXPECT_TRUE(walk.texts("//narrative").join(' ').contains("Founders Walk"));
}

TEST(DirectionsService, HonoursUnitAndLanguage)
{
    // Distances are in miles unless the unit is k.
    EXPECT_NEAR(route(SCHOOL_TO_STATION, "<unit>k</unit>").number(DISTANCE),
                route(SCHOOL_TO_STATION).number(DISTANCE) * 1.609344, 1e-5);
    EXPECT_EQ(route(SCHOOL_TO_STATION, "<locale>es_ES</locale>").text("//narrative"),
              "Diríjase al este por School Drive.");
    EXPECT_EQ(route(SCHOOL_TO_STATION, "<locale>de_DE</locale>").text("//narrative"),
              "Auf School Drive Richtung Osten starten.");
}

TEST(DirectionsService, ReachesEveryTownAndGivesASessionsShapeAgain)
{
    const Document tour = route(Document("/traffic/v1/markets").texts("//market/city"));
    // The check must stop the test on failure, since entry 1 of this list is read further down.
    ASSERT_EQ(tour.texts("//legIndexes/index").size(), 10);
    const Document again("/directions/v1/routeShape",
                         "<route><sessionId>" + tour.text("//sessionId") + "</sessionId></route>");
    // SHAPE ends in a wildcard, so latitudes and longitudes are both compared, in document order.
    EXPECT_EQ(again.texts(SHAPE), tour.texts(SHAPE));

    // Each index tells at which shape point a leg begins; the second leg has to begin at the
    // second stop.
    const auto secondStart = size_t(tour.numbers("//legIndexes/index")[1]);
    EXPECT_NEAR(tour.numbers("//shapePoints/latLng/lng").at(secondStart),
                tour.number("//locations/location[2]/latLng/lng"), 1e-5);
}

TEST(DirectionsService, CompressesTheShapeOnRequest)
{
    // Start and goal are the same point, which keeps the expected text short.
    const QString campus = "38.134557,-98.4375";
    EXPECT_EQ(route({campus, campus}, "<shapeFormat>cmp6</shapeFormat>").text("//shapePoints"),
              "yppvgAvvcwzD??");
}

TEST(DirectionsService, ReordersOnlyTheMiddleStops)
{
    const QStringList stops{"Tamarack", "Alder Falls", "Kestrin", "Marlow"};
    // The sequence gives the original stop numbers in visiting order: 0,2,1,3 visits Kestrin
    // before Alder Falls, while the first and last stops keep their places.
    EXPECT_EQ(route(stops, "", "optimizedRoute").text("//locationSequence"), "0,2,1,3");
    EXPECT_EQ(route(stops).text("//locationSequence"), "0,1,2,3");
}

TEST(DirectionsService, FillsAMatrixWithTheDistancesOfRoutes)
{
    // By default only the row of the first stop is returned, 0 and the distance. With allToAll the
    // full table follows row by row, and the way back must be as long as the way there.
    const auto about = testing::DoubleNear(route(SCHOOL_TO_STATION).number(DISTANCE), 0.01);
    EXPECT_THAT(route(SCHOOL_TO_STATION, "", "routeMatrix").numbers("//entry/distance"),
                ElementsAre(0, about));
    EXPECT_THAT(
        route(SCHOOL_TO_STATION, "<allToAll>true</allToAll>", "routeMatrix").numbers("//entry/distance"),
        ElementsAre(0, about, about, 0));
}

TEST(DirectionsService, NamesTheStreetOfADraggedPoint)
{
    // The text lands inside one location element, next to the coordinates. Type v marks a point
    // passed on the way, and the stops around it keep type s.
    const QString via = latLng(38.1312, -98.44) + "<dragPoint>true</dragPoint><type>v</type>";
    const Document found = route({"Kestrin School", via, "Town Hall"}, "", "dragRoute");
    EXPECT_THAT(found.texts("//location/type"), ElementsAre("s", "v", "s"));
    EXPECT_TRUE(found.text("//location[dragPoint='true']/street").endsWith("Main Street"));
}

TEST(DirectionsService, TellsUnknownUnreachableAndAmbiguousLocations)
{
    // A name that cannot be found gives 400; a position that is valid but cannot be reached by
    // road gives 402.
    EXPECT_EQ(route({"Kestrin", "Atlantis"}).status(), 400);
    EXPECT_EQ(route({"Kestrin", "48.1,11.5"}).status(), 402);
    // Without ignored ambiguities, the second collection lists the 11 matches for Main Street.
    // With them ignored, the match in Kestrin is taken.
    EXPECT_EQ(
        route({"Town Hall", "Main Street"}, "", "route").texts("//collections/collection[2]/location").size(),
        11);
    EXPECT_EQ(route({"Town Hall", "Main Street"}).text("//locations/location[2]/adminArea5"), "Kestrin");
}

} // namespace
} // namespace kestrin::demo::test
