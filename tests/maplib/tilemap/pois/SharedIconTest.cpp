/*
 * Checks an icon that several POIs hold at once. It can be drawn in one place, so it stands for
 * one of its holders; when that one lets go, it passes to another that places it. The tests tell
 * these roles apart through parentPoi, which names the last living POI to take the icon, and
 * standsFor, which names the one where it stands, and they confirm the place by pixel colours,
 * taps and events. Many are tables of steps whose lambdas read the fixture's members when they
 * run, so they act on the POIs and the icon that restart has just made.
 */
#include "PoiFixture.h"

namespace kestrin::maplib {
namespace {

/// Two POIs on the map, `first` and `second`, and an icon of another colour for them to share.
class SharedIcons : public PoiFixture {
public:
    static constexpr QRgb SHARED_COLOR = 0x0000CC;
    static constexpr QPointF SECOND_SPOT{100, 80};

    // Runs after the members below are initialised, so both POIs are on the map by then. The tiles
    // give bare spots a known colour.
    SharedIcons() { loadTiles(); }

    /// Starts again on a new map.
    void restart()
    {
        // The POIs and the icon are replaced along with the map, so nothing one row of a table did
        // to them reaches the next.
        makeMap({});
        // Keeps a tap from sliding the map to the POI, which would shift the pixels the tests
        // read.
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
        // Records which POI the map's event names, since a shared icon could be attributed to
        // either holder.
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
        // Compares with the current members, so it stays right after a restart. A null shape also
        // comes out as "another".
        return shape == first ? "first" : shape == second ? "second" : "another";
    }

    QString takeHeard() { return std::exchange(heard, {}).join(", "); }

    /// The pixels of a square icon placed at that point and of the label that hangs under it.
    QImage withLabel(QPointF iconAt) const
    {
        // The strip starts 40 to the left of the icon's corner and is 100 wide, which leaves room
        // on both sides for a label wider than the icon.
        return driver.frame().copy(QRect((iconAt - QPointF(40, 0)).toPoint(), QSize(100, 40)));
    }

    /// A POI far off the view of a map, whose default pin is still to be made.
    static std::shared_ptr<Poi> farOff(TileMap& on)
    {
        auto poi = std::make_shared<Poi>(on.pixToLL({-5000, -5000}));
        on.addShape(poi);
        return poi;
    }

    /// Whether a tap at the point hits the POI's icon, for it to act on. The window it opens is closed again.
    bool tapHits(QPointF point, const std::shared_ptr<Poi>& poi)
    {
        EventLog log(*poi, PointerEvent::CLICK);
        tap(point);
        // This has to be read before the window is hidden. The opener by itself would not show
        // that the window is open, so both are asked.
        const bool opened = info().getOpener() == poi.get() && !info().isHidden();
        info().hide();
        return log.take() == "click" && opened;
    }

