/*
 * Checks how many tiles and screens are reported for each layer type and when the report goes out.
 * Rebuilds and movements raise the counts, and leaving the application, recycling enough tiles or
 * changing the view sends them. Tests cause these events and read the reports back from the
 * recorded requests in a short form. Reading clears all recorded requests, so each check covers
 * only what came after the one before. The last test drives a report object directly, to see
 * counts that are not sent.
 */
#include "maplib/tilemap/view/UsageReport.h"

#include "maplib/tilemap/view/LayerStack.h"
#include "support/MapTest.h"

#include <QUrlQuery>

namespace kestrin::maplib {
namespace {

class Usage : public MapTest {
protected:
    void deactivate() { platform().application->dispatchEvent(Event(Platform::DEACTIVATE)); }

    /// The reports since the last call, each as "type:tiles/screens".
    QString takeReports()
    {
        QStringList reports;
        for (const auto& exchange : http.sent("/transaction")) {
            const QUrlQuery query(QUrl(exchange->request.url));
            reports << query.queryItemValue("t") + ':' + query.queryItemValue("c") + '/' +
                           query.queryItemValue("c2");
        }
        http.clear();
        return reports.join(' ');
    }
};

TEST_F(Usage, PostsItsCountsWhenTheApplicationIsLeftEvenOffTheStage)
{
    makeMap({.size = {550, 475}, .zoom = 3, .center = {38.134557, -98.4375}}).setKey("a&b=c#d");
    // Off the stage the map must still hear the application, since the event is dispatched there
    // and not on the map.
    map->removeFromParent();
    nextRandom = 0.5;
    deactivate();

    const HttpRequest& request = http.last("/transaction").request;
    EXPECT_EQ(request.url, "http://maps.test/logger/v1/transaction?transaction=log&t=m&c=1&c2=1&s=55468004"
                           "&lat=38.134557&lng=-98.4375&key=a%26b%3Dc%23d&height=475&width=550"
                           "&v=7.0.7_ZV_MOBILE&rand=49995&echo=false");
    EXPECT_EQ(request.method, HttpRequest::Method::Post);
    EXPECT_EQ(request.body, "post=works");

    takeReports();
    deactivate();
    // The first report used up the counts, and with nothing counted since there is nothing to
    // send.
    EXPECT_EQ(takeReports(), "");
}

TEST_F(Usage, AZoomReportsAfterItsRebuildAndTheRestBefore)
{
    // The map's first rebuild has counted one tile and one screen. A change of zoom rebuilds
    // before it reports, so both rebuilds are in the report, 2/2; the other changes report first,
    // so their own rebuild waits for the next one.
    const std::vector<std::pair<std::function<void()>, QString>> cases{
        {[this] { map->zoomIn(); }, "a:2/2 h:2/2"},
        {[this] {
             map->setCenter({1, 2}, 5);
         },
         "a:2/2 h:2/2"},
        {[this] {
             map->setCenter({1, 2});
         },
         "a:1/1 h:1/1"},
        {[this] {
             map->setCenterXY({1, 2});
         },
         "a:1/1 h:1/1"},
        {[this] {
             map->setSize({100, 100});
         },
         "a:1/1 h:1/1"},
        {[this] { map->setMapType("map"); }, "a:1/1 h:1/1"},
        {[this] { map->removeTileLayer(map->hybLayer()); }, "a:1/1 h:1/1"}};
    for (const auto& [change, reports] : cases) {
        makeMap({.type = "hyb"});
        change();
        EXPECT_EQ(takeReports(), reports);
    }
}

TEST_F(Usage, TheFifthRecycledColumnSendsAReport)
{
    map->scrollMap(4 * 256, 0);
    EXPECT_EQ(takeReports(), "");
    // The total is 1 + 5 * (4 - 2) = 11. Sending it starts the count afresh, so the sixth column
    // below sends nothing.
    map->scrollMap(256, 0);
    // The first rebuild, and five columns of four rows less the two spare ones.
    EXPECT_EQ(takeReports(), "m:11/1");
    map->scrollMap(256, 0);
    EXPECT_EQ(takeReports(), "");
}

TEST_F(Usage, MovementsAddUpToScreenfuls)
{
    makeMap({.size = {550, 475}});
    for (int stroke = 0; stroke < 2; ++stroke) {
        drag({300, 100}, {200, 100});
    }
    deactivate();
    // Two strokes of 100 pixels stay below the width of 550, so the one screen is that of the
    // first rebuild.
    EXPECT_TRUE(takeReports().endsWith("/1"));

    map->slideMapByOffset({-100, 0});
    map->scrollMap(0, 256);
    deactivate();
    EXPECT_EQ(takeReports(), "m:3/1");

    clock.advance(SLIDE_TIME);
    // The slide is about nine views wide, yet the report counts a single screen.
    map->slideMapByOffset({5000, 5000});
    map->scrollMap(0, 256);
    deactivate();
    EXPECT_TRUE(takeReports().endsWith("/1"));
}

TEST_F(Usage, ThePlaceholderAndOpenDataAreNeverReported)
{
    for (const MapSetup& setup : {MapSetup{.type = "none"}, {.provider = Constants::TILE_PROVIDER_OSM}}) {
        // On a map with reported layers this zoom would send a report.
        makeMap(setup).zoomIn();
        EXPECT_EQ(takeReports(), "");
    }
}

TEST_F(Usage, AReportZeroesThePlaceholdersCountsWhileItIsShown)
{
    makeMap({.type = Constants::MAP_TYPE_NONE});
    LayerStack stack(*map);
    stack.start(Constants::MAP_TYPE_NONE);
    UsageReport usage(*map, stack);
    // A reference, so the checks below see what flush() does to the counts.
    const UsageReport::Counts& counts = usage.counts(LayerRole::None);

    usage.countRebuild(map->center());
    // A movement of a full view width adds one screen to the one from the rebuild.
    usage.countMovement({map->width(), 0});
    EXPECT_EQ(counts, (UsageReport::Counts{.tiles = 1, .screens = 2}));
    usage.flush();
    EXPECT_EQ(counts, UsageReport::Counts{});

    stack.setShown(LayerRole::None, false);
    // The hidden layer still counts the rebuild, but flush() now passes it over and leaves the
    // counts standing.
    usage.countRebuild(map->center());
    usage.flush();
    EXPECT_EQ(counts, (UsageReport::Counts{.tiles = 1, .screens = 1}));
    EXPECT_EQ(takeReports(), "");
}

} // namespace
} // namespace kestrin::maplib
