/*
 * Drives a map with points of interest through simulated pointer moves, taps and clock steps, and
 * checks what the info window and the rollover show, where they stand and which events they raise.
 * The map has one window of each kind, and the POIs take turns with them, so tests ask the info
 * window for its opener. Event names are gathered in a log in the order they occur and compared as
 * one string. Taking the log empties it, so an expectation covers what has happened since the log
 * was last taken.
 */
#include "PoiFixture.h"
#include "maplib/tilemap/ShapeCollection.h"

namespace kestrin::maplib {
namespace {

class PoiWindowing : public PoiFixture {
public:
    // The POI gets both a title and a text, so a tap can open its window. Just the info window
    // events are watched here; a test about rollover events has to add those to the log itself.
    std::shared_ptr<Poi> addWatched(QPointF pixel = CENTER)
    {
        auto poi = addPoi(pixel, "Title", "Text");
        log.watch(*poi, PoiEvent::INFOWINDOW_OPEN, PoiEvent::INFOWINDOW_CLOSE);
        return poi;
    }

    // Starts without a source. Several POIs and the map can feed the same log, and their events
    // then come out as one sequence.
    EventLog log;
};

TEST_F(PoiWindowing, ALongPlainTitleIsCutAfter25CharactersAsShown)
{
    // With 24 characters in front, the next one is the 25th, the last that may stay: "b" is kept,
    // while "bc" makes 26 and is cut to 25 plus three dots.
    const QString a24(24, 'a');
    // The limit counts characters as shown. "&amp;" and "&#38;" count as one, and so does the
    // emoji, though a QString stores it in two units. A title with markup, such as the bold one,
    // is left whole.
    const std::pair<QString, QString> cases[] = {
        {a24 + "b", a24 + "b"},         {a24 + "bc", a24 + "b..."},
        {a24 + ">c", a24 + ">..."},     {"<b>" + a24 + "bc</b>", "<b>" + a24 + "bc</b>"},
        {a24 + "&amp;", a24 + "&amp;"}, {a24 + "&#38;c", a24 + "&#38;..."},
        {a24 + "😀", a24 + "😀"},         {a24 + "😀c", a24 + "😀..."},
    };
    const auto poi = makePoi();
    for (const auto& [title, expected] : cases) {
        poi->setInfoWindowTitleText(title);
        EXPECT_EQ(poi->infoWindowTitleText(), expected);
    }
    // Set through the call that fills both texts, 48 characters stay whole.
    poi->setRolloverAndInfoTitleText(a24 + a24);
    EXPECT_EQ(poi->infoWindowTitleText(), a24 + a24);
    // The flag is turned off before the title is set, so the same 26 characters that were cut
    // above now pass.
    poi->setAbbreviateInfoWindowTitle(false);
    poi->setInfoWindowTitleText(a24 + "bc");
    EXPECT_EQ(poi->infoWindowTitleText(), a24 + "bc");
}

TEST_F(PoiWindowing, ACutTitleKeepsWholeCharactersAndEndsOutsideWhatItLeavesOpen)
{
    const auto text = [](const char8_t* utf8) { return QString::fromUtf8(utf8); };
    // 24 code points, so that the next one is the 25th and the one after it the first too many.
    const QString first = "Zq Flag test 0123456789 ";
    // One character less than above, 23 in all, so two more code points still fit: they become the
    // 24th and the 25th.
    const QString shorter = first.chopped(1);
    // U+202E turns the text after it right to left until U+202C closes it. A cut that leaves it
    // open has to add the closing character, or the dots would be caught in the reversed run.
    const QString override = QChar(0x202E);
    const QString popped = QChar(0x202C);
    // What reads as one character must not be split. A flag is two code points: after 24 others
    // its second half would be the 26th, so the whole flag goes, while after 23 it ends at the
    // 25th and stays. The override counts as a character too: "Zq " is 3, the override the 4th,
    // and "open override then mo" brings it to 25.
    const struct {
        const char* what;
        QString title;
        QString cut;
    } cases[] = {
        {"a flag", first + text(u8"\U0001F1FA\U0001F1F8 here"), first + "..."},
        {"a flag that ends at the 25th", shorter + text(u8"\U0001F1FA\U0001F1F8 here"),
         shorter + text(u8"\U0001F1FA\U0001F1F8...")},
        {"a nurse with her skin tone", first + text(u8"\U0001F469\U0001F3FD\u200D\u2695\uFE0F here"),
         first + "..."},
        {"a Thai consonant with its vowel", first + text(u8"\u0E01\u0E34 here"), first + "..."},
        {"a lamed with its holam", first + text(u8"\u05DC\u05B9 here"), first + "..."},
        {"a lamed with its holam that ends at the 25th", shorter + text(u8"\u05DC\u05B9 here"),
         shorter + text(u8"\u05DC\u05B9...")},
        {"Myanmar", first + text(u8"\u1019\u103C\u1014\u103A here"), first + "..."},
        {"a character reference", first + "&amp; here", first + "&amp;..."},
        {"a flag of character references", shorter + "&#x1F1FA;&#x1F1F8; here",
         shorter + "&#x1F1FA;&#x1F1F8;..."},
        {"a letter and the point of a character reference", first + "&#x05DC;&#x05B9; here", first + "..."},
        {"an open override", "Zq " + override + "open override then more words",
         "Zq " + override + "open override then mo" + popped + "..."},
        {"an override written as a character reference", "Zq &#x202E;open override then more words",
         "Zq &#x202E;open override then mo" + popped + "..."},
    };
    for (const auto& [what, title, cut] : cases) {
        SCOPED_TRACE(what);
        const auto poi = addPoi(CENTER, title, "Text");
        // Wide enough that the window does not cut the title to its width as well.
        poi->setMaxInfoWindowWidth(600);
        EXPECT_EQ(poi->infoWindowTitleText(), cut);
        tap(CENTER);
        ASSERT_FALSE(info().isHidden());
        EXPECT_EQ(info().titleField().htmlText(), cut);
        // Leaves the next POI alone at CENTER, so that its tap cannot reach this one.
        map->removeShapes();
    }
}

TEST_F(PoiWindowing, TheGivenTextsStandInForTheMissingOnes)
{
    // In these rows the rollover shows its own content if there is one, else the title, else the
    // info content. The " »" stands exactly where a tap will open the window: "T" with "R" but no
    // info content hovers as a plain "R" and opens nothing, while "T" alone gives "T »" and opens.
    struct Case {
        QString title, content, rolloverContent;
        QString hovered;
        bool opens;
    };
    const Case cases[] = {
        {"T", "I", "R", "R »", true}, {"T", "I", "", "T »", true}, {"", "I", "", "I »", true},
        {"T", "", "", "T »", true},   {"", "I", "R", "R »", true}, {"T", "", "R", "R", false},
        {"", "", "", "", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE((row.title + row.content + row.rolloverContent).toStdString());
        // A missing text is passed as empty content, not as content that holds an empty string.
        const auto poi = addPoi(CENTER, row.title, row.content.isEmpty() ? WindowContent() : row.content);
        poi->setRolloverContent(row.rolloverContent);

        // The hover has to be checked before the tap, because opening the window hides the
        // rollover.
        driver.move(CENTER);
        EXPECT_EQ(rollover().isHidden() ? "" : rollover().contentField().text(), row.hovered);
        tap(CENTER);
        EXPECT_EQ(!info().isHidden(), row.opens);
        if (row.opens) {
            EXPECT_EQ(info().titleField().text(), row.title);
            EXPECT_TRUE(rollover().isHidden());
        }
        map->removeShapes();
    }
}

TEST_F(PoiWindowing, ATapOpensTheWindowOnceAndSlidesTheMapToThePoi)
{
    // With this on, opening the window moves its POI to the centre, so the POI has to start away
    // from it.
    map->setMobileInfoWindowCenter(true);
    const auto poi = addWatched({100, 200});
    EventLog mapLog(*map, TileMapEvent::CLICK, TileMapEvent::INFOWINDOW_OPEN, TileMapEvent::INFOWINDOW_CLOSE);

    driver.touchTap({100, 200});
    // The slide runs on the test clock; the POI reaches CENTER once this time has passed.
    clock.advance(SLIDE_TIME);
    EXPECT_EQ(mapLog.take(), "tilemapclick infowindowopen");
    EXPECT_EQ(shownAt(*poi), CENTER);
    EXPECT_EQ(info().getOpener(), poi.get());
    EXPECT_TRUE(rollover().isHidden());

    // The POI now lies at CENTER. The map hears this second tap as a click, but the window is
    // already open, so the POI's log holds a single opening from both taps.
    tap(CENTER);
    EXPECT_EQ(log.take(), "infowindowopen");
    EXPECT_EQ(mapLog.take(), "tilemapclick");
}

TEST_F(PoiWindowing, TheWindowPassesFromOnePoiToTheNext)
{
    addWatched({60, 280});
    const auto second = addWatched({340, 280});
    tap({60, 280});
    tap({340, 280});
    // Both POIs write to this log. The middle entry shows that the first window closes before the
    // second opens.
    EXPECT_EQ(log.take(), "infowindowopen infowindowclose infowindowopen");
    EXPECT_EQ(info().getOpener(), second.get());
}

TEST_F(PoiWindowing, TheMapClosesTheWindowWhenItsPlaceIsLost)
{
    const auto poi = addWatched();
    const auto farOut = std::make_shared<ShapeCollection>();
    farOut->setMaxZoomLevel(3);
    // Removing the POI has to come last, since showInfoWindow needs it on the map in every round.
    // The added collection is empty and its levels end at 3, yet adding it closes the window as
    // well.
    const std::function<void()> closers[] = {
        [&] { map->setZoomLevel(11); },
        [&] { map->addShapeCollection(farOut); },
        [&] { map->removeShape(poi); },
    };
    for (const auto& close : closers) {
        poi->showInfoWindow();
        close();
        EXPECT_EQ(log.take(), "infowindowopen infowindowclose");
    }
}

TEST_F(PoiWindowing, APoiOpensAgainAfterASilentClosing)
{
    addWatched();
    log.watch(*map, TileMapEvent::INFOWINDOW_OPEN, TileMapEvent::INFOWINDOW_CLOSE);
    // This event silences the opening and closing events of the POI and the map alike. The window
    // still opens, hides and opens again, and the log stays empty throughout.
    info().dispatchEvent(Event(InfoWindow::DISABLE_OPEN_CLOSE_EVENTS));
    tap(CENTER);
    info().hide();
    tap(CENTER);
    EXPECT_FALSE(info().isHidden());
    EXPECT_EQ(log.take(), "");
}

TEST_F(PoiWindowing, NothingOpensWithoutContentOrWhileRolloversAreOff)
{
    const auto poi = addWatched();
    map->setRolloversEnabled(false);
    tap(CENTER);
    EXPECT_TRUE(info().isHidden() && rollover().isHidden());

    map->setRolloversEnabled(true);
    poi->setInfoContent({});
    // The pointer has to leave the icon first, so that the next tap enters it anew and brings up
    // the rollover. With no info content left, the title appears without " »".
    driver.move(EMPTY_SPOT);
    tap(CENTER);
    EXPECT_TRUE(info().isHidden());
    EXPECT_EQ(rollover().contentField().text(), "Title");
}

TEST_F(PoiWindowing, EachOpenerBringsItsOwnLook)
{
    const auto styled = addWatched();
    styled->setMaxInfoWindowWidth(180);
    styled->setInfoWindowBackgroundColor(0x112233);
    styled->setInfoWindowTitleBackgroundColor(0x445566);
    styled->setInfoWindowCloseButtonRadius(30);
    styled->showInfoWindow();
    EXPECT_EQ(info().boxRect().width(), 202);
    // Turns an offset from the top left corner of the window's box into a pixel of the frame and
    // reads its colour.
    const auto colorInBox = [&](QPointF offset) {
        return driver.colorAt(info().localToGlobal(info().boxRect().topLeft() + offset).toPoint());
    };
    EXPECT_EQ(colorInBox({20, info().boxRect().height() - 4}), 0x112233U);
    EXPECT_EQ(colorInBox({110, 25}), 0x445566U);
    EXPECT_EQ(styled->infoWindowCloseButton()->buttonRadius(), 30);

    // A second POI at the same place, with no colours or radius of its own: what the styled one
    // set must not stay behind in the shared window. A maximum width of 0 gives a box of 272
    // rather than an empty one.
    const auto plain = addWatched();
    plain->setMaxInfoWindowWidth(0);
    plain->showInfoWindow();
    EXPECT_EQ(info().boxRect().width(), 272);
    EXPECT_EQ(info().closeButton()->buttonRadius(), 40);
    EXPECT_EQ(colorInBox({110, 25}), 0xFFFFFFU);
}

TEST_F(PoiWindowing, APoiMayDoWithoutARolloverAndStyleItsTexts)
{
    const auto poi = addWatched();
    poi->setRolloverEnabled(false);
    poi->setRollOverWindowTextFormat({.size = 20});
    poi->setInfoWindowTextFormat({.color = 0x0000FF});
    driver.move(CENTER);
    EXPECT_TRUE(rollover().isHidden());
    tap(CENTER);
    EXPECT_EQ(info().getContentTextFormat().color, 0x0000FFU);

    poi->setRolloverEnabled(true);
    driver.move(EMPTY_SPOT);
    // While the POI's info window is open its rollover stays away, even on a direct call. Once
    // that window is hidden, the next hover shows it.
    poi->showRolloverWindow();
    EXPECT_TRUE(rollover().isHidden());
    info().hide();
    driver.move(CENTER);
    EXPECT_FALSE(rollover().isHidden());
    EXPECT_EQ(rollover().getTextFormat().size, 20);
}

TEST_F(PoiWindowing, TheWindowStaysAtItsPoiThroughADragAndAChangeOfMapType)
{
    const auto poi = addWatched({200, 40});
    poi->showInfoWindow();
    EXPECT_EQ(info().orientation(), InfoWindow::ORIENTATION_BOTTOM_LEFT);
    map->scrollMap(-60, 200);
    EXPECT_LT(info().getLatLng()->arcDistance(poi->latLng()), 0.1);

    map->setMapType(Constants::MAP_TYPE_SAT);
    ASSERT_FALSE(info().isHidden());
    // The window survives the change of map type but no longer names the POI, so its place is
    // checked by pixels from here on.
    EXPECT_EQ(info().getOpener(), nullptr);
    // It fits above the icon now, and its pointer has turned round.
    const QRectF box = info().boxRect().translated(info().localToGlobal({}));
    // The scroll took the POI from (200, 40) to (140, 240). The box ends about 20 above that
    // point, and the hit at y 227 falls between the two, on the pointer.
    EXPECT_NEAR(box.center().x(), 139, 1);
    EXPECT_NEAR(box.bottom(), 220, 1);
    EXPECT_TRUE(info().hitTestPoint({139, 227}));
}

TEST_F(PoiWindowing, TheMapOpensTheWindowAtABarePoint)
{
    map->setInfoTitle("Here");
    map->setInfoContent(QString("Text"));
    map->openInfoWindow({120, 220});
    EXPECT_EQ(info().titleField().text(), "Here");
    EXPECT_LE((*info().getPointXY() - QPointF(120, 220)).manhattanLength(), 2);
}

TEST_F(PoiWindowing, ReplacedWindowsServeEveryPoi)
{
    const auto poi = addWatched();
    tap(CENTER);
    const auto infoWindow = std::make_shared<InfoWindow>(*map);
    const auto rolloverWindow = std::make_shared<RolloverWindow>(*map);
    map->setInfoWindow(infoWindow);
    map->setRolloverWindow(rolloverWindow);
    EXPECT_EQ(log.take(), "infowindowopen infowindowclose");
    // The match asks for exactly four children in this order, so the replaced windows must be gone
    // and the new rollover must come after the new info window.
    EXPECT_THAT(map->poiLayer().children(),
                testing::ElementsAre(testing::_, testing::_, infoWindow, rolloverWindow));

    poi->showRolloverWindow();
    EXPECT_EQ(rolloverWindow->content().text(), "Title");
    EXPECT_EQ(rolloverWindow->position(), QPointF(200, 140));
    poi->showInfoWindow();
    EXPECT_EQ(infoWindow->getOpener(), poi.get());
}

TEST_F(PoiWindowing, AHoveredIconRisesUntilThePointerLeaves)
{
    addPoi({50, 250});
    const auto titled = addPoi({100, 250}, "Title");
    const auto mute = addPoi({300, 250});

    // The three icons start at 0, 1 and 2 in the order they were added. The hover lifts the titled
    // one from 1 to 2, and leaving it puts it back at 1.
    driver.move({100, 250});
    EXPECT_EQ(icons().childIndex(*titled->icon()), 2);
    driver.move({300, 250});
    driver.move(EMPTY_SPOT);
    EXPECT_EQ(icons().childIndex(*titled->icon()), 1);
    EXPECT_EQ(icons().childIndex(*mute->icon()), 2);
}

TEST_F(PoiWindowing, TheRolloverLingersForItsTimeout)
{
    const auto poi = addWatched();
    const auto hoverAndLeave = [&](int timeout) {
        poi->setRolloverTimeout(timeout);
        driver.move(CENTER);
        driver.move(EMPTY_SPOT);
    };
    // At 49 the rollover is gone as soon as the pointer leaves, without a step of the clock.
    hoverAndLeave(49);
    EXPECT_TRUE(rollover().isHidden());

    hoverAndLeave(300);
    clock.advance(200);
    // Hovering again 200 into a wait of 300 has to cancel that wait. Otherwise the rollover would
    // vanish 100 later instead of lasting the full 1000.
    hoverAndLeave(1000);
    clock.advance(999);
    EXPECT_FALSE(rollover().isHidden());
    clock.advance(1);
    EXPECT_TRUE(rollover().isHidden());
}

TEST_F(PoiWindowing, TheRolloverStaysUnderThePointerAndOpensTheInfoWindow)
{
    const auto poi = addWatched();
    log.watch(*poi, PoiEvent::ROLLOVER_OPEN, PoiEvent::ROLLOVER_CLOSE);
    // A point above the icon, on the rollover itself. Moving there from the icon raises no closing
    // event.
    const QPointF onWindow = CENTER - QPointF(0, 30);

    driver.move(CENTER);
    driver.move(onWindow);
    EXPECT_EQ(log.take(), "rolloveropen");
    driver.move(EMPTY_SPOT);
    EXPECT_EQ(log.take(), "rolloverclose");

    driver.move(CENTER);
    tap(onWindow);
    EXPECT_EQ(log.take(), "rolloveropen rolloverclose infowindowopen");
}

TEST_F(PoiWindowing, HoveringOnePoiLeavesAnothersContentInTheOpenWindow)
{
    // A display object has one parent, so its parent tells which window holds it. Hovering the
    // other POI must not pull it out of the open one.
    const auto content = block({100, 40});
    addPoi(CENTER, std::nullopt, content);
    addPoi({50, 280}, "Other");

    tap(CENTER);
    driver.move({50, 280});
    EXPECT_EQ(rollover().contentField().text(), "Other »");
    EXPECT_EQ(content->parent(), &info());
}

} // namespace
} // namespace kestrin::maplib
