/*
 * Checks how the XML answers of the search service become results, places, shapes and pins, and
 * what a Search client does with them. The byte array helpers nest: point() goes into hit(),
 * hits() wraps a list of these, and answerWith() puts it into a whole document with a status code.
 * Tests of plain reading use read(), which parses such a document without any request. Tests of
 * limits, events and the map send a request through a client first and then answer it by way of
 * the fixture's http.
 */
#include "maplib/services/search/Search.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/MapIconText.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/text/SimpleHtml.h"
#include "support/LongTexts.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

QByteArray point(const QByteArray& lat, const QByteArray& lng)
{
    return "<latLng><lat>" + lat + "</lat><lng>" + lng + "</lng></latLng>";
}

QByteArray hit(const QByteArray& content = {}, const QByteArray& lat = "41")
{
    // The coordinates are passed as text so that a test can give one that is no number. Without
    // arguments the hit lies at 41, -99, on the globe, and so gets a pin.
    return "<hit><shapePoints>" + point(lat, "-99") + "</shapePoints>" + content + "</hit>";
}

QByteArray answerWith(const QByteArray& search, const QByteArray& status = "0")
{
    return "<r><info><statusCode>" + status + "</statusCode></info><search>" + search + "</search></r>";
}

QByteArray hits(const QByteArray& list)
{
    return "<searchResults>" + list + "</searchResults>";
}

SearchResponseBase read(const QByteArray& search)
{
    return SearchResponseBase(XmlElement::parse(answerWith(search)));
}

QString numberOn(const Poi& poi)
{
    QString text;
    // An icon may have children that are not text, and the cast passes over those. With no text
    // child the result is a null QString, which compares equal to an empty literal.
    for (const auto& child : poi.icon()->children()) {
        if (const auto number = std::dynamic_pointer_cast<MapIconText>(child)) {
            text += number->text();
        }
    }
    return text;
}

using SearchAnswers = MapTest;

TEST_F(SearchAnswers, WhatIsMissingIsNoneOrTheDefault)
{
    // An empty element counts 0 results, while a document that merely lacks the count gives -1. A
    // caller can therefore tell no answer from an answer without a total.
    EXPECT_EQ(SearchResponseBase(XmlElement()).resultsCount(), 0);
    const auto empty = read("");
    EXPECT_EQ(empty.resultsCount(), -1);
    EXPECT_EQ(empty.radius(), 20);
    EXPECT_EQ(empty.units(), "m");
    EXPECT_TRUE(empty.results().empty() && empty.pois().empty());
    EXPECT_FALSE(empty.origin() || empty.locations() || empty.boundingBox() || empty.polygon() ||
                 empty.line() || empty.sessionId() || empty.recordInfoIds() || empty.hostedDataList());

    // The defaults of 20 and m hold only where the whole options element is absent; once it is
    // there, a radius or unit it lacks is none. Of 7x the leading number is read, and a box with
    // one corner is no box.
    const auto sparse = read("<options><maxMatches>7x</maxMatches></options><boundingBox><ul>" +
                             point("1", "2") + "</ul><lr/></boundingBox>");
    EXPECT_EQ(sparse.maxMatches(), 7);
    EXPECT_FALSE(sparse.radius() || sparse.units() || sparse.boundingBox());
}

