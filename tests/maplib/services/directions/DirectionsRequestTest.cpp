/*
 * Checks the requests a routing client sends: the options as XML, the ways to give locations, and
 * the address and body parts of the operations. The recorded HTTP requests are parsed back, so the
 * comparisons are of what was posted. Text is compared where the exact form counts, and the names
 * of the top-level children where their presence and order do.
 */
#include "DirectionsFixture.h"
#include "runtime/Error.h"

namespace kestrin::maplib {
namespace {

using testing::ElementsAre;

QStringList childNames(const XmlElement& element)
{
    QStringList names;
    for (const XmlElement& child : element.children()) {
        names << child.name();
    }
    return names;
}

TEST(DirectionsOptions, WritesOnlyWhatDiffersFromTheServicesDefaultsInAFixedOrder)
{
    EXPECT_EQ(DirectionsOptions{.locale = ""}.toXML().toXml(),
              "<options><projection>Mercator</projection><shapeFormat>raw</shapeFormat>"
              "<generalize>-1</generalize></options>");

    // The writer's order decides and not that of the initializers: maxLinkId is set second but
    // comes after destinationManeuverDisplay. The avoids become nested elements, while link ids 12
    // and 34 are joined to "12,34". The ambiguities setting has no element, because it acts on the
    // request's address.
    DirectionsOptions options{.destinationManeuverDisplay = false,
                              .maxLinkId = -5,
                              .stateBoundaryDisplay = false,
                              .countryBoundaryDisplay = false,
                              .locale = "de_DE",
                              .sideOfStreetDisplay = false,
                              .generalize = 10,
                              .allToAll = true,
                              .routeType = "pedestrian",
                              .narrativeType = "html",
                              .shapeFormat = "cmp6",
                              .avoids = {"Ferry", "Toll Road"},
                              .mustAvoidLinkIds = {12, 34},
                              .tryAvoidLinkIds = {56},
                              .ambiguities = "list"};
    options.setUnit("k");
    EXPECT_EQ(options.toXML().toXml(),
              "<options><projection>Mercator</projection><unit>k</unit><routeType>pedestrian</routeType>"
              "<narrativeType>html</narrativeType><stateBoundaryDisplay>false</stateBoundaryDisplay>"
              "<countryBoundaryDisplay>false</countryBoundaryDisplay><locale>de_DE</locale>"
              "<sideOfStreetDisplay>false</sideOfStreetDisplay>"
              "<destinationManeuverDisplay>false</destinationManeuverDisplay><maxLinkId>-5</maxLinkId>"
              "<shapeFormat>cmp6</shapeFormat><generalize>10</generalize>"
              "<avoids><avoid>Ferry</avoid><avoid>Toll Road</avoid></avoids><allToAll>true</allToAll>"
              "<mustAvoidLinkIds>12,34</mustAvoidLinkIds><tryAvoidLinkIds>56</tryAvoidLinkIds></options>");
}

using DirectionsRequests = DirectionsFixture;

TEST_F(DirectionsRequests, WritesEveryKindOfLocations)
{
    const auto poi = std::make_shared<Poi>(LatLng(1.5, -2));
    const auto collection = std::make_shared<ShapeCollection>();
    // A line is no stop, so the collection yields a location for its Poi alone.
    collection->add(std::make_shared<LineOverlay>());
    collection->add(poi);
    const QString atPoi = "<location><latLng><lat>1.5</lat><lng>-2</lng></latLng></location>";

    // A single string is split at "to" in either case and lowered, so "Elm TO Oak to Ash" gives
    // elm, oak and ash, whereas strings in a list keep their case and are escaped. From an XML
    // element the location children are taken, without their namespace.
    const std::pair<RouteLocations, QString> cases[] = {
        {QString("Elm TO Oak to Ash"),
         "<location>elm</location><location>oak</location><location>ash</location>"},
        {RouteStops{"A & <B>", LatLng(38.134557, -98.4375),
                    XmlElement::parse("<location><x>1</x></location>"), poi},
         "<location>A &amp; &lt;B&gt;</location>"
         "<location><latLng><lat>38.134557</lat><lng>-98.4375</lng></latLng></location>"
         "<location><x>1</x></location>" +
             atPoi},
        {XmlElement::parse("<any><location xmlns=\"urn:x\">A</location><other/></any>"),
         "<location>A</location>"},
        {collection, atPoi},
    };
    for (const auto& [locations, expected] : cases) {
        client->setLocations(locations);
        client->route();
        EXPECT_EQ(lastRequest("/route?").child("locations").toXml(),
                  "<locations>" + expected + "</locations>");
    }

    // Empty locations drop the whole element instead of writing an empty one.
    client->setLocations({});
    client->route();
    EXPECT_THAT(childNames(lastRequest("/route?")), ElementsAre("options", "mapState"));
}

TEST_F(DirectionsRequests, ANullStopRaisesAndSendsNothing)
{
    // Setting the null stop passes; the error comes when route() writes the locations, before a
    // request goes out.
    client->setLocations(RouteStops{"here", std::shared_ptr<Poi>()});
    EXPECT_THAT([&] { client->route(); },
                testing::ThrowsMessage<Error>("Unrecognized location type passed in Directions.location"));
    EXPECT_TRUE(http.sent("/directions/").empty());
}

TEST_F(DirectionsRequests, EachOperationHasItsAddressAndItsParts)
{
    const QString base = "http://maps.test/directions/v1/";
    route();
    client->optimizedRoute();
    client->routeMatrix();

    const HttpRequest& request = http.last("/route?").request;
    EXPECT_EQ(request.url, base + "route?key=test-key&format=xml&ambiguities=ignore");
    EXPECT_EQ(request.method, HttpRequest::Method::Post);
    EXPECT_EQ(request.contentType, "text/xml");
    EXPECT_EQ(lastRequest("/route?").textAt("mapState/width"), "2400");
    EXPECT_EQ(lastRequest("/route?").textAt("mapState/height"), "1800");
    EXPECT_THAT(childNames(lastRequest("/optimizedRoute?")), ElementsAre("locations", "options", "mapState"));
    EXPECT_THAT(childNames(lastRequest("/routeMatrix?")), ElementsAre("locations", "options"));

    // Nothing here asks for a shape by name: the answered route moves the view to fit its stops,
    // and that triggers the request.
    EXPECT_EQ(http.last("/routeShape?").request.url, base + "routeShape?key=test-key&format=xml");
    EXPECT_THAT(childNames(lastRequest("/routeShape?")), ElementsAre("sessionId", "options", "mapState"));

    // Options are read as the request is built, so the change counts from the next call.
    client->options().ambiguities = "list";
    client->route();
    EXPECT_EQ(http.last("/route?").request.url, base + "route?key=test-key&format=xml");
}

TEST_F(DirectionsRequests, TheKeyKeepsItsEscapesAndCannotLeaveItsQueryValue)
{
    // The existing escape %7C is not encoded again, while the lone % at the end becomes %25. A raw
    // & or # would end the value and + would be read as a space, so these are escaped; the comma
    // and = stay.
    Directions(QString("a%7Cb,c=&d#e+f g%"), RouteStops{"here", "there"}).route();
    EXPECT_TRUE(http.last().request.url.contains("?key=a%7Cb,c=%26d%23e%2Bf%20g%25&format=xml"));
    // A client built from a key instead of a map has no view to describe, hence no mapState.
    EXPECT_THAT(childNames(lastRequest("/route?")), ElementsAre("locations", "options"));
}

} // namespace
} // namespace kestrin::maplib
