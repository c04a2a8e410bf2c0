/*
 * Checks the geocoding client in both directions: the XML it posts for one address, several
 * addresses or a position, and how it turns an answer into candidates, composed address texts and
 * map pins. Some tests build a response straight from a small document, while those of limits,
 * events and pinning go through the client and the recorded HTTP requests. The request matters to
 * the reading too, since its candidate limit cuts the answer.
 */
#include "maplib/services/geocode/Geocoder.h"

#include "maplib/services/PositionXml.h"
#include "maplib/tilemap/pois/PinMapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "maplib/tilemap/pois/SearchPinMapIcon.h"
#include "support/LongTexts.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

// The options as written by a client without a map and with untouched settings; there is no box to
// send.
const QString OPTIONS = "<options><maxResults>-1</maxResults><thumbMaps>true</thumbMaps>"
                        "<ignoreLatLngInput>false</ignoreLatLngInput></options>";
const QByteArray AT_41 = "<displayLatLng><latLng><lat>41</lat><lng>-99</lng></latLng></displayLatLng>";

// One result stands for one address asked, and its candidates are the locations inside.
QByteArray result(const QByteArrayList& candidates)
{
    return "<result><locations><location>" + candidates.join("</location><location>") +
           "</location></locations></result>";
}

QByteArray answerWith(const QByteArray& results, const QByteArray& more = {})
{
    return "<r><info/><results>" + results + "</results>" + more + "</r>";
}

GeocoderResponse read(const QByteArray& results, const QByteArray& more = {})
{
    return GeocoderResponse(XmlElement::parse(answerWith(results, more)));
}

class GeocoderTest : public MapTest {
protected:
    QString sentTo(const QString& path) const { return http.last("/geocoding/v1/" + path).request.body; }

    Geocoder client{KEY};
    // Declared after the client it watches, as members are built in this order.
    EventLog log{client, GeocoderEvent::GEOCODE_RESPONSE, GeocoderEvent::REVERSE_GEOCODE_RESPONSE,
                 GeocoderEvent::GEOCODE_ERROR_EVENT, GeocoderEvent::HTTP_ERROR_EVENT};
};

TEST_F(GeocoderTest, EachOperationHasItsDocumentAndItsEvent)
{
    client.geocode("Oak & Elm");
    EXPECT_EQ(sentTo("address?"),
              "<address><location><street>Oak &amp; Elm</street></location>" + OPTIONS + "</address>");

    // With parts given, the one-line location is not sent, though a plain string travels as the
    // street. City and state go out as adminArea5 and adminArea3.
    GeocoderLocation parts{.location = "unused", .street = "1 Oak", .postalCode = "67"};
    parts.setCity("Ash");
    parts.setState("KS");
    client.geocode({"", parts});
    EXPECT_EQ(sentTo("batch?"), "<batch>" + OPTIONS +
                                    "<locations><location/><location><street>1 Oak</street>"
                                    "<postalCode>67</postalCode><adminArea3>KS</adminArea3><adminArea5>Ash</"
                                    "adminArea5></location></locations></batch>");

    client.reverseGeocode({1.5, -2});
    EXPECT_EQ(sentTo("reverse?"),
              "<reverse><location><latLng><lat>1.5</lat><lng>-2</lng></latLng></location>" + OPTIONS +
                  "</reverse>");

    // The answers come in another order than the requests, and the events follow the answers. A
    // document that cannot be parsed gives the geocode error, a failed request the HTTP error.
    http.last("reverse?").respond(answerWith(""));
    http.last("address?").respond(answerWith(""));
    http.last("batch?").respond("<r>");
    client.geocode("");
    http.last("address?").fail();
    EXPECT_EQ(log.take(), "reverse-geocode-response geocode-response geocode-error-event http-error-event");
}

TEST_F(GeocoderTest, SendsTheBoxOfItsOptionsOrElseTheViewOfItsMap)
{
    const auto sentBox = [this] {
        client.geocode("Oak");
        return readBoundingBox(XmlElement::parse(sentTo("address?").toUtf8()).child("options/boundingBox"));
    };
    client.setMap(map.get());
    EXPECT_EQ(sentBox(), map->boundsLL());

    const RectLL box({2, 1}, {1, 2});
    client.setOptions(GeocoderOptions(5, false, box));
    EXPECT_EQ(sentBox(), box);

    // A map in the options wins over the box still set beside it, and its view is read at the
    // request, after the move.
    client.options().map = map;
    map->setCenter({10, 10});
    EXPECT_EQ(sentBox(), map->boundsLL());
}

TEST_F(GeocoderTest, ReadsCandidatesAndComposesTheirAddress)
{
    // In the first candidate city wins over adminArea5, and adminArea3 supplies the state. The
    // second has a display position without a longitude and the third a longitude of 200, beyond
    // 180, so neither position is taken.
    const auto answer = read(
        result({"<street>1 Oak</street><adminArea5>no</adminArea5><city>Ash</city><adminArea3>KS</adminArea3>"
                "<postalCode>67</postalCode><dragPoint>true</dragPoint><latLng><lat>1</lat><lng>2</lng></"
                "latLng>" +
                    AT_41,
                "<city>Ash</city><state>KS</state><displayLatLng><latLng><lat>41</lat></latLng></"
                "displayLatLng>"}) +
            result({"<postalCode>67</postalCode><latLng><lat>1</lat><lng>200</lng></latLng>"}),
        "<options><ignoreLatLngInput>true</ignoreLatLngInput></options>");
    // The two addresses have two candidates and one; locations() lists them in one row.
    EXPECT_EQ(answer.results().size(), 2);
    const auto& candidates = answer.locations();
    ASSERT_EQ(candidates.size(), 3);
    EXPECT_EQ(candidates[0].location, "1 Oak Ash, KS 67");
    EXPECT_EQ(candidates[1].location, "Ash, KS");
    EXPECT_EQ(candidates[2].location, "67");
    EXPECT_EQ(candidates[0].displayLatLng, LatLng(41, -99));
    EXPECT_EQ(candidates[0].roadLatLng, LatLng(1, 2));
    EXPECT_TRUE(candidates[0].isDragPoint);
    EXPECT_FALSE(candidates[1].displayLatLng || candidates[2].roadLatLng || candidates[2].city());
    // A pin needs a usable position, which the first candidate alone has.
    EXPECT_EQ(answer.pois().size(), 1);

    // An options element that is present but lacks maxResults gives 0, whereas a missing element
    // leaves the default -1.
    EXPECT_EQ(answer.options().maxResults, 0);
    EXPECT_TRUE(answer.options().ignoreLatLngInput && !answer.options().thumbMaps);
    EXPECT_EQ(read("").options().maxResults, -1);
}

