/*
 * Checks the pictures and map data that the platform serves, and how it turns down bad requests.
 * Picture tests decode the answer and look at sizes or at single pixels, using worldPixel() to get
 * from a position to a tile. The last two tests separate two kinds of refusal: plain addresses
 * fail by HTTP status, while the location services wrap the error in an XML document.
 */
#include "Ask.h"

namespace kestrin::demo::test {
namespace {

/// The colour that the tiles of a map type have at a position.
QColor tileColour(const QString& type, double lat, double lng, int zoom)
{
    // Dividing by 256 gives the tile, the remainder the pixel inside it. Longitude -98.4375 at
    // zoom 16 is world pixel 3801088, which is tile 14848, pixel 0.
    const QPoint pixel = worldPixel(lat, lng, zoom);
    const QString path = QString("/tiles/1.0.0/vy/%1/%2/%3/%4.jpg")
                             .arg(type)
                             .arg(zoom)
                             .arg(pixel.x() / 256)
                             .arg(pixel.y() / 256);
    return askImage(path).pixelColor(pixel.x() % 256, pixel.y() % 256);
}

TEST(Tiles, PutLandAndWaterWhereTheyAre)
{
    // Several points lie close to the 180th meridian on either side, where land or water could end
    // up at the wrong edge of the map.
    const struct {
        const char* name;
        double lat;
        double lng;
        bool water;
    } cases[] = {{"Atlantic", 40, -40, true},     {"Lake Superior", 47.5, -86.5, true},
                 {"Sahara", 25, 10, false},       {"Chukotka", 67, -177, false},
                 {"Siberia", 66, 170, false},     {"Antarctica", -80, 30, false},
                 {"Bering Sea", 57, -179.9, true}};
    for (const auto& [name, lat, lng, water] : cases) {
        for (const int zoom : {3, 10, 18}) {
            for (const char* type : {"map", "sat"}) {
                const QColor colour = tileColour(type, lat, lng, zoom);
                // A pixel counts as water when its blue exceeds its red by more than 30, a test
                // that has to fit both the drawn and the satellite colours.
                EXPECT_EQ(colour.blue() > colour.red() + 30, water) << name << ' ' << type << ' ' << zoom;
            }
        }
    }
}

TEST(Tiles, AreTransparentInTheHybridExceptOnRoads)
{
    // The first point is away from roads and must be fully see-through; the second lies on one.
    EXPECT_EQ(tileColour("hyb", 38.2, -98.5, 16).alpha(), 0);
    EXPECT_GT(tileColour("hyb", 38.134557, -98.4375, 16).alpha(), 0);
}

TEST(Platform, ServesEachPictureAtItsSize)
{
    const std::pair<const char*, QSize> cases[] = {
        {"/cdn/none.png", {256, 256}},         {"/cdn/logo.png", {59, 43}},
        {"/cdn/logo_mobile.png", {65, 11}},    {"/cdn/logo_osm.png", {14, 16}},
        {"/cdn/grab.png", {24, 24}},           {"/cdn/grabbing.png", {24, 24}},
        {"/cdn/via_icon.png", {22, 22}},       {"/tiles/1.0.0/map/2/3/3.jpg", {256, 256}},
        {"/tiles/1.0.0/2/0/0.jpg", {256, 256}}};
    for (const auto& [path, size] : cases) {
        EXPECT_EQ(askImage(path).size(), size) << path;
    }
}

TEST(Platform, CreditsTheAskedMapTypes)
{
    // The encoded comma makes this a list of two types, so hyb must be credited and sat, which was
    // not asked for, must be missing.
    const Document coverage("/coverage?cat=map%2Chyb&zoom=3");
    EXPECT_EQ(coverage.text("/*/hyb/layers/layer/copyrights/copyright/text"), "Natural Earth");
    EXPECT_TRUE(coverage.texts("/*/sat").isEmpty());
}

TEST(Platform, RefusesBadAddressesByTheHttpStatus)
{
    // Zoom 3 has 8 tiles in each direction, numbered 0 to 7, so column 8 and row -1 are both
    // outside. Zoom 19 is refused, while 18 is served in the test above.
    for (const char* target :
         {"/", "/cdn/../etc/passwd", "/cdn/turn_nan.gif", "/cdn/incident_9.png", "/logger/v1/other",
          "/tiles/1.0.0/", "/tiles/1.0.0/vy/map/19/0/0.jpg", "/tiles/1.0.0/vy/map/3/8/0.jpg",
          "/tiles/1.0.0/vy/map/3/0/-1.jpg", "/tiles/1.0.0/vy/other/3/0/0.jpg", "/coverage?zoom=1e99",
          "/maneuvermap?size=99999,99999&center=38,-98", "/maneuvermap?size=10,10&center=38,-98&session=0"}) {
        EXPECT_THAT(ask(target).status, testing::AnyOf(400, 404)) << target;
    }
}

TEST(Platform, RefusesJunkToTheLocationServicesInsideADocument)
{
    // The second number is too large for a double, and the first is not a number at all.
    const QString absurd = "<latLng><lat>nan</lat><lng>1e999</lng></latLng>";
    // Nesting 20,000 elements deep would exhaust the stack of a reader that calls itself for each
    // level.
    const QString deep = QString("<a>").repeated(20'000) + QString("</a>").repeated(20'000);
    // Puts the same junk in each place where one of the operations may look for its input, so one
    // body serves all targets.
    const QString everywhere =
        "<r><origin>%1</origin><location>%1</location><locations><location>%1</location>"
        "<location>%1</location></locations><boundingBox><ul>%1</ul><lr>%1</lr></boundingBox>"
        "<polygon>%1</polygon><line>%1</line><sessionId>%1</sessionId></r>";
    for (const char* target :
         {"/search/v1/radius", "/search/v1/rectangle", "/search/v1/polygon", "/search/v1/corridor",
          "/search/v1/other", "/geocoding/v1/address", "/geocoding/v1/batch", "/geocoding/v1/reverse",
          "/directions/v1/route", "/directions/v1/optimizedRoute", "/directions/v1/routeMatrix",
          "/directions/v1/routeShape", "/traffic/v1/incidents", "/traffic/v1/flow?mapScale=0"}) {
        for (const QString& body :
             {QString(), QString("<r><"), everywhere.arg(absurd), everywhere.arg(deep)}) {
            // Document also expects well-formed XML, so even a broken body must get a readable
            // answer. The message is cut to 40 characters because the deep bodies are huge.
            EXPECT_GE(Document(target, body).status(), 400) << target << ' ' << body.left(40).toStdString();
        }
    }
}

} // namespace
} // namespace kestrin::demo::test
