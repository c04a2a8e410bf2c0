#include "PoiFixture.h"

namespace kestrin::maplib {
namespace {

/// Two POIs on the map, `first` and `second`, and an icon of another colour for them to share.
class SharedIcons : public PoiFixture {
public:
    static constexpr QRgb SHARED_COLOR = 0x0000CC;
    static constexpr QPointF SECOND_SPOT{100, 80};

    SharedIcons() { loadTiles(); }

    /// Starts again on a new map.
    void restart()
    {
        makeMap({});
        map->setMobileInfoWindowCenter(false);
        loadTiles();
        first = addPoi(CENTER, "First", "Text");
        second = addPoi(SECOND_SPOT, "Second", "Text");
        shared = squareIcon(SHARED_COLOR);
    }

    /// What the map and the two POIs hear of clicks, in the order they hear it.
    void hearClicks()
    {
        for (const auto& [poi, name] : {std::pair(first, "first"), std::pair(second, "second")}) {
            poi->addEventListener(PointerEvent::CLICK, this, [this, name = QString(name)] { heard << name; });
        }
        map->addEventListener(TileMapEvent::CLICK, this, [this](const TileMapEvent& event) {
            heard << "map of " + nameOf(event.shape());
        });
        map->addEventListener(TileMapEvent::DOUBLE_CLICK, this, [this](const TileMapEvent& event) {
            heard << "map double of " + nameOf(event.shape());
        });
        map->addEventListener(TileMapEvent::INFOWINDOW_OPEN, this, [this] { heard << "window"; });
    }

    QString nameOf(const std::shared_ptr<IShape>& shape) const
    {
        return shape == first ? "first" : shape == second ? "second" : "another";
    }

    QString takeHeard() { return std::exchange(heard, {}).join(", "); }

    std::shared_ptr<Poi> first = addPoi(CENTER, "First", "Text");
    std::shared_ptr<Poi> second = addPoi(SECOND_SPOT, "Second", "Text");
    std::shared_ptr<MapIcon> shared = squareIcon(SHARED_COLOR);
    QStringList heard;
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

TEST_F(SharedIcons, GoBackToAPoiOnTheMapThatShowsThemWhenTheOneWhereTheyStandLetsGo)
{
    using Steps = std::function<void()>;
    const struct {
        const char* name;
        Steps share;
        Steps letGo;
        QRgb leftAtSecond;
    } rows[] = {
        {"the second takes another icon",
         [&] {
             first->setIcon(shared);
             second->setIcon(shared);
         },
         [&] { second->setIcon(squareIcon()); }, ICON_COLOR},
        {"the second leaves the map",
         [&] {
             first->setIcon(shared);
             second->setIcon(shared);
         },
         [&] { map->removeShape(second); }, TILE_COLOR},
        {"the second leaves its alternate state",
         [&] {
             first->setAltIcon(shared);
             second->setAltIcon(shared);
             first->setAltStateFlag(true);
             second->setAltStateFlag(true);
         },
         [&] { second->setAltStateFlag(false); }, ICON_COLOR},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        // Above the first, overlapping its top-left quarter.
        const auto above = addPoi(CENTER - QPointF(10, 10));
        above->setIcon(squareIcon(0x00CC00));

        row.share();
        ASSERT_EQ(driver.colorAt(SECOND_SPOT.toPoint()), SHARED_COLOR);
        row.letGo();
        for (const bool drawnAgain : {false, true}) {
            SCOPED_TRACE(drawnAgain ? "and drawn again" : "");
            EXPECT_EQ(shared->parent(), &icons());
            EXPECT_EQ(icons().childIndex(*shared), 0);
            EXPECT_EQ(shared->position(), map->llToPixWithDragOffset(first->latLng()) - QPointF(10, 10));
            EXPECT_EQ(shared->shadow()->parent(), &shadows());
            EXPECT_EQ(shared->shadow()->position(), shared->position() + QPointF(3, 4));
            EXPECT_EQ(driver.colorAt({205, 155}), SHARED_COLOR);
            EXPECT_EQ(driver.colorAt({195, 145}), 0x00CC00U);
            EXPECT_EQ(driver.colorAt({211, 162}), 0x000000U);
            EXPECT_EQ(driver.colorAt(SECOND_SPOT.toPoint()), row.leftAtSecond);
            first->draw();
        }
    }
}

TEST_F(SharedIcons, MoveBetweenMapsAndOutliveTheMapsAndPoisThatHeldThem)
{
    first->setIcon(shared);
    auto other = std::make_shared<TileMap>(KEY, 10, first->latLng());
    auto elsewhere = std::make_shared<Poi>(first->latLng(), shared);
    other->addShape(elsewhere);
    EXPECT_EQ(shared->parent(), &other->poiLayer().iconLayer());
    EXPECT_EQ(shared->shadow()->parent(), &other->poiLayer().shadowLayer());
    EXPECT_EQ(driver.colorAt(CENTER.toPoint()), TILE_COLOR);

    other->removeShape(elsewhere);
    EXPECT_EQ(shared->parent(), &icons());
    EXPECT_EQ(driver.colorAt(CENTER.toPoint()), SHARED_COLOR);
    EXPECT_EQ(driver.colorAt((CENTER + QPointF(11, 12)).toPoint()), 0x000000U);

    // A map and a POI that end while the icon stands there leave it to the others.
    other->addShape(elsewhere);
    other.reset();
    elsewhere.reset();
    EXPECT_EQ(shared->parentPoi(), first.get());
    EXPECT_EQ(shared->standsFor(), nullptr);
    first->draw();
    EXPECT_EQ(driver.colorAt(CENTER.toPoint()), SHARED_COLOR);
    EventLog log(*first, PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK);
    tap(CENTER);
    EXPECT_EQ(log.take(), "mouseDown mouseUp click");
}

TEST_F(SharedIcons, AreOneClickOfTheMapForThePoiWhereTheyStandWhicheverPoisShowThem)
{
    using Steps = std::function<void()>;
    const struct {
        const char* name;
        Steps share;
    } rows[] = {
        {"as their main icon",
         [&] {
             first->setIcon(shared);
             second->setIcon(shared);
         }},
        {"as their alternate icon",
         [&] {
             first->setAltIcon(shared);
             second->setAltIcon(shared);
             first->setAltStateFlag(true);
             second->setAltStateFlag(true);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        shared->setDoubleClickEnabled(true);
        row.share();
        hearClicks();

        // The icon stands where the later placed it, and speaks there for that one; the other relays.
        tap(SECOND_SPOT);
        EXPECT_EQ(takeHeard(), "map of second, second, window, first");
        EXPECT_EQ(info().getOpener(), second.get());
        // The window hangs over the first.
        info().hide();

        first->draw();
        tap(CENTER);
        EXPECT_EQ(takeHeard(), "map of first, first, window, second");
        EXPECT_EQ(info().getOpener(), first.get());

        driver.click(CENTER);
        EXPECT_EQ(takeHeard(), "map double of first");
        EXPECT_EQ(map->zoom(), 11);
    }
}

} // namespace
} // namespace kestrin::maplib
