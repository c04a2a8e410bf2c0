/*
 * Runs the search, geocoding and traffic clients against a fake HTTP layer that records requests
 * and leaves the answers to the test. A client sends, the test picks the exchange by a part of its
 * address and responds or fails it, and the client's listeners have run by the time that call
 * returns. The tests cover which key is sent, which event ends a request, what happens when a
 * listener destroys the client, and how long an answer keeps its XML document.
 */
#include "maplib/services/geocode/Geocoder.h"
#include "maplib/services/search/Search.h"
#include "maplib/services/traffic/TrafficService.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

// One hit with a single shape point: enough for a successful search and, when the client has a
// map, for one shape on it.
const QByteArray ONE_HIT =
    "<r><info/><search><searchResults><hit><shapePoints><p><lat>41</lat><lng>-99</lng></p>"
    "</shapePoints></hit></searchResults></search></r>";

class ServiceClientTest : public MapTest {
protected:
    // The key belongs to the class, not to a client, so it would carry over into the next test.
    void TearDown() override { Search::globalKey.clear(); }

    // Sends a search and cuts the key out of the raw address, up to the next ampersand, so its
    // percent encoding stays visible. The request is left unanswered.
    QString sentKey(Search& client)
    {
        client.search(request);
        return http.last("/search/").request.url.section("key=", 1).section('&', 0, 0);
    }

    // Records the three events a search can end in. Comparing the whole text of the log therefore
    // also shows that no second event came.
    static std::unique_ptr<EventLog> outcomesOf(Search& client)
    {
        return std::make_unique<EventLog>(client, SearchEvent::SEARCH_RESPONSE,
                                          SearchEvent::SEARCH_ERROR_EVENT, SearchEvent::HTTP_ERROR_EVENT);
    }

    SearchRequestRadius request;
};

TEST_F(ServiceClientTest, SendsTheMapsKeyOrItsOwnOrThatOfItsClassEncodedOnce)
{
    Search client;
    EXPECT_EQ(sentKey(client), "");
    Search::globalKey = "a|b=%";
    EXPECT_EQ(sentKey(client), "a%7Cb%3D%25");
    EXPECT_EQ(Geocoder().key(), "");
    // The key is decoded once when set, also from the %u form, and encoded once when sent: %2526
    // becomes %26 and goes out as %2526 again.
    client.setKey("c%7cd%u003D%2526");
    EXPECT_EQ(sentKey(client), "c%7Cd%3D%2526");
    // The map's key goes before the client's own, which in turn went before that of the class.
    client.setMap(map.get());
    EXPECT_EQ(sentKey(client), KEY);
}

TEST_F(ServiceClientTest, EveryRequestEndsInExactlyOneEvent)
{
    Search client(KEY);
    const auto log = outcomesOf(client);
    // All of these arrive as completed transfers; an unreadable body, a missing header and a
    // failing status end in the same event.
    for (const char* body :
         {"", "Bad gateway", "<r><info></r>", "<r/>", "<r><info><statusCode>500</statusCode></info></r>"}) {
        client.search(request);
        http.last("radius?").respond(body);
        EXPECT_EQ(log->take(), "search-error-event") << body;
    }
    // When the transfer itself fails the event is a different one, whatever the kind of failure.
    for (const auto kind : {HttpFailure::Kind::Io, HttpFailure::Kind::Security}) {
        client.search(request);
        http.last("radius?").fail(kind);
        EXPECT_EQ(log->take(), "http-error-event");
    }
}

TEST_F(ServiceClientTest, AnswersInAnyOrderKeepTheirRequestAndNameTheChosenTarget)
{
    EventDispatcher target;
    // The events name this target, although the listeners are registered on the client and are
    // called there.
    Search client(KEY, &target);
    std::vector<SearchEvent> events;
    const auto keep = [&](const SearchEvent& event) { events.push_back(event); };
    client.addEventListener(SearchEvent::SEARCH_RESPONSE, this, keep);
    client.addEventListener(SearchEvent::HTTP_ERROR_EVENT, this, keep);

    const SearchRequestPolygon second;
    // Ids are handed out in sequence as requests are constructed, and the fixture's request was
    // the last one made before this.
    EXPECT_EQ(second.requestId().toInt(), request.requestId().toInt() + 1);
    client.search(request);
    client.search(second);
    // The later request is answered first, so an answer matched by order of sending would carry
    // the wrong id and the wrong response type.
    http.last("polygon?").respond(ONE_HIT);
    http.last("radius?").fail();

    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].requestId, second.requestId());
    EXPECT_TRUE(std::dynamic_pointer_cast<const SearchResponsePolygon>(events[0].searchResponse));
    EXPECT_EQ(events[0].target(), &target);
    EXPECT_EQ(events[1].requestId, request.requestId());
    EXPECT_TRUE(events[1].errorEvent && !events[1].searchResponse);
}

