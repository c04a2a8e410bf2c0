/*
 * Covers how POIs behave on a map: where their icons and shadows are drawn and stacked, when they
 * show, and in which order the POI, its icon and the map hear the pointer. Positions are given as
 * view pixels, results are read from the icon and shadow layers, from painted pixels, or from a
 * record of events. Clicks made with tap() stay single because the clock moves on first; a
 * driver.click() straight after one completes a double click. Several tests share or swap icons
 * between POIs, so the listeners must follow whichever POI holds the icon now.
 */
#include "PoiFixture.h"
#include "maplib/tilemap/pois/PinMapIcon.h"

namespace kestrin::maplib {
namespace {

using testing::ElementsAre;

using Pois = PoiFixture;

TEST_F(Pois, StartAsAPinAtARoundedPosition)
{
    LatLng exact;
    exact.setLatLng(40.1234567, -100.7654321);
    const Poi poi(exact);
    // Six decimals remain: 40.1234567 becomes 40.123457 and -100.7654321 becomes -100.765432.
    EXPECT_EQ(poi.latLng().toString(), "40.123457,-100.765432");
    EXPECT_TRUE(std::dynamic_pointer_cast<PinMapIcon>(poi.icon()));
    // A POI that is on no map counts as not visible.
    EXPECT_FALSE(poi.isVisible());
}

TEST_F(Pois, ArePaintedAtTheirPositionAboveTheirShadow)
{
    loadTiles();
    const auto poi = addPoi({100, 80});
    // At {100, 80} the icon covers x 90 to 109 and y 70 to 89, and the shadow x 93 to 112 and y 74
    // to 93. The pixel (109, 89) lies in both and must show the icon, (112, 93) is the last corner
    // of the shadow, and (89, 69) is just outside the icon.
    EXPECT_EQ(driver.colorAt({90, 70}), ICON_COLOR);
    EXPECT_EQ(driver.colorAt({109, 89}), ICON_COLOR);
    EXPECT_EQ(driver.colorAt({112, 93}), 0x000000U);
    EXPECT_EQ(driver.colorAt({89, 69}), TILE_COLOR);

    poi->setX(30);
    // The shadow follows the icon at its offset of 3 and 4: x is 30 + 3, and y is the unchanged 70
    // + 4.
    EXPECT_EQ(poi->icon()->shadow()->position(), QPointF(33, 74));
}

TEST_F(Pois, KeepTheirPlaceOnAMapThatMoves)
{
    const auto early = addPoi({100, 80});
    map->scrollMap(30, -20);
    const auto late = addPoi({50, 50});
    // The drag offset is subtracted from the position, so -5 shows the POI 5 pixels further right,
    // at 55 instead of 50. It must survive the zoom change below too.
    late->setDragOffset(QPointF(-5, 0));
    late->draw();
    EXPECT_EQ(shownAt(*early), QPointF(130, 60));
    EXPECT_EQ(shownAt(*late), QPointF(55, 50));

    map->setZoomLevel(11);
    EXPECT_EQ(shownAt(*early), map->llToPix(early->latLng()));
    EXPECT_EQ(shownAt(*late), map->llToPix(late->latLng()) + QPointF(5, 0));
}

TEST_F(Pois, SortedByLatitudeRunFromNorthToSouth)
{
    std::vector<std::shared_ptr<Poi>> pois;
    for (const double lat : {10, 30, 20, 5, 40, 20}) {
        map->internalAddPoi(pois.emplace_back(std::make_shared<Poi>(LatLng(lat, 0))),
                            PoiDepthType::SORT_BY_LAT);
    }
    // By latitude this is 40, 30, 20, 20, 10, 5. Of the two POIs at 20, the one added later, index
    // 5, comes before the earlier one, index 2.
    EXPECT_THAT(map->poiLayer().pois(), ElementsAre(pois[4], pois[1], pois[5], pois[2], pois[0], pois[3]));
    // Far off the view the pins wait to be made, and then they take their places among the icons.
    for (const auto& poi : pois) {
        poi->icon();
    }
    // The icon's index equals the POI's place in the sorted list, although the icons were made in
    // the order of adding. This holds once every icon exists, hence the loop above.
    EXPECT_EQ(icons().childIndex(*pois[5]->icon()), 2);
}

TEST_F(Pois, AnIconMadeWhenFirstNeededWaitsOffTheViewAndThenTakesItsPlaceAmongTheOthers)
{
    std::vector<QRgb> made;
    // The maker notes its colour when it runs, so the list records which icons were made and in
    // what order. The POI joins the map at once, which makes the icon straight away if it is near
    // the view.
    const auto waiting = [&](QPointF pixel, QRgb color) {
        auto poi =
            std::make_shared<Poi>(map->pixToLL(pixel + QPointF(0.5, 0.5)), Poi::IconMaker([&made, color] {
                                      made.push_back(color);
                                      return squareIcon(color);
                                  }));
        map->addShape(poi);
        return poi;
    };
    loadTiles();
    const auto first = addPoi({110, 150});
    const auto east = waiting({700, 150}, 0x0000CC);
    const auto hidden = waiting({650, 100}, 0x00CC00);
    hidden->setMaxZoomLevel(9);
    const auto dropped = waiting({-500, 150}, 0x333333);
    const auto last = addPoi({100, 150});
    const auto near = waiting({300, 200}, 0xCCCC00);
    // Just the POI at {300, 200} is inside the view; the others lie at x 700, 650 and -500.
    EXPECT_EQ(made, std::vector<QRgb>{0xCCCC00});
    EXPECT_FALSE(east->hasIcon() || hidden->hasIcon());
    map->removeShape(dropped);

    // The icons that come near stand between the POIs added before and after them, as if made at once.
    map->scrollMap(-320, 0);
    loadTiles();
    // After the scroll by -320 the waiting POIs stand at x 380 and 330. The one outside its zoom
    // window gets its icon as well, but it stays hidden together with its shadow.
    EXPECT_EQ(made, (std::vector<QRgb>{0xCCCC00, 0x0000CC, 0x00CC00}));
    EXPECT_EQ(shownAt(*east), QPointF(380, 150));
    EXPECT_EQ(driver.colorAt({380, 150}), 0x0000CCU);
    EXPECT_EQ(driver.colorAt({330, 100}), TILE_COLOR);
    EXPECT_FALSE(hidden->icon()->isVisible() || hidden->icon()->shadow()->isVisible());
    EXPECT_EQ(icons().childIndex(*east->icon()), icons().childIndex(*first->icon()) + 1);
    EXPECT_EQ(icons().childIndex(*hidden->icon()), icons().childIndex(*last->icon()) - 1);

    // Asking for the icon of one that is far off makes it, and puts it where it belongs.
    const auto far = waiting({2000, 900}, 0xCC00CC);
    EXPECT_TRUE(isPlaced(*far));
    EXPECT_EQ(shownAt(*far), map->llToPix(far->latLng()));
    map->setZoomLevel(12);
    // Four icons were made: the near one, the two that the scroll brought in, and the far one that
    // was asked for.
    EXPECT_EQ(made.size(), 4U) << "The removed one is never made";
}

TEST_F(Pois, AReplacingIconTakesOverDepthLabelAndClicks)
{
    const auto poi = addPoi();
    addPoi({50, 50});
    poi->setLabel("A");
    const auto former = poi->icon();
    const auto icon = squareIcon();
    EventLog log(*poi, PointerEvent::CLICK);

    poi->setIcon(icon);
    // Setting the icon that the POI already has must change nothing, neither its depth nor its
    // listeners.
    poi->setIcon(poi->icon());
    EXPECT_EQ(icons().childAt(0), icon);
    // The first of the two POIs has its icon at index 0 but its shadow at index 1: the shadows are
    // stacked the other way round.
    EXPECT_EQ(shadows().childAt(1), icon->shadow());
    EXPECT_FALSE(former->parent() || former->shadow()->parent());
    EXPECT_EQ(icon->label(), "A");
    EXPECT_TRUE(icon->isLabelVisible());

    // The former icon must no longer speak for the POI. Together with the tap this leaves a single
    // click in the log.
    former->dispatchEvent(PointerEvent(PointerEvent::CLICK));
    tap(CENTER);
    EXPECT_EQ(log.take(), "click");
}

TEST_F(Pois, LeaveTheMapWithTheirShadowAlsoWhenOtherCodeHasTakenTheirIcon)
{
    const auto poi = addPoi();
    const auto icon = poi->icon();
    // Takes the icon out behind the POI's back. Removing the POI must still take the shadow away,
    // and adding it again must bring both back to their layers.
    icon->removeFromParent();
    map->removeShape(poi);
    EXPECT_EQ(icon->shadow()->parent(), nullptr);
    map->addShape(poi);
    EXPECT_TRUE(isPlaced(*poi));
    EXPECT_EQ(icon->shadow()->parent(), &shadows());
}

TEST_F(Pois, TheAlternateIconComesBeforeTheDeclutterIcon)
{
    const auto poi = addPoi();
    const auto main = poi->icon();
    poi->setLabel("B");
    poi->setDeclutterIcon(squareIcon());
    // The main icon serves for a moment as the alternate one too. When another alternate replaces
    // it, it is still held as the main icon, so it must keep its connection to the POI; the click
    // at the end checks that.
    poi->setAltIcon(main);
    poi->setAltIcon(squareIcon());

    poi->setDeclutterStateFlag(true);
    EXPECT_THAT(icons().children(), ElementsAre(poi->declutterIcon()));
    poi->setAltStateFlag(true);
    EXPECT_THAT(icons().children(), ElementsAre(poi->altIcon()));
    EXPECT_EQ(poi->altIcon()->label(), "B");
    // Both flags are still set here. With no icon left for either state, the POI falls back to its
    // main icon.
    poi->setAltIcon(nullptr);
    poi->setDeclutterIcon(nullptr);
    EXPECT_THAT(icons().children(), ElementsAre(main));
    EXPECT_THAT(shadows().children(), ElementsAre(main->shadow()));

    EventLog log(*poi, PointerEvent::CLICK);
    tap(CENTER);
    EXPECT_EQ(log.take(), "click");
}

TEST_F(Pois, ShowOnlyInsideTheirZoomWindowWhateverTheirIcon)
{
    const auto poi = addPoi();
    const auto showing = [&] {
        return std::pair(poi->icon()->isVisible(), poi->icon()->shadow()->isVisible());
    };

    poi->setMinZoomLevel(11);
    EXPECT_EQ(showing(), std::pair(false, false));
    EventLog log(*poi, PointerEvent::ROLL_OVER, PointerEvent::CLICK);
    tap(CENTER);
    EXPECT_EQ(log.take(), "");
    // An icon that arrives while the POI is outside its zoom window must start hidden, and so must
    // an alternate icon that takes over.
    poi->setIcon(squareIcon());
    EXPECT_EQ(showing(), std::pair(false, false));
    poi->setAltIcon(squareIcon());
    poi->setAltStateFlag(true);
    EXPECT_EQ(showing(), std::pair(false, false));

    map->setZoomLevel(11);
    poi->setAltStateFlag(false);
    EXPECT_EQ(showing(), std::pair(true, true));
    // Hiding by hand lasts until the next zoom change, which decides visibility anew from the zoom
    // window.
    poi->setVisible(false);
    map->setZoomLevel(12);
    EXPECT_TRUE(poi->isVisible());

    // These two calls leave a minimum of 2 rather than 19, and the POI is hidden at zoom 12. A
    // maximum of 0 then shows it again, so 0 does not act as an upper limit.
    poi->setMinZoomLevel(19);
    poi->setMaxZoomLevel(1);
    EXPECT_EQ(poi->minZoomLevel(), 2);
    EXPECT_FALSE(poi->isVisible());
    poi->setMaxZoomLevel(0);
    EXPECT_TRUE(poi->isVisible());
}

TEST_F(Pois, RelayThePointerAndTellTheMapOfClicks)
{
    const auto poi = addPoi();
    EventLog log(*poi, PointerEvent::ROLL_OVER, PointerEvent::DOWN, PointerEvent::UP,
                 PointerEvent::DOUBLE_CLICK, PointerEvent::ROLL_OUT, PoiEvent::DRAGGING, PoiEvent::DRAG_END);
    log.watch(*map, TileMapEvent::CLICK, TileMapEvent::DOUBLE_CLICK, TileMapEvent::MOVE_START);
    std::shared_ptr<IShape> clicked;
    map->addEventListener(TileMapEvent::CLICK, this,
                          [&](const TileMapEvent& event) { clicked = event.shape(); });

    drag(CENTER, EMPTY_SPOT);
    // The POI is not draggable, so no drag events appear, and the press on it does not start
    // moving the map either. The release is still relayed although the pointer has already left
    // the icon.
    EXPECT_EQ(log.take(), "rollOver mouseDown rollOut mouseUp");
    EXPECT_EQ(shownAt(*poi), CENTER);

    tap(CENTER);
    EXPECT_EQ(log.take(), "rollOver mouseDown mouseUp tilemapclick");
    EXPECT_EQ(clicked, poi);
    // The clock has not moved on since the tap, so this click is the second half of a double
    // click. Only the presence of the two events is checked, not their order.
    driver.click(CENTER);
    EXPECT_THAT(log.take().split(' '), testing::IsSupersetOf({"tilemapdblclick", "doubleClick"}));
}

TEST_F(Pois, HandOnTheirIconsPointerBeforeTheIconsListenersAndTellTheMapBeforeTheirOwn)
{
    const auto poi = addPoi(CENTER, "Title", "Text");
    QStringList heard;
    const auto hear = [&](EventDispatcher& source, auto type, const QString& name, bool stop) {
        source.addEventListener(type, this, [&heard, name, stop](Event& event) {
            heard << name;
            if (stop) {
                event.stopImmediatePropagation();
            }
        });
    };
    hear(*poi->icon(), PointerEvent::ROLL_OVER, "icon over", true);
    hear(*poi->icon(), PointerEvent::CLICK, "icon click", true);
    hear(*poi, PointerEvent::ROLL_OVER, "poi over", true);
    hear(*poi, PointerEvent::CLICK, "poi click", true);
    hear(*map, TileMapEvent::CLICK, "map click", false);
    hear(icons(), PointerEvent::CLICK, "layer click", false);

    tap(CENTER);
    // Each relay is an event of its own, so stopping the POI's event does not keep the icon's
    // listeners from hearing theirs. Stopping the icon's click does keep it from reaching the
    // layer, which is why "layer click" is absent.
    EXPECT_EQ(heard.join(", "), "poi over, icon over, map click, poi click, icon click");
    // Stopping the clicks does not prevent the info window from opening.
    EXPECT_FALSE(info().isHidden());
}

TEST_F(Pois, AnIconSpeaksForThePoisThatHoldItAndNotForOnesThatLetItGo)
{
    const auto first = addPoi(CENTER);
    const auto second = addPoi({50, 50});
    QStringList heard;
    for (const auto& [poi, name] : {std::pair(first, "first"), std::pair(second, "second")}) {
        // The name is copied into the listener, which outlives the list that the loop runs over.
        poi->addEventListener(PointerEvent::CLICK, this, [&heard, name = QString(name)] { heard << name; });
    }
    map->addEventListener(TileMapEvent::CLICK, this, [&](const TileMapEvent& event) {
        heard << (event.shape() == first ? "map of first" : "map of second");
    });
    const auto click = [](MapIcon& icon) { icon.dispatchEvent(PointerEvent(PointerEvent::CLICK)); };

    const auto moved = first->icon();
    // The first POI lets go of its icon before the second takes it, so a click on the icon must
    // name the second alone.
    first->setIcon(squareIcon());
    second->setIcon(moved);
    tap({50, 50});
    EXPECT_EQ(heard.join(", "), "map of second, second");
    heard.clear();

    second->setIcon(squareIcon());
    click(*moved);
    EXPECT_TRUE(heard.empty());
    map->removeShape(first);
    // A POI off the map still relays its icon's click to its own listeners, but the map hears
    // nothing.
    click(*first->icon());
    EXPECT_EQ(heard.join(", "), "first");
    heard.clear();

    // An icon that two POIs show speaks for both, first for the one on the map; the one off it relays.
    second->setIcon(first->icon());
    click(*first->icon());
    EXPECT_EQ(heard.join(", "), "map of second, second, first");
    heard.clear();

    // A POI that knows the map without being on it, as a route's stop may, does not reach the map.
    const auto known = makePoi();
    known->setMap(map.get());
    click(*known->icon());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Pois, OneSelectedIconForAListSpeaksForThePoiThatShowsItAsAnIconOfItsOwnWould)
{
    const QPointF spots[] = {{100, 100}, {200, 150}, {300, 200}};
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "one icon for all" : "an icon for each");
        const auto blueIcon = [] {
            auto icon = squareIcon(0x0000CC);
            icon->setDoubleClickEnabled(true);
            return icon;
        };
        const auto selected = blueIcon();
        const auto selectedIcon = [&] { return shared ? selected : blueIcon(); };
        QStringList heard;
        std::vector<std::shared_ptr<Poi>> pois;
        for (const QPointF spot : spots) {
            pois.push_back(addPoi(spot, "Title", "Text"));
        }
        // A POI of the list that is on no map, which takes the icon last.
        pois.push_back(makePoi());
        for (size_t index = 0; index < pois.size(); ++index) {
            pois[index]->setAltIcon(selectedIcon());
            pois[index]->addEventListener(PointerEvent::CLICK, this,
                                          [&heard, index] { heard << QString::number(index); });
        }
        // Names a POI by its index in the list, counting from 0.
        const auto nameOf = [&](const std::shared_ptr<IShape>& shape) {
            return QString::number(std::ranges::find(pois, shape) - pois.begin());
        };
        map->addEventListener(TileMapEvent::CLICK, this,
                              [&](const TileMapEvent& event) { heard << "map of " + nameOf(event.shape()); });
        map->addEventListener(TileMapEvent::DOUBLE_CLICK, this, [&](const TileMapEvent& event) {
            heard << "map double of " + nameOf(event.shape());
        });
        const auto& chosen = pois[1];
        // All four POIs hold the alternate icon, but this one alone is in the state that shows it.
        // The map must therefore be told of index 1.
        chosen->setAltStateFlag(true);