TEST_F(SearchAnswers, ReadsHitsPlacesShapesAndEchoes)
{
    // Entries of a list are taken whatever their element is called: other, l, h, m and d all
    // count. The location has its lat and lng directly inside it, whereas the origin wraps them in
    // a latLng element; both forms give a position.
    const auto answer = read(
        "<resultsCount>12</resultsCount><sessionId>s</sessionId><options><radius>2.5</radius></options>" +
        hits(hit("<name>Inn</name><resultNumber>3.9</resultNumber><distance>far</distance>"
                 "<fields><N>old</N><N>new</N><zip>1</zip></fields>") +
             "<other/>") +
        "<origin>" + point("1", "2") +
        "<adminArea3 type='State'>KS</adminArea3><adminArea5>Ash</adminArea5>"
        "<dragPoint>true</dragPoint></origin><locations><l><lat>3</lat><lng>4</lng></l></locations>"
        "<boundingBox><ul>" +
        point("5", "1") + "</ul><lr>" + point("4", "2") +
        "</lr></boundingBox>"
        "<polygon>" +
        point("1", "2") + "<gap/>" + point("3", "4") +
        "</polygon><ids><id>a</id></ids>"
        "<hostedDataList><h><name>t</name><fields><field>N</field></fields></h></hostedDataList>"
        "<mapDataList><m><dts><x>7</x><x>no</x></dts></m></mapDataList>"
        "<remoteDataList><d><shapePoints>" +
        point("1", "2") + "</shapePoints></d></remoteDataList>");

    // Stops the test here if a hit is lost, as the indexing below would otherwise run past the end
    // of the list.
    ASSERT_EQ(answer.results().size(), 2);
    const SearchResult& first = answer.results()[0];
    EXPECT_EQ(first.name, "Inn");
    // A fraction is cut off, not rounded: 3.9 gives 3.
    EXPECT_EQ(first.resultNumber, 3);
    EXPECT_EQ(first.distance, std::nullopt);
    EXPECT_EQ(first.center(), LatLng(41, -99));
    // Of two fields with one name the later wins, and names are compared with their case, so zip
    // does not answer to ZIP.
    EXPECT_EQ(first.field("N"), "new");
    EXPECT_EQ(first.field("ZIP"), "");
    // A distance that is absent reads as 0, whereas the unreadable far of the first hit reads as
    // none.
    EXPECT_EQ(answer.results()[1].distance, 0);
    EXPECT_FALSE(answer.results()[1].fields || answer.results()[1].center());

    const SearchOrigin origin = answer.origin().value();
    EXPECT_EQ(origin.latLng, LatLng(1, 2));
    EXPECT_EQ(origin.adminArea3Type, "State");
    // An area without a type attribute has an empty type; an area that is absent altogether has
    // none.
    EXPECT_EQ(origin.adminArea5Type, "");
    EXPECT_EQ(origin.adminArea1Type, std::nullopt);
    EXPECT_TRUE(origin.dragPoint);
    EXPECT_EQ(answer.locations().value().at(0).latLng, LatLng(3, 4));
    EXPECT_EQ(answer.boundingBox(), RectLL({5, 1}, {4, 2}));
    EXPECT_EQ(answer.polygon(), LatLngCollection({{1, 2}, {3, 4}}));

    EXPECT_EQ(answer.resultsCount(), 12);
    EXPECT_EQ(answer.radius(), 2.5);
    EXPECT_EQ(answer.sessionId(), "s");
    EXPECT_EQ(answer.recordInfoIds(), QStringList{"a"});
    EXPECT_EQ(answer.hostedDataList().value().at(0).fieldNames, QStringList{"N"});
    // The unreadable entry keeps its place as an empty one, so the positions of the others do not
    // shift. The polygon above differs: its gap is dropped.
    EXPECT_THAT(answer.mapDataList().value().at(0).categories, testing::ElementsAre(7, std::nullopt));
    EXPECT_EQ(answer.remoteDataList().value().at(0).shapePoints.size(), 1);
}