TEST_F(ServiceClientTest, AListenerMayDestroyTheClientWhoseOtherAnswersAreThenDiscarded)
{
    auto client = std::make_unique<Search>(KEY);
    const auto log = outcomesOf(*client);
    // Destroys the client while it is still dispatching this very event.
    client->addEventListener(SearchEvent::SEARCH_RESPONSE, this, [&] { client.reset(); });
    client->search(request);
    client->search(request);
    // The first answer destroys the client and the second finds it gone. The log outlives the
    // client and must hold one event, not two.
    for (const auto& exchange : http.pending("radius?")) {
        exchange->respond(ONE_HIT);
    }
    EXPECT_EQ(log->take(), "search-response");
}

TEST_F(ServiceClientTest, AListenerOfTheMapMayDestroyTheClient)
{
    auto client = std::make_unique<Search>(map.get());
    // Showing the hit moves the map, so this listener runs, and destroys the client, while the
    // client is still handling its answer.
    map->addEventListener(TileMapEvent::ZOOM_END, this, [&] { client.reset(); });
    client->search(request);
    http.last("radius?").respond(ONE_HIT);
    EXPECT_FALSE(client);
    // The shape belongs to the map by then and stays after the client is gone.
    EXPECT_EQ(map->shapes().size(), 1);
}

TEST_F(ServiceClientTest, AnAnswerLetsItsDocumentGoOnceReadAndParsesTheSameAgainWhenAsked)
{
    // One body serves all three clients, since each reads its own section and the shared header.
    const QByteArray body =
        "<r><info><messages><message>Busy</message></messages><message>late</message><copyright><text> Ours "
        "</text></copyright></info><search><locations><l><street>1 Main</street></l></locations></search>"
        "<options><maxResults>3</maxResults></options><Incidents><i><id>9</id></i></Incidents></r>";
    std::shared_ptr<const ServiceResponse> told;
    bool heldWhenTold = false;
    // Notes inside the listener whether the document is still held; looking only afterwards would
    // not show that it was let go before the event.
    const auto take = [&](std::shared_ptr<const ServiceResponse> response) {
        told = std::move(response);
        heldWhenTold = told->holdsDocument();
    };
    Search search(KEY);
    search.addEventListener(SearchEvent::SEARCH_RESPONSE, this,
                            [&](const SearchEvent& event) { take(event.searchResponse); });
    Geocoder geocoder(KEY);
    geocoder.addEventListener(GeocoderEvent::GEOCODE_RESPONSE, this,
                              [&](const GeocoderEvent& event) { take(event.geocoderResponse); });
    TrafficService traffic(KEY);
    traffic.addEventListener(TrafficServiceEvent::INCIDENTS_RESPONSE, this,
                             [&](const TrafficServiceEvent& event) { take(event.response); });

    // Each kind of answer reads a part of its own, besides the header, only when asked.
    const struct {
        std::function<void()> ask;
        std::function<QString(const ServiceResponse&)> ownPart;
        QString expected;
    } clients[] = {
        {[&] { search.search(SearchRequestRectangle()); },
         [](const ServiceResponse& answer) {
             return dynamic_cast<const SearchResponseRectangle&>(answer)
                 .locations()
                 .value()
                 .at(0)
                 .street.value();
         },
         "1 Main"},
        {[&] { geocoder.geocode(QString("1 Main")); },
         [](const ServiceResponse& answer) {
             return QString::number(dynamic_cast<const GeocoderResponse&>(answer).options().maxResults);
         },
         "3"},
        {[&] {
             traffic.incidents(TrafficRequestIncidents(RectLL({41, -101}, {40, -100})));
         },
         [](const ServiceResponse& answer) {
             return dynamic_cast<const TrafficResponseIncident&>(answer).incidents().at(0)->id().value();
         },
         "9"},
    };
    for (const auto& client : clients) {
        SCOPED_TRACE(client.expected.toStdString());
        // Forgets the previous client's answer, so that the assertion below cannot pass on it.
        told.reset();
        client.ask();
        http.last("maps.test").respond(body);
        ASSERT_TRUE(told);
        // Has to come before the parts are read, because reading them parses the body again and
        // holds the document from then on.
        EXPECT_FALSE(heldWhenTold || told->holdsDocument());

        EXPECT_EQ(client.ownPart(*told), client.expected);
        EXPECT_EQ(textsOf(told->messages().value()), QStringList({"Busy", "late"}));
        EXPECT_EQ(told->copyrightText(), "Ours");
        EXPECT_TRUE(told->holdsDocument());
        // The document parsed on demand must equal a fresh parse of the bytes that were sent.
        EXPECT_EQ(told->xml().toXml(), XmlElement::parse(body).toXml());
    }
}

} // namespace
} // namespace kestrin::maplib