TEST_F(GeocoderTest, EachAddressKeepsNoMoreCandidatesThanTheRequestAskedFor)
{
    std::vector<std::shared_ptr<const GeocoderResponse>> answers;
    client.addEventListener(GeocoderEvent::GEOCODE_RESPONSE, this,
                            [&](const GeocoderEvent& event) { answers.push_back(event.geocoderResponse); });
    const QByteArray answer = answerWith(result({"<city>A</city>", "<city>B</city>", "<city>C</city>"}) +
                                         result({"<city>D</city>"}));
    // The answer is the same in both passes. The limit of 2 applies per address: A and B of the
    // first, dropping C, then D of the second.
    for (const int most : {2, GeocoderOptions::NO_LIMIT}) {
        client.setOptions(GeocoderOptions(most));
        client.geocode({"Ash", "Oak"});
        http.last("batch?").respond(answer);
    }
    const auto cities = [](const GeocoderResponse& response) {
        QStringList cities;
        for (const GeocoderLocation& candidate : response.locations()) {
            cities << candidate.city().value_or("");
        }
        return cities.join(' ');
    };
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(cities(*answers[0]), "A B D");
    EXPECT_EQ(answers[0]->results().size(), 2U);
    EXPECT_EQ(cities(*answers[1]), "A B C D");
}

TEST_F(GeocoderTest, ACandidateKeepsAFewHundredCharactersOfEachPartWhileTheDocumentKeepsAll)
{
    const QString text = ordinaryWords(10'000);
    const QString kept = text.left(500);
    const QByteArray sent = text.toUtf8();
    std::shared_ptr<const GeocoderResponse> answer;
    client.addEventListener(GeocoderEvent::GEOCODE_RESPONSE, this,
                            [&](const GeocoderEvent& event) { answer = event.geocoderResponse; });
    client.geocode("Oak");
    http.last("address?")
        .respond(answerWith(result({"<street>" + sent + "</street><city>" + sent +
                                    "</city><state>KS</state><mapUrl>" + sent + "</mapUrl>" + AT_41})));

    ASSERT_TRUE(answer);
    const GeocoderLocation& candidate = answer->locations().at(0);
    EXPECT_EQ(candidate.street, kept);
    EXPECT_EQ(candidate.city(), kept);
    // The text is composed from the parts after they are cut, so it can itself exceed 500
    // characters.
    EXPECT_EQ(candidate.location, kept + " " + kept + ", KS");
    EXPECT_EQ(answer->pois().at(0)->infoContent().text(), kept + "\n" + kept + ", KS\n\nLatLng: 41,-99\n\n");
    // A link cut short would no longer work, and this one is kept whole.
    EXPECT_EQ(candidate.mapUrl, text);
    EXPECT_EQ(answer->xml().textAt("results/result/locations/location/street"), text);
}

TEST_F(GeocoderTest, ASingleCandidateGetsAPlainPinWithEscapedTexts)
{
    const QByteArray candidate = result(
        {"<street>A&amp;B</street><city>&lt;Ash</city><state>KS</state><postalCode>67</postalCode>" + AT_41});
    const auto poi = read(candidate).pois().at(0);
    EXPECT_TRUE(std::dynamic_pointer_cast<PinMapIcon>(poi->icon()));
    EXPECT_EQ(poi->infoWindowTitleText(), "&lt;Ash, KS 67");
    EXPECT_EQ(poi->infoContent().text(), "A&amp;B\n&lt;Ash, KS 67\n\nLatLng: 41,-99\n\n");
    EXPECT_FALSE(poi->draggable());

    // The answer is read anew so that its pin is built with mobile off, where it can be dragged.
    makeMap({.mobile = false});
    EXPECT_TRUE(read(candidate).pois().at(0)->draggable());
}

TEST_F(GeocoderTest, OnAMapItPinsTheCandidatesAndFitsTheViewUnlessSwitchedOff)
{
    client.setMap(map.get());
    // The pass without pins has to come first, since the pins of the other would remain and be
    // counted.
    for (const bool addToMap : {false, true}) {
        client.addToMap = addToMap;
        client.geocode("Oak");
        http.last("address?").respond(answerWith(result({AT_41, AT_41})));
        EXPECT_EQ(map->shapes().size(), addToMap ? 2 : 0);
    }
    EXPECT_NEAR(map->center().lat(), 41, 0.001);
    // Two candidates get pins of the search kind, unlike the plain pin of a single one.
    EXPECT_TRUE(std::dynamic_pointer_cast<SearchPinMapIcon>(map->displayedPois().at(0)->icon()));
}

} // namespace
} // namespace kestrin::maplib
