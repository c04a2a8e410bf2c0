/*
 * Checks the requests that a TrafficService sends for markets, incidents and the flow picture, and
 * the events that follow the answers. The service takes either a key or a map, and its view, and
 * so the box and the picture size, come from that map or from a request object. Tests read what
 * was sent from the fixture's http, set nextRandom to make the random part of the address
 * predictable, and answer with trafficAnswer(). Listeners must be added before an answer is given,
 * since the events are raised by it.
 */
#include "maplib/services/traffic/TrafficService.h"

#include "TrafficAnswers.h"
#include "maplib/tilemap/overlays/ImageOverlay.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"
#include "support/LongTexts.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

using testing::ThrowsMessage;

class TrafficClient : public MapTest {
public:
    // Parses the latest incidents request anew at each call, so after a second send it speaks of
    // the second one.
    XmlElement incidentsRequest() const { return XmlElement::parse(http.last("/incidents?").request.body); }

    static QString queryOf(const HttpRequest& request)
    {
        QStringList pairs = request.url.section('?', 1).split('&');
        // Sorting makes the comparison independent of the order in which the service writes the
        // parameters, so expected queries are listed alphabetically.
        pairs.sort();
        return pairs.join('&');
    }
};

TEST_F(TrafficClient, MarketsAreFetchedAndIncidentsPostedEachWithItsOwnRandomNumber)
{
    TrafficService service(QString("a%7Cb"));
    // The address carries ten times the random number: 0.25 gives 2.5 and 0.5 gives 5. Setting it
    // anew between the calls shows that each request draws its own.
    nextRandom = 0.25;
    service.markets();
    nextRandom = 0.5;
    service.incidents(TrafficRequestIncidents(RectLL({41, -101}, {40.5, -100}), {{"a<&b"}}));

    const HttpRequest& markets = http.last("http://maps.test/traffic/v1/markets?").request;
    EXPECT_EQ(markets.method, HttpRequest::Method::Get);
    // The key was passed in already encoded and goes out unchanged; encoding it again would turn
    // its percent sign into %25.
    EXPECT_EQ(queryOf(markets), "key=a%7Cb&outFormat=xml&rand=2.5");
    const HttpRequest& incidents = http.last("http://maps.test/traffic/v1/incidents?").request;
    EXPECT_EQ(incidents.contentType, "text/xml");
    EXPECT_EQ(queryOf(incidents), "inFormat=xml&key=a%7Cb&outFormat=xml&rand=5");
    EXPECT_EQ(incidents.body, "<traffic><boundingBox><ul><latLng><lat>41</lat><lng>-101</lng></latLng></ul>"
                              "<lr><latLng><lat>40.5</lat><lng>-100</lng></latLng></lr></boundingBox>"
                              "<filters><filter>a&lt;&amp;b</filter></filters></traffic>");
}

TEST_F(TrafficClient, TheIncidentsBoxIsTheCurrentViewWithItsMarginUpToTheDateLine)
{
    TrafficService service(map.get());
    // Made before the map is moved, yet the box has to match the later view: the request refers to
    // the map and reads it when it is sent.
    const TrafficRequestIncidents request(*map);
    map->setCenter({0, 0}, 10);
    service.incidents(request);
    // At zoom 10 the world is 256 times 1024 pixels wide. The view is 400 by 300 and gets a margin
    // of 512 on each side, so its edges lie 200 + 512 = 712 and 150 + 512 = 662 pixels from the
    // centre. Taking latitude as linear works only because the centre is on the equator.
    const double degreesPerPixel = 360.0 / (256 << 10);
    EXPECT_NEAR(*incidentsRequest().numberAt("boundingBox/ul/latLng/lng"), -712 * degreesPerPixel, 0.002);
    EXPECT_NEAR(*incidentsRequest().numberAt("boundingBox/lr/latLng/lat"), -662 * degreesPerPixel, 0.002);
    EXPECT_EQ(incidentsRequest().child("filters").toXml(),
              "<filters><filter>incidents</filter><filter>construction</filter></filters>");

    map->setCenter({38, -98}, 3);
    service.incidents();
    // At zoom 3 the world is 2048 pixels wide, so 712 pixels are about 125 degrees. West of -98
    // that would be -223, which is held at -180; the eastern edge at about 27 is not affected.
    EXPECT_EQ(incidentsRequest().numberAt("boundingBox/ul/latLng/lng"), -180);
    EXPECT_NEAR(*incidentsRequest().numberAt("boundingBox/lr/latLng/lng"), -98 + 712 * 360.0 / 2048, 0.2);
}

