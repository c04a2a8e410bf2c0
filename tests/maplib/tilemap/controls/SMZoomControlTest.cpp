/*
 * Drives the zoom control by touch and by mouse and reads the result from the map's zoom and from
 * pixels. The fixture puts a control on a mobile map at zoom 10; the desktop test makes its own
 * map and adds a new control to it.
 */
#include "maplib/tilemap/controls/SMZoomControl.h"

#include "maplib/util/Tooltip.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

constexpr QPoint PLUS(20, 21);
// On the button but off its symbol, so the colour read here is that of the button, which tells
// whether it is lit.
constexpr QPoint BESIDE_PLUS(12, 27);
constexpr QPoint MINUS(20, 59);
/// On the background, midway between the two buttons.
constexpr QPoint BETWEEN_BUTTONS(3, 40);

class ZoomControl : public MapTest {
public:
    ZoomControl() { addControl(); }

    void addControl()
    {
        control = std::make_shared<SMZoomControl>(40);
        map->addControl(control, MapCornerPlacement());
    }

    bool plusIsLit() const
    {
        const QRgb color = driver.colorAt(BESIDE_PLUS);
        return qGreen(color) > qBlue(color) + 50;
    }

    std::shared_ptr<SMZoomControl> control;
};

TEST_F(ZoomControl, EachTapZoomsOneLevelHoweverOftenTheControlWasAdded)
{
    // Adding the control again must not leave it listening twice, or a single tap would go from 10
    // to 12.
    map->removeControl(control);
    map->addControl(control);
    driver.touchTap(PLUS);
    EXPECT_EQ(map->zoom(), 11);
    driver.doubleClick(MINUS);
    EXPECT_EQ(map->zoom(), 9);
}

TEST_F(ZoomControl, APressBesideTheButtonsOrOneThatSlidesOffOrIsCancelledDoesNothing)
{
    const LatLng center = map->center();
    driver.press(BETWEEN_BUTTONS);
    driver.move({200, 200});
    // Gives a drag time to take effect, so the centre compared at the end shows that none began.
    clock.advance(DRAG_TICK);
    driver.release({200, 200});
    driver.touchTap(BETWEEN_BUTTONS);

    driver.press(PLUS);
    EXPECT_TRUE(plusIsLit());
    driver.move({200, 200});
    clock.advance(DRAG_TICK);
    driver.release({200, 200});
    EXPECT_FALSE(plusIsLit());

    driver.touch({PLUS});
    driver.cancelTouch();
    EXPECT_FALSE(plusIsLit());
    EXPECT_EQ(map->zoom(), 10);
    EXPECT_EQ(map->center(), center);
}

TEST_F(ZoomControl, TurnsItsSymbolsDarkOverSatellitePictures)
{
    EXPECT_EQ(driver.colorAt(PLUS), 0xFFFFFFU);
    map->setMapType("hyb");
    EXPECT_EQ(driver.colorAt(PLUS), 0x424443U);
    driver.press(MINUS);
    EXPECT_EQ(driver.colorAt(MINUS), 0x424443U);
    // Without high contrast the control's own symbol colour is used, even over this map type.
    control->setStyle({.symbolColor = 0x123456, .useHighContrast = false});
    EXPECT_EQ(driver.colorAt(PLUS), 0x123456U);
}

TEST_F(ZoomControl, OnADesktopLightsUpShowsATooltipAndZoomsOnAClick)
{
    makeMap({.type = "sat", .mobile = false});
    addControl();
    const auto tooltip = control->children().last()->sharedAs<Tooltip>();

    driver.move(PLUS);
    EXPECT_TRUE(plusIsLit());
    EXPECT_EQ(driver.colorAt(PLUS), 0xFFFFFFU);
    clock.advance(900);
    EXPECT_TRUE(tooltip->isVisible());
    EXPECT_EQ(tooltip->label(), "Zoom In");
    EXPECT_EQ(tooltip->position(), QPointF(-20, 10));

    driver.click(PLUS);
    EXPECT_EQ(map->zoom(), 11);
    EXPECT_FALSE(tooltip->isVisible());
    driver.move(MINUS);
    EXPECT_FALSE(plusIsLit());
    EXPECT_EQ(tooltip->label(), "Zoom Out");
}

TEST_F(ZoomControl, OutlivesItsMap)
{
    // Moved to the root first, the control stays on the stage when the map goes and has to light
    // up with no map behind it.
    driver.root().addChild(control);
    map->removeFromParent();
    map.reset();
    driver.press(PLUS);
    EXPECT_TRUE(plusIsLit());
    driver.release(PLUS);
    EXPECT_FALSE(plusIsLit());
}

} // namespace
} // namespace kestrin::maplib
