/*
 * Checks which round distances the two scale bars pick for a zoom and latitude, and that the
 * control on a map picks again when the map moves.
 */
#include "maplib/tilemap/scales/ScaleSet.h"

#include "maplib/tilemap/scales/DrawnScale.h"
#include "maplib/tilemap/scales/ScaleControl.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

QString describe(const ScaleSet& scales)
{
    const auto bar = [](const DrawnScale& drawn) {
        return QString("%1 in %2").arg(drawn.label()).arg(drawn.length());
    };
    return bar(scales.imperialBar()) + ", " + bar(scales.metricBar());
}

TEST(ScaleSet, ShowsTheRoundDistancesNearestToAHundredPixels)
{
    // Ground per pixel halves from the equator to latitude 60, so at zoom 10 the metric bar drops
    // from 10 km to 5 km at much the same length.
    const std::tuple<int, double, QString> cases[] = {
        {2, 0, "2000 mi in 82, 5000 km in 127"}, {10, 0, "10 mi in 111, 10 km in 66"},
        {10, -60, "5 mi in 125, 5 km in 71"},    {12, 0, "2 mi in 100, 5000 m in 130"},
        {12, 61, "1 mi in 103, 2000 m in 107"},  {18, 0, "200 ft in 103, 50 m in 84"},
        {18, 89, "20 ft in 125, 5 m in 100"},
    };
    for (const auto& [zoom, latitude, bars] : cases) {
        EXPECT_EQ(describe(ScaleSet(zoom, {latitude, 0})), bars);
    }
    EXPECT_EQ(ScaleSet::findTargetZoom(150), 10);
}

using ScaleBar = MapTest;

TEST_F(ScaleBar, FollowsADesktopMapThatAsksForOne)
{
    Config::reset({.showScales = true});
    EXPECT_FALSE(TileMap(KEY).getLogoPlacement(1));

    Config::reset({.mobile = false, .showScales = true});
    TileMap desktop(KEY, 2, LatLng(0, 0));
    // The control is found by its place in the child order, second from the end.
    const auto control = desktop.childAt(desktop.numChildren() - 2)->sharedAs<ScaleControl>();
    ASSERT_TRUE(control);
    EXPECT_EQ(control->position(), QPointF(10, 475 - 30));

    // At zoom 2 the world is 1024 pixels wide, and latitude 60 lies 1024 / 2π * ln(tan 75°), about
    // 215 pixels, from the equator.
    desktop.scrollMap(0, 215); // to latitude 60
    EXPECT_EQ(control->scaleSet().metricBar().label(), "2000 km");
    desktop.setCenter({0, 0}, 18);
    EXPECT_EQ(control->scaleSet().metricBar().label(), "50 m");
}

} // namespace
} // namespace kestrin::maplib