TEST_F(TrafficClient, TheFlowPictureCoversTheViewWithItsMarginAndItsKeyStaysOneValue)
{
    // The key is decoded and then encoded again as one value. The comma may stand plain, but the
    // ampersand and the hash have to stay encoded, or they would begin another parameter or a
    // fragment.
    map->setKey("a%2Cb%26c#d");
    nextRandom = 0.125;
    // The service is a temporary, so the overlay has to work without it from here on.
    const auto overlay = TrafficService(map.get()).flowOverlay();

    EXPECT_EQ(
        overlay->getImageURL(),
        QString("http://maps.test/traffic/v1/flow?key=a,b%26c%23d&rand=1.25&mapScale=") +
            QString::number(map->getTrafficMercatorScale()) + "&mapLat=" + formatNumber(map->center().lat()) +
            "&mapLng=" + formatNumber(map->center().lng()) + "&mapHeight=1324&mapWidth=1424&projection=merc");
    // The corners are the view of 400 by 300 widened by 512 on each side, which agrees with the
    // width of 1424 and the height of 1324 in the address. Two pixels are allowed for rounding.
    EXPECT_LE((map->llToPix(overlay->shapePoints()[0]) - QPointF(-512, -512)).manhattanLength(), 2);
    EXPECT_LE((map->llToPix(overlay->shapePoints()[1]) - QPointF(912, 812)).manhattanLength(), 2);
}

TEST_F(TrafficClient, WithoutAMapItNeedsOneFromTheCaller)
{
    TrafficService service(KEY);
    // With neither a map of its own nor a request there is no view to ask about. The messages
    // differ in the kind of request they name.
    EXPECT_THAT([&] { service.incidents(); },
                ThrowsMessage<Error>("Must pass in a TrafficRequestIncidents, TileMap, or have set the map"));
    EXPECT_THAT([&] { service.flowUrl(TrafficRequestFlow(nullptr)); },
                ThrowsMessage<Error>("Must pass in a TrafficRequestFlow, TileMap, or have set the map"));
    // Unlike the two calls above, this one gives null and does not throw, so a caller has to check
    // the result.
    EXPECT_FALSE(service.flowOverlay());
    // A map that comes with the request is enough, even if the service has none.
    EXPECT_TRUE(service.flowUrl(TrafficRequestFlow(map.get())).contains("mapWidth=1424"));
}

TEST_F(TrafficClient, EveryRequestEndsInOneEventThatNamesIt)
{
    TrafficService service(map.get());
    QStringList events;
    for (const auto type :
         {TrafficServiceEvent::MARKETS_RESPONSE, TrafficServiceEvent::INCIDENTS_RESPONSE,
          TrafficServiceEvent::TRAFFIC_ERROR_EVENT, TrafficServiceEvent::HTTP_ERROR_EVENT}) {
        service.addEventListener(type, this, [&](const TrafficServiceEvent& event) {
            events << event.type() + " " + QString::fromStdString(std::string(event.requestCode)) + " " +
                          (event.response ? QString::number(event.response->statusCode()) : "none");
            // An event has either a response or an error, not both and not neither. A broken
            // document still comes with a response, of status -1; only a failed transfer has an
            // error instead.
            EXPECT_NE(bool(event.response), event.errorEvent.has_value());
        });
    }
    service.markets();
    // Each request is answered before the next is sent, so last() finds the one still open.
    for (const QByteArray& body : {trafficAnswer(""), trafficAnswer("", 500), QByteArray("<broken")}) {
        service.incidents();
        http.last("/incidents?").respond(body);
    }
    service.incidents();
    http.last("/incidents?").fail(HttpFailure::Kind::Security);
    // The first request is answered last, and its event must still carry its own name and not that
    // of the incidents sent in between.
    http.last("/markets?").respond(trafficAnswer(""));

    EXPECT_THAT(events, testing::ElementsAre("incidents-response incidents-response 0",
                                             "traffic-error-event incidents-response 500",
                                             "traffic-error-event incidents-response -1",
                                             "http-error-event incidents-response none",
                                             "markets-response markets-response 0"));
}

