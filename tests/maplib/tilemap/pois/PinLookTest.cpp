/*
 * Checks that pins of one style are painted from a shared picture and look no different from pins
 * that paint themselves. addPins() sets out three pins on the loaded tiles, and area() cuts the
 * surroundings of one out of the frame for comparison. The third pin shares no look, so its pixels
 * are the reference; in the second test the middle pin stays unchanged, to show that a change
 * really was visible.
 */
#include "PoiFixture.h"
#include "maplib/tilemap/pois/PinMapIcon.h"

namespace kestrin::maplib {
namespace {

/// Three pins in a row: the first two share their look, the third has a hidden label and so paints its own.
class PinLooks : public PoiFixture {
public:
    static constexpr QPoint TIPS[] = {{100, 150}, {200, 150}, {300, 150}};

    void addPins()
    {
        for (const QPoint tip : TIPS) {
            pins.push_back(std::make_shared<PinMapIcon>());
            map->addShape(std::make_shared<Poi>(map->pixToLL(QPointF(tip) + QPointF(0.5, 0.5)), pins.back()));
        }
        pins[2]->setLabelVisible(true);
        pins[2]->setLabelVisible(false);
        loadTiles();
    }

    /// What the stage shows of a pin, which hangs from its tip and whose shadow reaches to its right.
    QImage area(int pin) const
    {
        // At width 32 the shadow ends 56 pixels to the right of the pin's corner and 50.4 below
        // it, which 60 by 52 covers; the tips are 100 apart, so no neighbour shows.
        return driver.frame().copy(QRect(TIPS[pin] - QPoint(16, 45), QSize(60, 52)));
    }

    std::vector<std::shared_ptr<PinMapIcon>> pins;
};

TEST_F(PinLooks, PinsOfOneStyleArePaintedFromOnePictureAsEachWouldPaintItself)
{
    addPins();
    ASSERT_TRUE(pins[0]->sharedLook());
    EXPECT_EQ(pins[0]->sharedLook(), pins[1]->sharedLook());
    EXPECT_FALSE(pins[2]->sharedLook());
    EXPECT_EQ(area(0), area(2));
    EXPECT_EQ(area(1), area(2));

    // Going to another width and back must lead to the shared look again, not to a private one
    // that merely looks the same.
    pins[1]->setIconWidth(20);
    pins[1]->setIconWidth(32);
    EXPECT_EQ(pins[0]->sharedLook(), pins[1]->sharedLook());
    pins[1]->setCircleColor(0x00FF00);
    EXPECT_NE(pins[0]->sharedLook(), pins[1]->sharedLook());
}

TEST_F(PinLooks, APinWhosePixelsBecomeItsOwnIsPaintedOnItsOwn)
{
    const struct {
        const char* name;
        std::function<void(PinMapIcon&)> change;
    } rows[] = {
        {"its shadow hidden", [](PinMapIcon& pin) { pin.setUseShadow(false); }},
        {"its drawing hidden", [](PinMapIcon& pin) { pin.image()->setVisible(false); }},
        {"its drawing faded", [](PinMapIcon& pin) { pin.image()->setAlpha(0.5); }},
        {"its shadow moved", [](PinMapIcon& pin) { pin.childAt(0)->setX(0); }},
        {"turned", [](PinMapIcon& pin) { pin.setRotation(30); }},
        {"a child put on it before it was redrawn",
         [](PinMapIcon& pin) {
             pin.addChild(block({40, 10}));
             // Sets the width that the pin already has, after the change, so that a redraw comes
             // while the change is in place.
             pin.setIconWidth(32);
         }},
        {"its shadow replaced by a child",
         [](PinMapIcon& pin) {
             pin.removeChild(*pin.childAt(0));
             pin.addChild(block({10, 10}));
         }},
        {"a glow given before it was redrawn",
         [](PinMapIcon& pin) {
             pin.setEffects({GlowEffect{.color = 0x00FF00}});
             pin.setIconWidth(32);
         }},
        {"clipped to its head before it was redrawn",
         [](PinMapIcon& pin) {
             pin.setClipRect(QRectF(0, 0, 32, 20));
             pin.setIconWidth(32);
         }},
        {"masked by its head before it was redrawn",
         [](PinMapIcon& pin) {
             pin.setMask(block({32, 20}));
             pin.setIconWidth(32);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        makeMap({});
        // addPins() appends, so without this the indexes 0 to 2 would still mean the pins of the
        // previous map.
        pins.clear();
        addPins();
        // The picture of the pins' look is rendered here, before one of them changes.
        driver.frame();
        row.change(*pins[0]);
        row.change(*pins[2]);
        EXPECT_EQ(area(0), area(2));
        EXPECT_NE(area(0), area(1));
    }
}

} // namespace
} // namespace kestrin::maplib