        tap(spots[1]);
        // The shared icon serves the POI that shows it first, then the other holders in the order
        // in which they took it, including the last one, which is on no map.
        EXPECT_EQ(heard.join(", "), shared ? "map of 1, 1, 0, 2, 3" : "map of 1, 1");
        EXPECT_FALSE(info().isHidden());
        EXPECT_EQ(info().getOpener(), chosen.get());
        heard.clear();

        chosen->altIcon()->setAnchorOffset({-10, -12});
        // The offset counts from the position of the POI that shows the icon: {200, 150} becomes
        // {190, 138}.
        EXPECT_EQ(chosen->altIcon()->position(), spots[1] + QPointF(-10, -12));
        pois[0]->setAltIcon(nullptr);
        tap(spots[1]);
        driver.click(spots[1]);
        EXPECT_EQ(heard.join(", "),
                  shared ? "map of 1, 1, 2, 3, map double of 1" : "map of 1, 1, map double of 1");
        // The double click zooms in by one level, from 10 to 11.
        EXPECT_EQ(map->zoom(), 11);
        // The same map serves both rounds. The listeners refer to variables of this round, so they
        // must go before it ends, and the zoom must return to 10 for the next one.
        map->removeEventListeners(this);
        map->removeShapes();
        map->setZoomLevel(10);
    }
}