TEST_F(SearchAnswers, OnlyHitsOnTheGlobeGetAPinAndOnlySeveralGetNumbers)
{
    // The four hits in the middle have no usable latitude: a word, nothing, a number too large for
    // a double, and one beyond the pole. They get no pin but still count, so the last pin shows 6,
    // its place among the hits, and not 2.
    const auto answer =
        read(hits(hit() + hit("", "north") + hit("", "") + hit("", "1e999") + hit("", "91") + hit()));
    ASSERT_EQ(answer.pois().size(), 2);
    EXPECT_EQ(numberOn(*answer.pois()[0]), "1");
    EXPECT_EQ(numberOn(*answer.pois()[1]), "6");
    EXPECT_EQ(answer.pois()[0]->infoWindowTitleText(), "Location Details");
    EXPECT_EQ(answer.pois()[0]->rolloverContent().text(), "Click for Details");

    // A lone pin carries no number. Its name holds markup characters, and the rollover keeps them
    // escaped so that they show as text instead of taking effect.
    const auto single = read(hits(hit("<name>B&amp;B &lt;b&gt;</name>"))).pois().at(0);
    EXPECT_EQ(numberOn(*single), "");
    EXPECT_EQ(single->rolloverContent().text(), "B&amp;B &lt;b&gt;");
    EXPECT_TRUE(single->draggable() && single->snapback());
}

TEST_F(SearchAnswers, APinShowsThePartsOfTheAddressThatTheHitHas)
{
    // Each part brings its own separators, so a state without a city has no comma before it. A
    // phone number of ten digits with one hyphen after the third is rewritten with points, while
    // eleven digits or two hyphens leave it as sent. A distance gets two decimals and its unit in
    // words, and a distance of 0 adds no line.
    const std::pair<const char*, const char*> cases[] = {
        {"<fields><Address>1 &lt;i&gt; St</Address><City>Ash</City><State>KS</State><ZIP>67</ZIP></fields>",
         "1 &lt;i&gt; St\nAsh, KS 67\n\n"},
        {"<fields><City>Ash</City><Phone>555-0101234</Phone></fields>", "Ash\n\nPhone: 555.010.1234\n\n"},
        {"<fields><State>KS</State><Phone>18005550123</Phone></fields>", "KS\n\nPhone: 18005550123\n\n"},
        {"<fields><Phone>555-010-1234</Phone></fields>", "Phone: 555-010-1234\n\n"},
        {"<distance>1.5</distance><distanceUnit>k</distanceUnit>", "1.50 kilometers from center\n\n"},
        {"<distance>0</distance><distanceUnit>m</distanceUnit>", ""},
    };
    for (const auto& [content, text] : cases) {
        EXPECT_EQ(read(hits(hit(content))).pois().at(0)->infoContent().text(), text);
    }
}

TEST_F(SearchAnswers, ReachTheMapBeforeTheEventAsTheClientIsSetAtThatMoment)
{
    const struct {
        bool addToMap, bestFitMap;
        const char* status;
        size_t pins;
        bool moves;
    } cases[] = {{true, true, "0", 2, true},
                 {true, false, "0", 2, false},
                 {false, true, "0", 0, false},
                 {true, true, "400", 0, false}};
    for (const auto& row : cases) {
        // A new map for each row, so that pins and a moved centre do not carry over to the next.
        Search client(&makeMap({}));
        const LatLng center = map->center();
        // Starts empty so that a row expecting 0 pins fails if neither event comes, instead of
        // passing by chance.
        std::optional<size_t> pinsAtEvent;
        for (const auto type : {SearchEvent::SEARCH_RESPONSE, SearchEvent::SEARCH_ERROR_EVENT}) {
            client.addEventListener(type, this, [&] { pinsAtEvent = map->shapes().size(); });
        }
        client.search(SearchRequestRadius());
        // Set after the request has gone out: the client has to look at both settings when the
        // answer arrives, not when search() is called.
        client.addToMap = row.addToMap;
        client.bestFitMap = row.bestFitMap;
        // Two hits at different latitudes, neither of them chosen as the centre of the map, give
        // the best fit something to move to. Without the pins on the map there is nothing to fit,
        // so the third row stays put.
        http.last("radius?").respond(answerWith(hits(hit() + hit("", "42")), row.status));
        EXPECT_EQ(pinsAtEvent, row.pins);
        EXPECT_EQ(map->center() != center, row.moves);
    }
}