TEST_F(TrafficClient, AnAnswersBodyIsLetGoBeforeItsListenersHearIt)
{
    // Thousands of records are made from one answer: its text is not to stay beside them.
    TrafficService service(map.get());
    // A QByteArray shares its data between copies and is detached only when no other copy is left.
    // Inside the listener this local one must therefore be the last holder, which shows that the
    // text has been let go on the way.
    const QByteArray body = trafficAnswer("");
    int heard = 0;
    for (const auto type : {TrafficServiceEvent::MARKETS_RESPONSE, TrafficServiceEvent::INCIDENTS_RESPONSE}) {
        service.addEventListener(type, this, [&] {
            ++heard;
            EXPECT_TRUE(body.isDetached());
        });
    }
    service.markets();
    service.incidents();
    http.last("/markets?").respond(body);
    http.last("/incidents?").respond(body);
    // Without this count the test would also pass if no listener was ever called.
    EXPECT_EQ(heard, 2);
}

TEST_F(TrafficClient, ARecordKeepsAFewHundredCharactersOfATextForPeopleWhileTheDocumentKeepsAll)
{
    const QString text = ordinaryWords(10'000);
    const QString kept = text.left(500);
    TrafficService service(map.get());
    std::shared_ptr<TrafficResponseIncident> incidents;
    std::shared_ptr<TrafficResponseMarket> markets;
    // The listeners keep the responses beyond their events; the casts give null for a response of
    // another class, which the assertion below catches.
    service.addEventListener(
        TrafficServiceEvent::INCIDENTS_RESPONSE, this, [&](const TrafficServiceEvent& event) {
            incidents = std::dynamic_pointer_cast<TrafficResponseIncident>(event.response);
        });
    service.addEventListener(TrafficServiceEvent::MARKETS_RESPONSE, this,
                             [&](const TrafficServiceEvent& event) {
                                 markets = std::dynamic_pointer_cast<TrafficResponseMarket>(event.response);
                             });
    service.markets();
    service.incidents();
    http.last("/incidents?")
        .respond(
            trafficAnswer("<Incidents>" +
                          trafficRecord("<id>" + text + "</id><shortDesc>" + text + "</shortDesc><fullDesc>" +
                                        text + "</fullDesc><iconURL>" + text + "</iconURL>") +
                          "</Incidents>"));
    http.last("/markets?")
        .respond(trafficAnswer("<markets>" +
                               trafficRecord("<city>" + text + "</city><state>" + text + "</state>") +
                               "</markets>"));

    ASSERT_TRUE(incidents && markets);
    const TrafficIncident& incident = *incidents->incidents().at(0);
    EXPECT_EQ(incident.shortDesc(), kept);
    EXPECT_EQ(incident.fullDesc(), kept);
    // An id or an address that was cut would point to something else, so these two stay whole.
    EXPECT_EQ(incident.id(), text);
    EXPECT_EQ(incident.iconURL(), text);
    const TrafficMarket& market = *markets->markets()->at(0);
    EXPECT_EQ(market.city(), kept);
    EXPECT_EQ(market.state(), kept);
    // The shortening applies to the values of the record only, and the document beside it still
    // gives the whole text by its path.
    EXPECT_EQ(incidents->xml().textAt("Incidents/record/fullDesc"), text);
    EXPECT_EQ(markets->xml().textAt("markets/record/city"), text);
}

} // namespace
} // namespace kestrin::maplib