TEST_F(Pois, FollowTheirZoomWindowBeforeTheMapsListenersHearOfTheZoom)
{
    // The listener captures this variable by reference, so it can be registered before the POI
    // exists. It must be filled before the first zoom change.
    std::shared_ptr<Poi> poi;
    std::vector<bool> shown;
    map->addEventListener(TileMapEvent::ZOOM_END, this, [&] {
        shown.push_back(poi->icon()->isVisible());
        poi->setVisible(false);
    });
    poi = addPoi();
    poi->setMinZoomLevel(11);
    // A POI that knows the map without being on it, as a route's stop may, follows the zoom by itself.
    const auto known = makePoi();
    known->setMap(map.get());
    known->setMinZoomLevel(11);

    map->setZoomLevel(11);
    EXPECT_THAT(shown, ElementsAre(true));
    // The listener hid the POI after the map had already applied the zoom window, so its choice
    // stands.
    EXPECT_FALSE(poi->isVisible());
    EXPECT_TRUE(known->icon()->isVisible());
    map->addShape(known);
    map->setZoomLevel(10);
    EXPECT_THAT(shown, ElementsAre(true, false));
    EXPECT_FALSE(known->icon()->isVisible());

    map->removeShape(poi);
    map->setZoomLevel(11);
    EXPECT_FALSE(poi->icon()->isVisible());
    EXPECT_TRUE(known->icon()->isVisible());
}

