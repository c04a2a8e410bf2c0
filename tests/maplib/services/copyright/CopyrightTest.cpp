/*
 * Tests the credit line that the map shows in a corner. A map sends a coverage request, the test
 * answers it with XML credits by map type, and the text, colour, link and position of the map's
 * text field are compared. Mobile and desktop maps differ: the first asks once and shows a link
 * that fades, the second asks again as the view changes and lists the sources.
 */
#include "runtime/text/TextField.h"
#include "support/LongTexts.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

const QString COVERAGE = "/coverage?";

// Builds the credits of one map type. An empty entry leads each list and must not show up in the
// line. The texts go in as they are, so a caller has to escape markup itself.
QByteArray credits(const QByteArray& mapType, const QByteArrayList& texts)
{
    QByteArray entries;
    for (const QByteArray& text : texts) {
        entries += "<copyright><text>" + text + "</text></copyright>";
    }
    return "<" + mapType + "><layers><layer><copyrights><copyright/>" + entries +
           "</copyrights></layer></layers></" + mapType + ">";
}

class Attribution : public MapTest {
public:
    // Looks the field up among the map's direct children each time, so it also works after makeMap
    // has replaced the map.
    TextField& field() const
    {
        for (const auto& child : map->children()) {
            if (auto* text = dynamic_cast<TextField*>(child.get())) {
                return *text;
            }
        }
        throw std::logic_error("The map has no attribution");
    }

    // Answers the newest coverage request. The content may be broken XML on purpose.
    void answer(const QByteArray& content)
    {
        http.last(COVERAGE).respond("<coverage>" + content + "</coverage>");
    }
};

TEST_F(Attribution, SendsTheViewsEdgesMoreExactlyTheCloserItIs)
{
    // The view reaches 200 by 150 pixels from the centre; the world is 256 * 2^zoom pixels wide.
    const std::pair<int, QString> cases[] = {{5, "-9%2C-7%2C9%2C7"},
                                             {6, "-4.4%2C-3.3%2C4.4%2C3.3"},
                                             {11, "-0.14%2C-0.10%2C0.14%2C0.10"},
                                             {12, "-0.069%2C-0.051%2C0.069%2C0.051"}};
    for (const auto& [zoom, edges] : cases) {
        makeMap({.zoom = zoom, .center = {0, 0}});
        EXPECT_EQ(http.last(COVERAGE).request.url,
                  "http://maps.test/coverage?format=xml&projection=sm&cat=map%2Csat%2Chyb&zoom=" +
                      QString::number(zoom) + "&loc=" + edges);
    }
}

TEST_F(Attribution, AMobileMapAsksOnceAndShowsALinkThatFadesAway)
{
    // Moves the view while the first request is still open; a mobile map must not send a second.
    map->zoomIn();
    EXPECT_EQ(http.sent(COVERAGE).size(), 1U);
    EXPECT_EQ(field().text(), "");

    answer(credits("map", {"A"}));
    EXPECT_EQ(field().text(), "Terms");
    EXPECT_EQ(field().boundsIn(map.get()).bottomRight(), QPointF(392, 300));
    driver.click(field().boundsIn(map.get()).center());
    EXPECT_EQ(openedLinks, QStringList{"http://maps.test/terms"});

    // After nine of ten seconds a tenth of the opacity is left. At ten the fade must also have
    // stopped its timer, or the clock would not be idle.
    clock.advance(9000);
    EXPECT_NEAR(field().alpha(), 0.1, 1e-9);
    clock.advance(1000);
    EXPECT_EQ(field().text(), "");
    EXPECT_TRUE(clock.isIdle());
}

TEST_F(Attribution, ADesktopMapCreditsTheSourcesOfItsMapType)
{
    // Quotes around a source are removed, and escaped markup appears as plain characters. There is
    // no block for hyb, so its line has no portions.
    const QByteArray both = credits("map", {"\"A\"", "&lt;b&gt;B"}) + credits("sat", {"S"});
    const std::tuple<QString, QString, QString, QRgb> cases[] = {
        {"map", "zv", "©2011 Zelvan - Portions  ©2011 A, <b>B | Terms", 0x000000},
        {"none", "osm", "©2011 Zelvan - Portions  A, <b>B | Terms", 0xFFFFFF},
        {"sat", "zv", "©2011 Zelvan - Portions  ©2011 S | Terms", 0xFFFFFF},
        {"hyb", "zv", "©2011 Zelvan | Terms", 0xFFFFFF},
    };
    for (const auto& [type, provider, line, color] : cases) {
        makeMap({.type = type, .mobile = false, .provider = provider});
        answer(both);
        EXPECT_EQ(field().text(), line);
        EXPECT_EQ(field().textFormat(0).color, color);
    }
}

TEST_F(Attribution, ACreditKeepsAFewHundredCharacters)
{
    // The limit applies to each credit by itself: the short one before it stays whole and the long
    // one is cut to 500 characters.
    const QString text = ordinaryWords(10'000);
    makeMap({.mobile = false});
    answer(credits("map", {"A", text.toUtf8()}));
    EXPECT_EQ(field().text(), "©2011 Zelvan - Portions  ©2011 A, " + text.left(500) + " | Terms");
}

TEST_F(Attribution, ADesktopMapShowsOnlyTheNewestReadableOutcome)
{
    makeMap({.mobile = false}).zoomIn();
    EXPECT_EQ(http.sent(COVERAGE).size(), 2U);
    // Two requests were sent but one is open, since the newer one replaced the first.
    EXPECT_EQ(http.pending(COVERAGE).size(), 1U);
    answer(credits("map", {"\"OpenStreetMap and contributors, CC-BY-SA\""}));
    EXPECT_EQ(field().textFormat(field().text().indexOf("CC-BY")).url, Config::COPYRIGHT_URL_CC);

    map->zoomIn();
    // An unreadable answer leaves the earlier credits in place, whereas the failed transfer below
    // takes them away.
    answer("<broken");
    EXPECT_TRUE(field().text().contains("OpenStreetMap and contributors"));
    map->zoomIn();
    http.last(COVERAGE).fail();
    EXPECT_EQ(field().text(), "©2011 Zelvan | Terms");
}

TEST_F(Attribution, AsksTheSecureHostFromASecurePageAndNobodyWithoutAHost)
{
    // Set before the map is made, because making it already sends the coverage request.
    platform().hostingPageAddress = "https://school.test/";
    makeMap({.mobile = false});
    EXPECT_TRUE(http.last(COVERAGE).request.url.startsWith("https://maps-s.test/coverage?"));

    Config::COVERAGE_URL = "";
    map->zoomIn();
    EXPECT_EQ(http.sent(COVERAGE).size(), 1U);
}

} // namespace
} // namespace kestrin::maplib