    std::shared_ptr<Poi> first = addPoi(CENTER, "First", "Text");
    std::shared_ptr<Poi> second = addPoi(SECOND_SPOT, "Second", "Text");
    std::shared_ptr<MapIcon> shared = squareIcon(SHARED_COLOR);
    QStringList heard;
};

TEST_F(SharedIcons, NameAsParentTheLastToTakeThemOfThePoisThatLive)
{
    // One POI shows the icon, and two that are not on the map take it after that as an alternate.
    // Taking it is enough to become its parent; showing it is not needed.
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
    // The anchor offset is normally -10 on both axes in these tests. The icon follows the new one
    // at once, because the first POI still places it.
    shared->setAnchorOffset({-5, -5});
    EXPECT_EQ(shared->position(), CENTER - QPointF(5, 5));

    // The map holds the POI too, so it has to let go before the reset can end the POI and leave
    // the icon without a parent.
    map->removeShape(first);
    first.reset();
    EXPECT_EQ(shared->parentPoi(), nullptr);
}

TEST_F(SharedIcons, RelayTheReleaseOfEveryPressTheyRelayOnce)
{
    // The holder keeps the icon as an alternate it does not show, so the icon stands for the first
    // POI and the holder merely has events relayed to it. A tap and a drag make two presses, hence
    // two pairs on the map and two lone presses off it.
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
        // Makes the absence of a dragging event in the expected text count: even a draggable
        // holder must not start a drag through an icon it does not show.
        holder->setDraggable(true);
        EventLog shows(*first, PointerEvent::DOWN, PointerEvent::UP);
        // The POI that does not show the icon does not drag anything.
        EventLog relays(*holder, PointerEvent::DOWN, PointerEvent::UP, PoiEvent::DRAGGING);

        tap(CENTER);
        drag(CENTER, EMPTY_SPOT);
        EXPECT_EQ(relays.take(), row.heard);
        EXPECT_EQ(shows.take(), "mouseDown mouseUp mouseDown mouseUp");
        // Takes the holder out of the sharing, so that the next row has the first POI and its own
        // holder alone.
        holder->setAltIcon(nullptr);
    }
}

TEST_F(SharedIcons, GoBackToAPoiOnTheMapThatShowsThemWhenTheOneWhereTheyStandLetsGo)
{
    using Steps = std::function<void()>;
    // The last field is the colour left at the second POI's place: that of another icon if the POI
    // still shows one, or the bare tile if it has left the map.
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
        {"the second leaves its declutter state",
         [&] {
             first->setDeclutterIcon(shared);
             second->setDeclutterIcon(shared);
             first->setDeclutterStateFlag(true);
             second->setDeclutterStateFlag(true);
         },
         [&] { second->setDeclutterStateFlag(false); }, ICON_COLOR},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        // Above the first, overlapping its top-left quarter.
        const auto above = addPoi(CENTER - QPointF(10, 10));
        // Added after the first, so it has to stay in front. An icon that came back on top of the
        // stack instead of to its old place would cover it.
        above->setIcon(squareIcon(0x00CC00));

        row.share();
        ASSERT_EQ(driver.colorAt(SECOND_SPOT.toPoint()), SHARED_COLOR);
        row.letGo();
        // The second round follows a new placing of the first POI. The same results in both show
        // that the handover alone had already put the icon, its shadow and its depth right.
        for (const bool drawnAgain : {false, true}) {
            SCOPED_TRACE(drawnAgain ? "and drawn again" : "");
            EXPECT_EQ(shared->parent(), &icons());
            EXPECT_EQ(icons().childIndex(*shared), 0);
            EXPECT_EQ(shared->position(), map->llToPixWithDragOffset(first->latLng()) - QPointF(10, 10));
            EXPECT_EQ(shared->shadow()->parent(), &shadows());
            EXPECT_EQ(shared->shadow()->position(), shared->position() + QPointF(3, 4));
            // With the first POI at (200, 150), this point is in the part of its icon that nothing
            // covers. The next is in the quarter shared with the icon above, which must win, and
            // the third is just outside the icon, on its shadow.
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
    // At the same position but on another map. The icon goes to whichever POI places it last, even
    // across maps, so the first map is left showing bare tile.
    auto elsewhere = std::make_shared<Poi>(first->latLng(), shared);
    other->addShape(elsewhere);
    EXPECT_EQ(shared->parent(), &other->poiLayer().iconLayer());
    EXPECT_EQ(shared->shadow()->parent(), &other->poiLayer().shadowLayer());
    EXPECT_EQ(driver.colorAt(CENTER.toPoint()), TILE_COLOR);

    other->removeShape(elsewhere);
    EXPECT_EQ(shared->parent(), &icons());
    EXPECT_EQ(driver.colorAt(CENTER.toPoint()), SHARED_COLOR);
    EXPECT_EQ(driver.colorAt((CENTER + QPointF(11, 12)).toPoint()), 0x000000U);

    // A map that ends while the icon stands there hands it at once to a POI that shows it on another map.
    other->addShape(elsewhere);
    ASSERT_EQ(driver.colorAt(CENTER.toPoint()), TILE_COLOR);
    // The POI elsewhere outlives its map and still holds the icon, but has nowhere to show it. The
    // icon must return without the first POI being drawn again.
    other.reset();
    EXPECT_EQ(shared->standsFor(), first.get());
    EXPECT_EQ(driver.colorAt(CENTER.toPoint()), SHARED_COLOR);
    EXPECT_EQ(driver.colorAt((CENTER + QPointF(11, 12)).toPoint()), 0x000000U);
    EventLog log(*first, PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK);
    tap(CENTER);
    // One of each event: coming back from the other map must not leave the first POI hearing the
    // icon twice.
    EXPECT_EQ(log.take(), "mouseDown mouseUp click");

    // A POI that ends leaves it to the others.
    elsewhere.reset();
    EXPECT_EQ(shared->parentPoi(), first.get());
    EXPECT_EQ(shared->standsFor(), first.get());
}

TEST_F(SharedIcons, GoToTheLastToTakeThemOfThePoisThatPlaceThemWhenTheOneWhereTheyStandLetsGo)
{
    constexpr QPointF MIDDLE_SPOT{100, 200};
    const auto middle = addPoi(MIDDLE_SPOT, "Middle", "Text");
    // The icon is taken in the order first, middle, second, which differs from the order in which
    // the POIs were added. The handover follows the taking: from the second back to the middle,
    // and from there to the first.
    first->setIcon(shared);
    middle->setIcon(shared);
    second->setIcon(shared);
    ASSERT_EQ(driver.colorAt(SECOND_SPOT.toPoint()), SHARED_COLOR);

    second->setIcon(squareIcon());
    EXPECT_EQ(driver.colorAt(MIDDLE_SPOT.toPoint()), SHARED_COLOR);
    EXPECT_EQ(driver.colorAt(CENTER.toPoint()), TILE_COLOR);
    EXPECT_TRUE(tapHits(MIDDLE_SPOT, middle));

    middle->setIcon(squareIcon());
    EXPECT_EQ(driver.colorAt(CENTER.toPoint()), SHARED_COLOR);
    EXPECT_TRUE(tapHits(CENTER, first));
}

TEST_F(SharedIcons, GoOnlyToAPoiThatPlacesThemWhenTheOneWhereTheyStandLetsGo)
{
    // Declared outside the rows, so that the other map stays alive after the lambda that makes it
    // has returned.
    std::shared_ptr<TileMap> other;
    // Far off the view of the map, it takes the icon as the alternate that it shows.
    const auto farOffAlternate = [&](TileMap& on) {
        auto poi = farOff(on);
        // Set before the icon is given, so the POI takes it as the one it would show and not as a
        // spare.
        poi->setAltStateFlag(true);
        poi->setAltIcon(shared);
        return poi;
    };
    const struct {
        const char* name;
        std::function<std::shared_ptr<Poi>()> third;
        std::function<void()> letGo;
    } rows[] = {
        {"far off the view, as its alternate", [&] { return farOffAlternate(*map); },
         [&] { second->setIcon(squareIcon()); }},
        {"far off the view, as its declutter icon",
         [&] {
             auto poi = farOff(*map);
             poi->setDeclutterStateFlag(true);
             poi->setDeclutterIcon(shared);
             return poi;
         },
         [&] { second->setIcon(squareIcon()); }},
        {"far off the view, as the second leaves the map", [&] { return farOffAlternate(*map); },
         [&] { map->removeShape(second); }},
        {"far off the view of another map",
         [&] {
             other = std::make_shared<TileMap>(KEY, 10, first->latLng());
             return farOffAlternate(*other);
         },
         [&] { second->setIcon(squareIcon()); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        first->setIcon(shared);
        second->setIcon(shared);
        // Has to come after the other two have taken the icon. The third is then the latest to
        // take it, but it has no icon placed, so it must be passed over in favour of the first.
        const auto third = row.third();
        ASSERT_FALSE(third->hasIcon());
        // Taking the icon without placing it must not have moved it away from the second.
        ASSERT_EQ(driver.colorAt(SECOND_SPOT.toPoint()), SHARED_COLOR);

        row.letGo();
        EXPECT_EQ(shared->standsFor(), first.get());
        EXPECT_EQ(driver.colorAt(CENTER.toPoint()), SHARED_COLOR);
        EXPECT_EQ(driver.colorAt((CENTER + QPointF(11, 12)).toPoint()), 0x000000U);
        EXPECT_TRUE(tapHits(CENTER, first));
    }
}

TEST_F(SharedIcons, StayAsTheyStandWhenAPoiForWhichTheyDoNotStandLetsGoHidesOrTakesThem)
{
    using Steps = std::function<void()>;
    // The second places the icon last, so it stands there before the step under test.
    const Steps asMainIcons = [&] {
        first->setIcon(shared);
        second->setIcon(shared);
    };
    const struct {
        const char* name;
        Steps share;
        Steps letGo;
    } rows[] = {
        {"the first takes another icon", asMainIcons, [&] { first->setIcon(squareIcon()); }},
        {"the first leaves the map", asMainIcons, [&] { map->removeShape(first); }},
        {"the first leaves its alternate state",
         [&] {
             first->setAltIcon(shared);
             second->setAltIcon(shared);
             first->setAltStateFlag(true);
             second->setAltStateFlag(true);
         },
         [&] { first->setAltStateFlag(false); }},
        {"the first hides its icons", asMainIcons, [&] { first->setVisible(false); }},
        {"a hidden POI takes it as an alternate that it does not show", asMainIcons,
         [&] {
             const auto hidden = addPoi(EMPTY_SPOT);
             // Hidden before it takes the icon. It becomes the latest holder, but must not draw
             // the icon away from the second or hide it.
             hidden->setVisible(false);
             hidden->setAltIcon(shared);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        row.share();
        ASSERT_EQ(shared->standsFor(), second.get());

        row.letGo();
        EXPECT_EQ(shared->standsFor(), second.get());
        // The shadow is a separate object in a layer of its own, so it could be lost while the
        // icon stays; hence this check and the pixel beside the icon.
        EXPECT_EQ(shared->shadow()->parent(), &shadows());
        EXPECT_EQ(driver.colorAt(SECOND_SPOT.toPoint()), SHARED_COLOR);
        EXPECT_EQ(driver.colorAt((SECOND_SPOT + QPointF(11, 12)).toPoint()), 0x000000U);
        EXPECT_TRUE(tapHits(SECOND_SPOT, second));
    }
}

TEST_F(SharedIcons, ShowTheLabelOfThePoiForWhichTheyStandAsAnIconOfItsOwnWould)
{
    constexpr QPointF PLAIN_SPOT{300, 230};
    const struct {
        const char* name;
        std::function<void()> steps;
        // Tells whose label is expected: the first POI's if the icon ends there, otherwise the
        // second's.
        bool atFirst;
    } rows[] = {
        {"handed to the first as the second leaves its alternate state",
         [&] { second->setAltStateFlag(false); }, true},
        {"handed to the first as the second lets go of it", [&] { second->setAltIcon(nullptr); }, true},
        {"taken by the first as it is placed again", [&] { first->draw(); }, true},
        {"kept by the second as the first leaves its alternate state", [&] { first->setAltStateFlag(false); },
         false},
        {"kept by the second as the first turns its label over",
         [&] { first->setLabelVisible(!first->isLabelVisible()); }, false},
    };
    // The two mixed pairs would expose a visibility taken from the wrong POI. With both shown, the
    // text alone tells them apart.
    const struct {
        bool first;
        bool second;
    } labelsShown[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& row : rows) {
        for (const auto shown : labelsShown) {
            SCOPED_TRACE(QString("%1, labels shown %2 %3")
                             .arg(row.name)
                             .arg(shown.first)
                             .arg(shown.second)
                             .toStdString());
            restart();
            // Labels are set before the icon is shared, so the icon has to pick up the text and
            // the visibility from the POI it comes to stand for.
            first->setLabel("First");
            first->setLabelVisible(shown.first);
            second->setLabel("Second");
            second->setLabelVisible(shown.second);
            const QString label = row.atFirst ? "First" : "Second";
            const bool labelShown = row.atFirst ? shown.first : shown.second;
            // An icon alike that only one POI holds, as the alternate of one with the same label.
            const auto plain = addPoi(PLAIN_SPOT);
            plain->setLabel(label);
            plain->setLabelVisible(labelShown);
            // This icon has a single holder and is otherwise set up like the shared one, so the
            // drawing around it serves as the model.
            plain->setAltIcon(squareIcon(SHARED_COLOR));
            plain->setAltStateFlag(true);

            first->setAltIcon(shared);
            second->setAltIcon(shared);
            first->setAltStateFlag(true);
            second->setAltStateFlag(true);
            row.steps();
            ASSERT_EQ(shared->standsFor(), row.atFirst ? first.get() : second.get());
            EXPECT_EQ(shared->label(), label);
            EXPECT_EQ(shared->isLabelVisible(), labelShown);
            // Compares the pixels too, since the icon could report the right label and still draw
            // an old one or none.
            EXPECT_EQ(withLabel(shared->position()), withLabel(plain->icon()->position()));
        }
    }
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
        // Restart has made a new icon, so this has to be set again in every row.
        shared->setDoubleClickEnabled(true);
        row.share();
        hearClicks();

        // The icon stands where the later placed it, and speaks there for that one; the other relays.
        tap(SECOND_SPOT);
        // The map's click names the POI where the icon stands. That POI hears its own click and
        // opens the window before the click is relayed to the other, which opens nothing.
        EXPECT_EQ(takeHeard(), "map of second, second, window, first");
        EXPECT_EQ(info().getOpener(), second.get());
        // The window hangs over the first.
        info().hide();

        // Placing the first again brings the icon back to it, although the second was the last to
        // take it. The roles of the two are then reversed.
        first->draw();
        tap(CENTER);
        EXPECT_EQ(takeHeard(), "map of first, first, window, second");
        EXPECT_EQ(info().getOpener(), first.get());

        // Follows the tap at the same point closely enough to complete a double click. It is heard
        // once, for the first POI, and adds no plain click to the list.
        driver.click(CENTER);
        EXPECT_EQ(takeHeard(), "map double of first");
        EXPECT_EQ(map->zoom(), 11);
    }
}

} // namespace
} // namespace kestrin::maplib