TEST_F(SearchAnswers, KeepNoMoreHitsThanTheRequestAskedForWhileTheCountStaysTheServices)
{
    Search client(map.get());
    // Shared ownership keeps the answers alive after their events, so that all three can be
    // compared at the end.
    std::vector<std::shared_ptr<const SearchResponseCommon>> answers;
    client.addEventListener(SearchEvent::SEARCH_RESPONSE, this,
                            [&](const SearchEvent& event) { answers.push_back(event.searchResponse); });
    const QByteArray five = "<resultsCount>5</resultsCount>" +
                            hits(hit("<name>1</name>") + hit("<name>2</name>") + hit("<name>3</name>") +
                                 hit("<name>4</name>") + hit("<name>5</name>"));
    // The same five hits are sent each time, so it is the client that cuts the list. A limit of 3
    // keeps the first three with their pins, 5 keeps all, and 0 means no limit.
    for (const int most : {3, 5, 0}) {
        SearchRequestRadius request;
        request.setMaxMatches(most);
        client.search(request);
        http.last("radius?").respond(answerWith(five));
    }
    ASSERT_EQ(answers.size(), 3U);
    const auto names = [](const SearchResponseCommon& answer) {
        QStringList names;
        for (const SearchResult& result : answer.results()) {
            names << result.name.value_or("");
        }
        return names.join(' ');
    };
    EXPECT_EQ(names(*answers[0]), "1 2 3");
    // The total is the figure sent by the service, so it can exceed the number of results kept.
    EXPECT_EQ(answers[0]->resultsCount(), 5);
    EXPECT_EQ(answers[0]->pois().size(), 3U);
    EXPECT_EQ(names(*answers[1]), "1 2 3 4 5");
    EXPECT_EQ(names(*answers[2]), "1 2 3 4 5");
}

TEST_F(SearchAnswers, KeepAFewHundredCharactersOfATextForPeopleWhileTheDocumentKeepsAll)
{
    const QString text = ordinaryWords(10'000);
    // Ordinary words are cut at any character.
    const QString kept = text.left(500);
    const QByteArray sent = text.toUtf8();
    Search client(map.get());
    std::shared_ptr<const SearchResponseRadius> answer;
    client.addEventListener(SearchEvent::SEARCH_RESPONSE, this, [&](const SearchEvent& event) {
        answer = std::dynamic_pointer_cast<const SearchResponseRadius>(event.searchResponse);
    });
    client.search(SearchRequestRadius());
    http.last("radius?").respond(
        "<r><info><copyright><text>" + sent + "</text><imageUrl>" + sent +
        "</imageUrl></copyright></info><search><origin><street>" + sent + "</street></origin>" +
        hits(hit("<key>" + sent + "</key><name>" + sent + "</name><fields><Address>" + sent +
                 "</Address><City>Ash</City></fields>")) +
        "</search></r>");

    // Also fails if the response is of another class than the radius one, since the cast in the
    // listener then gives null.
    ASSERT_TRUE(answer);
    const SearchResult& result = answer->results().at(0);
    EXPECT_EQ(result.name, kept);
    EXPECT_EQ(result.field("Address"), kept);
    EXPECT_EQ(result.field("City"), "Ash");
    EXPECT_EQ(answer->origin()->street, kept);
    EXPECT_EQ(answer->copyrightText(), kept);
    // The pin is made from the shortened address and escapes it afterwards, so the cut cannot fall
    // inside an entity.
    EXPECT_EQ(answer->pois().at(0)->infoContent().text(), escapeHtml(kept) + "\nAsh\n\n");
    // A cut would make another key or address of them.
    EXPECT_EQ(result.key, text);
    EXPECT_EQ(answer->copyrightImageUrl(), text);
    // The parsed document is untouched by the shortening, so the full text can still be had by its
    // path.
    EXPECT_EQ(answer->xml().textAt("search/searchResults/hit/fields/Address"), text);
    EXPECT_EQ(answer->xml().textAt("search/origin/street"), text);
}

} // namespace
} // namespace kestrin::maplib
