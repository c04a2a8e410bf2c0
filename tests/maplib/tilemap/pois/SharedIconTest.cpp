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

TEST_F(SharedIcons, RelayTheReleaseOfEveryPressTheyRelayOnce)
{
    const struct {
        const char* name;
        std::function<std::shared_ptr<Poi>()> holder;
        const char* heard;
    } rows[] = {
        {"on the map, holding it as an alternate it does not show",
         [&] {
             second->setAltIcon(shared);
             return second;
         },
         "mouseDown mouseUp mouseDown mouseUp"},
        {"off the map, which hears no release",
         [&] {
             const auto poi = makePoi();
             poi->setAltIcon(shared);
             return poi;
         },
         "mouseDown mouseDown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        first->setIcon(shared);
        const auto holder = row.holder();
        holder->setDraggable(true);
        EventLog shows(*first, PointerEvent::DOWN, PointerEvent::UP);
        // The POI that does not show the icon does not drag anything.
        EventLog relays(*holder, PointerEvent::DOWN, PointerEvent::UP, PoiEvent::DRAGGING);

        tap(CENTER);
        drag(CENTER, EMPTY_SPOT);
        EXPECT_EQ(relays.take(), row.heard);
        EXPECT_EQ(shows.take(), "mouseDown mouseUp mouseDown mouseUp");
        holder->setAltIcon(nullptr);
    }
}

} // namespace
} // namespace kestrin::maplib
