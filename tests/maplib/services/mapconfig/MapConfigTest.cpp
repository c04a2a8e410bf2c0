/*
 * Feeds prepared XML answers to a MapConfig client and checks which static Config values they
 * replace and which keep their defaults. A test calls answer() with text built by layer() and
 * coverage(), then reads the Config fields. Config is shared by the whole process, so the fixture
 * resets it before and after a test; otherwise the servers and paths of one test would leak into
 * the next.
 */
#include "maplib/services/mapconfig/MapConfig.h"

#include "maplib/Config.h"
#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

using testing::ElementsAre;

const QString FAILURE = "MapConfig request failed. Default values will be used.";
// The host range becomes one host per number, so 9 to 11 gives t9, t10 and t11, and a/b/c/d is
// what a ZV layer takes as its tile path.
const QString PATTERN = "http://t{$hostrange}.tiles.test/a/b/c/d/{$z}/{$x}";

QString layer(const QString& name, const QString& pattern, const QString& lo = "1", const QString& hi = "2",
              const QString& source = "commercial")
{
    return QString("<layer><name>%1</name><coverage>%2</coverage><urlpattern>%3</urlpattern>"
                   "<hostrange><lo>%4</lo><hi>%5</hi></hostrange></layer>")
        .arg(name, source, pattern, lo, hi);
}

QString coverage(const QString& pattern)
{
    return "<coverage><source><name>open</name></source><source><name>commercial</name>"
           "<request><name>flat</name></request><request><name>mercator</name>"
           "<category><cat>map</cat><cat>sat</cat></category><urlpattern>" +
           pattern + "</urlpattern></request></source></coverage>";
}

class MapConfigTest : public RuntimeTest {
public:
    MapConfigTest() { Config::reset({.platformHost = "p.test"}); }
    ~MapConfigTest() override { Config::reset(); }

    void answer(const QString& layers, const QString& services = {})
    {
        // The client stays in scope until respond() has returned, so it is still alive when the
        // answer reaches it.
        MapConfig client;
        client.sendRequest();
        const QString body =
            "<m><ver>7</ver><services>" + services + "<layers>" + layers + "</layers></services></m>";
        http.last().respond(body.toUtf8());
    }
};

TEST_F(MapConfigTest, AddsASchemeOnlyWhereTheAddressBeginsWithNone)
{
    // httpd.test begins with the letters http but has no scheme, so a check for those letters
    // alone would leave it without one.
    const std::pair<QString, QString> cases[] = {{"httpd.test", "http://httpd.test"},
                                                 {"https://c.test", "https://c.test"}};
    for (const auto& [server, site] : cases) {
        Config::MAP_CONFIG_SERVER = server;
        MapConfig client;
        client.sendRequest();
        EXPECT_EQ(http.last().request.url, site + "/mapconfig?version=2&format=xml");
    }
}

TEST_F(MapConfigTest, TakesTheCoverageAndTheLayersOfItsProvider)
{
    // With no provider named in the deployment, the commercial sat layer is taken and the open map
    // layer is left, so the map path keeps its default.
    const QString layers = layer("sat", PATTERN, "9", "11") + layer("map", PATTERN, "3", "3", "open");
    answer(layers, coverage("http://cover.test:81/coverage?x"));
    EXPECT_EQ(Config::MAP_CONFIG_VERSION, "7");
    EXPECT_EQ(Config::COVERAGE_URL, "cover.test:81");
    EXPECT_EQ(Config::COVERAGE_URL_CATS, "map,sat");
    EXPECT_THAT(Config::ZV_MERC_SAT_SERVER, ElementsAre("t9.tiles.test", "t10.tiles.test", "t11.tiles.test"));
    EXPECT_EQ(Config::ZV_SAT_TILE_PATH, "a/b/c/d");
    EXPECT_EQ(Config::ZV_MAP_TILE_PATH, "tiles/1.0.0/vy/map");

    // Now the open layer is the one that counts. The scheme of the page matches in capitals too,
    // and as it is https, t3.tiles.test gets -s before the tile domain .test.
    Config::reset({.provider = "osm", .tileDomain = ".test"});
    platform().hostingPageAddress = "HTTPS://school.test/map";
    answer(layers);
    EXPECT_THAT(Config::OSM_MAP_SERVER, ElementsAre("t3.tiles-s.test"));
    EXPECT_EQ(Config::OSM_MAP_TILE_PATH, "a/b/c");
    EXPECT_EQ(Config::COVERAGE_URL_CATS, "");
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(MapConfigTest, SkipsLayersAndHostsThatAreOfNoUse)
{
    // In turn: an upper bound below the lower one, a range far too wide, a path of three parts, no
    // host, a user name, and a port above 65535. The good layer that follows shows that reading
    // goes on after a skipped one.
    for (const QString& bad :
         {layer("map", PATTERN, "2", "1"), layer("map", PATTERN, "-1e99", "1e99"),
          layer("map", "http://t.test/a/b/c"), layer("map", "http:///a/b/c/d"),
          layer("map", "http://me@t.test/a/b/c/d"), layer("map", "http://t.test:99999/a/b/c/d")}) {
        // Clears the hyb path set by the round before, which would otherwise satisfy the check
        // below.
        Config::reset(Config::deployment());
        answer(bad + layer("hyb", PATTERN), coverage("http://cover.test?x=/"));
        EXPECT_EQ(Config::ZV_MERC_MAP_SERVER, std::vector<QString>(4, "p.test")) << bad.toStdString();
        EXPECT_EQ(Config::ZV_MAP_TILE_PATH, "tiles/1.0.0/vy/map");
        EXPECT_EQ(Config::ZV_HYB_TILE_PATH, "a/b/c/d");
        EXPECT_EQ(Config::COVERAGE_URL, "p.test");
    }
}

TEST_F(MapConfigTest, StopsAtAFaultAndKeepsWhatItHasReplaced)
{
    MapConfig client;
    client.sendRequest();
    http.last().fail();
    client.sendRequest();
    http.last().respond("<m><ver>7</ver>");
    EXPECT_EQ(Config::MAP_CONFIG_VERSION, "2");

    // map is replaced first; sat has no scheme and ends the reading before hyb. With the failed
    // request and the document cut short above, that makes three log lines.
    answer(layer("map", PATTERN) + layer("sat", "t.test/a/b/c/d") + layer("hyb", PATTERN));
    EXPECT_EQ(Config::ZV_MAP_TILE_PATH, "a/b/c/d");
    EXPECT_EQ(Config::ZV_HYB_TILE_PATH, "tiles/1.0.0/vy/hyb");
    EXPECT_EQ(logLines.count(FAILURE), 3);
}

} // namespace
} // namespace kestrin::maplib
