/*
 * Checks how a map places, lists and drops its controls and which logo it shows. Positions follow
 * from the corner, the offset and the sizes of map and control, and are worked out again when the
 * map is resized. A newly added control, or the logo on a map without controls, sits directly
 * below the cursor manager, which is how the tests get hold of it.
 */
#include "maplib/tilemap/CursorManager.h"
#include "maplib/tilemap/LogoType.h"
#include "maplib/tilemap/controls/DefaultControlSet.h"
#include "maplib/tilemap/controls/LogoControl.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

class MapControlsTest : public MapTest {
public:
    DisplayObject& belowCursorLayer() const
    {
        return *map->childAt(map->childIndex(map->cursorManager()) - 1);
    }
};

TEST_F(MapControlsTest, KeepsControlsInTheirCornersThroughAResize)
{
    // Offsets count inwards from the corner. At the right and bottom edges of the 800 by 480 map
    // that gives 800 - 30 - 6 = 764 and 480 - 20 + 5 = 465.
    const std::pair<MapCorner, QPointF> cases[] = {{MapCorner::TOP_LEFT, {6, -5}},
                                                   {MapCorner::TOP_RIGHT, {764, -5}},
                                                   {MapCorner::BOTTOM_LEFT, {6, 465}},
                                                   {MapCorner::BOTTOM_RIGHT, {764, 465}}};
    for (const auto& [corner, position] : cases) {
        // Back to the small size, so that the position checked below comes from the resize and not
        // from the addition.
        map->setSize({400, 300});
        const auto control = std::make_shared<LogoControl>("", 30, 20);
        map->addControl(control, MapCornerPlacement(corner, {6, -5}));
        EXPECT_EQ(&belowCursorLayer(), control.get());
        map->setSize({800, 480});
        EXPECT_EQ(control->position(), position);
    }
}

TEST_F(MapControlsTest, AddsAControlOnceAndLetsGoOfOneThatWasTakenAway)
{
    const auto placed = std::make_shared<Control>();
    const auto loose = std::make_shared<Control>();
    loose->setPosition({7, 8});
    map->addControl(placed, MapCornerPlacement(MapCorner::TOP_RIGHT, {38, 125}));
    // The second addition is ignored along with its placement, so the control keeps its top right
    // corner.
    map->addControl(placed, MapCornerPlacement());
    map->addControl(loose);
    map->refreshLayout();
    EXPECT_THAT(map->getControls(), testing::ElementsAre(placed, loose));
    EXPECT_EQ(placed->position(), QPointF(400 - 2 * 38, 125));
    EXPECT_EQ(loose->position(), QPointF(7, 8));

    // A control that has moved to another parent leaves the list but must not be pulled out of its
    // new home.
    driver.root().addChild(loose);
    map->removeAllControls();
    EXPECT_TRUE(map->getControls().empty());
    EXPECT_EQ(placed->parent(), nullptr);
    EXPECT_EQ(loose->parent(), &driver.root());
}

TEST_F(MapControlsTest, OnlyDesktopBuildsTakeADefaultSet)
{
    const DefaultControlSet set{{std::make_shared<Control>(), std::make_shared<Control>()}};
    map->addDefaultControlSet(set);
    EXPECT_TRUE(map->getControls().empty());
    makeMap({.mobile = false}).addDefaultControlSet(set);
    EXPECT_EQ(map->getControls(), set.controls);
}

TEST_F(MapControlsTest, ShowsTheLogoOfTheBuildAndProvider)
{
    const std::tuple<MapSetup, QString, QPoint> cases[] = {{{}, "/logo_mobile.png", {3, 282}},
                                                           {{.mobile = false}, "/logo.png", {15, 223}},
                                                           {{.provider = "osm"}, "/logo_osm.png", {3, 277}}};
    for (const auto& [setup, picture, position] : cases) {
        makeMap(setup);
        http.last(picture).respondWithImage(solidImage({1, 1}, Qt::red));
        EXPECT_EQ(driver.colorAt(position), 0xFF0000U) << picture.toStdString();
    }
}

TEST_F(MapControlsTest, MovesOnlyLogosThatExist)
{
    const MapCornerPlacement topRight(MapCorner::TOP_RIGHT, {-5, 5});
    for (int slot = -1; slot <= 2; ++slot) {
        map->setLogoPlacement(slot, topRight);
        EXPECT_EQ(map->getLogoPlacement(slot) == topRight, slot == LogoType::LOGO_ZV_LOGO);
    }
    // The offset of -5 pushes the logo over the right edge: 400 + 5 less its width of 65 is 340,
    // and 740 is the same sum for 800.
    EXPECT_EQ(belowCursorLayer().position(), QPointF(340, 5));
    map->setSize({800, 480});
    EXPECT_EQ(belowCursorLayer().position(), QPointF(740, 5));
}

} // namespace
} // namespace kestrin::maplib
