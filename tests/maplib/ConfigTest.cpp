/*
 * Checks the process-wide settings in Config: how the service addresses are built from a
 * deployment, how a map scale is turned into a zoom level, and how a configuration document
 * overrides single values. The fixture installs one known deployment before each test. The tests
 * then read Config directly or first pass a small XML document through ConfigParser. Since Config
 * is static state shared by the whole program, whatever a test changes lasts until the next reset.
 */
#include "maplib/Config.h"

#include "maplib/util/ConfigParser.h"
#include "runtime/xml/XmlElement.h"
#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

class Settings : public RuntimeTest {
public:
    Settings()
    {
        Config::reset({.platformHost = "p.test:81", .logHost = "log.test", .tileHosts = {"a", "b"}});
    }
    // Puts the default deployment back, or the test hosts would stay in the static settings for
    // later tests.
    ~Settings() override { Config::reset(); }
};

TEST_F(Settings, LieOnThePlatformHostUnlessGivenTheirOwn)
{
    EXPECT_EQ(Config::SEARCH_URL, "http://p.test:81/search/v1/");
    EXPECT_EQ(Config::GEOCODE_URL, "http://p.test:81/geocoding/v1/");
    EXPECT_EQ(Config::TRAFFIC_URL_FLOW, "http://p.test:81/traffic/v1/flow?");
    EXPECT_EQ(Config::NONE_TILE_URL, "http://p.test:81/cdn/none.png");
    EXPECT_EQ(Config::BETA_LOG_SERVER, "p.test:81");
    EXPECT_EQ(Config::LOG_SERVER, "log.test");
    EXPECT_THAT(Config::ZV_MERC_HYB_SERVER, testing::ElementsAre("a", "b"));
    EXPECT_EQ(Config::OSM_SAT_SERVER, std::vector<QString>(4, "p.test:81"));
}

TEST_F(Settings, FindTheZoomLevelNearestToAScale)
{
    // 5079 and 5078 lie on either side of the switch from level 16 to 17, so an error of one in
    // the comparison shows.
    const std::pair<int, int> cases[] = {{443744032, 0}, {6770, 16}, {5079, 16},    {5078, 17},
                                         {1692, 18},     {0, 20},    {166404012, 0}};
    for (const auto& [scale, zoom] : cases) {
        EXPECT_EQ(Config::findTargetZoom(scale), zoom) << scale;
    }
}

TEST_F(Settings, TakeWhatTheConfigurationDocumentHoldsUntilTheNextReset)
{
    ConfigParser::parse(XmlElement::parse("<c><searchVersion>v9</searchVersion><cdnUrl>first</cdnUrl>"
                                          "<cdnUrl>second</cdnUrl><trafficHelpUrl/></c>"));
    EXPECT_EQ(Config::SEARCH_VERSION, "v9");
    // The address was built at the reset, so the new version v9 does not alter it; it still holds
    // v1.
    EXPECT_EQ(Config::SEARCH_URL, "http://p.test:81/search/v1/");
    // Of two elements with the same name the first one counts.
    EXPECT_EQ(Config::CDN_URL, "first");
    EXPECT_EQ(Config::TRAFFIC_HELP_URL, "");
    EXPECT_EQ(Config::MAP_CONFIG_SERVER, "p.test:81");
    EXPECT_EQ(Config::COPYRIGHT_YEAR, "2026");

    Config::reset(Config::deployment());
    EXPECT_EQ(Config::SEARCH_VERSION, "v1");
    EXPECT_EQ(Config::COPYRIGHT_YEAR, "2011");
}

TEST_F(Settings, IgnoreAZoomLimitOutsideTheLevels)
{
    // Nothing is reset between rounds, so a limit wrongly accepted, such as 19, would show at
    // once. 16.9 must not raise the limit to 17.
    for (const QByteArray limit : {"16.9", "1", "19", "1e30", "many", ""}) {
        ConfigParser::parse(XmlElement::parse("<c><maxZoomLevels>" + limit + "</maxZoomLevels></c>"));
        EXPECT_EQ(Config::MAX_MAP_ZOOM_LEVEL, 16) << limit.data();
    }
}

} // namespace
} // namespace kestrin::maplib
