#include "PoiFixture.h"

namespace kestrin::maplib {
namespace {

/// Two POIs on the map, `first` and `second`, and an icon of another colour for them to share.
class SharedIcons : public PoiFixture {
public:
    static constexpr QRgb SHARED_COLOR = 0x0000CC;
    static constexpr QPointF SECOND_SPOT{100, 80};

    SharedIcons() { loadTiles(); }

    std::shared_ptr<Poi> first = addPoi(CENTER, "First", "Text");
    std::shared_ptr<Poi> second = addPoi(SECOND_SPOT, "Second", "Text");
    std::shared_ptr<MapIcon> shared = squareIcon(SHARED_COLOR);
};

TEST_F(SharedIcons, NameAsParentTheLastToTakeThemOfThePoisThatLive)
{
    first->setIcon(shared);
    auto alternate = makePoi();
    alternate->setAltIcon(shared);
    auto last = makePoi();
    last->setAltIcon(shared);
    EXPECT_EQ(shared->parentPoi(), last.get());

    // A POI that ends hands the icon on as one that lets go of it does.
    last.reset();
    EXPECT_EQ(shared->parentPoi(), alternate.get());
    alternate->setAltIcon(nullptr);
    EXPECT_EQ(shared->parentPoi(), first.get());

    // The icon still speaks for the one that holds it, and that one still places it.
    EventLog log(*first, PointerEvent::CLICK);
    tap(CENTER);
    EXPECT_EQ(log.take(), "click");
    shared->setAnchorOffset({-5, -5});
    EXPECT_EQ(shared->position(), CENTER - QPointF(5, 5));

    map->removeShape(first);
    first.reset();
    EXPECT_EQ(shared->parentPoi(), nullptr);
}

} // namespace
} // namespace kestrin::maplib