TEST_F(Pois, AListenerMayRemoveTheVeryPoiThatItHears)
{
    const auto removeOn = [&](auto type) {
        // The shared pointer that addPoi() returns is dropped at once, which leaves the map as the
        // owner. Removing the shapes thus destroys the POI while its own event is still being
        // handled.
        const WeakRef<Poi> poi = addPoi(CENTER, "Title", "Text");
        poi->setDraggable(true);
        poi->addEventListener(type, this, [&] { map->removeShapes(); });
        tap(CENTER);
        // Moving away closes the rollover window, which the ROLLOVER_CLOSE case needs. It also
        // takes the pointer off the centre, so the next case starts with a fresh roll over.
        driver.move(EMPTY_SPOT);
        EXPECT_FALSE(poi) << type.text;
        EXPECT_TRUE(info().isHidden() && rollover().isHidden()) << type.text;
    };
    removeOn(PointerEvent::ROLL_OVER);
    removeOn(PoiEvent::ROLLOVER_OPEN);
    removeOn(PointerEvent::DOWN);
    // A press and release without movement is enough to end a drag on a draggable POI, so the tap
    // reaches this case.
    removeOn(PoiEvent::DRAG_END);
    removeOn(PoiEvent::ROLLOVER_CLOSE);
    removeOn(PointerEvent::CLICK);
    removeOn(PoiEvent::INFOWINDOW_OPEN);
}

} // namespace
} // namespace kestrin::maplib
