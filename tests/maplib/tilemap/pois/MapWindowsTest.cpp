/*
 * Opens the info window and the rollover on a test map and checks where their boxes stand, how
 * text is cut, and which events and pointer actions get through. openInfo() and openRollover()
 * fill a window by modify() before show(); the tests then read its geometry or sample pixels
 * through the driver. Width limits, formats and text carry over from one opening to the next
 * within a test, and several tests rely on that.
 */
#include "PoiFixture.h"
#include "maplib/tilemap/CloseButton.h"

#include <QElapsedTimer>

namespace kestrin::maplib {
namespace {

class MapWindows : public PoiFixture {
public:
    void openInfo(const QString& title, const WindowContent& content, QPointF anchor = {200, 280}) const
    {
        // Set again on each call because wide content raises the limit: after a block 400 wide,
        // maxWidth() is 400, and the next text would otherwise start from that.
        info().setMaxWidth(250);
        info().modify(anchor, title, content, std::nullopt, 20);
        info().show();
    }

    void openRollover(const WindowContent& content, bool hasInfo = false, QPointF anchor = {200, 280}) const
    {
        rollover().modify(anchor, content, std::nullopt, 20, hasInfo);
        rollover().show();
    }

    static QPointF centerOf(const DisplayObject& object) { return object.boundsIn(nullptr).center(); }
};

// The box is 250 + 22 wide and 100 + 43 high, with 10 pixels for the tail between it and the
// anchor. At y = 153 the top lands on 153 - 10 - 143 = 0 and just fits; at y = 152 it would be -1,
// so the box flips and starts at 152 + 30 = 182.
TEST_F(MapWindows, TheInfoBoxStandsAboveItsAnchorOrElseHangsBelowTheIcon)
{
    loadTiles();
    openInfo("Title", block({250, 100}), {200, 153});
    EXPECT_EQ(info().boxRect(), QRectF(-85, 0, 272, 143));
    EXPECT_EQ(info().position(), QPointF(148, 0));
    EXPECT_EQ(driver.colorAt({199, 146}), 0xFFFFFFU);
    EXPECT_EQ(driver.colorAt({150, 142}), 0x9A9A93U);
    EXPECT_EQ(driver.colorAt({73, 34}), ICON_COLOR);

    openInfo("Title", block({250, 100}), {100, 152});
    EXPECT_EQ(info().orientation(), InfoWindow::ORIENTATION_BOTTOM_RIGHT);
    EXPECT_EQ(info().position(), QPointF(48, 182));
    EXPECT_EQ(driver.colorAt({99, 178}), 0xFFFFFFU);
}

TEST_F(MapWindows, ADisplayContentSetsTheWidthAndATextWrapsToIt)
{
    openInfo("Title", block({400, 10}));
    EXPECT_EQ(info().boxRect().width(), 422);
    EXPECT_EQ(info().maxWidth(), 400);

    openInfo("Title", QString("word ").repeated(40));
    EXPECT_GT(info().contentField().numLines(), 3);
    EXPECT_EQ(info().boxRect().size(), QSizeF(272, 43 + info().contentField().height()));
}

TEST_F(MapWindows, NoTitleRunsUnderTheCloseButton)
{
    for (int length = 20; length < 34; ++length) {
        const QString title(length, 'o');
        openInfo(title, "Text");
        const TextField& field = info().titleField();
        const double buttonLeft = centerOf(*info().closeButton()).x() - 17;
        EXPECT_LE(field.boundsIn(nullptr).right(), buttonLeft) << length;
        EXPECT_TRUE(field.text() == title || field.text().endsWith("o...")) << length;
    }
    EXPECT_TRUE(info().titleField().text().endsWith("..."));
}

TEST_F(MapWindows, ShortenedTextStaysEscapedAndTakesNoTime)
{
    // Escaped, the four characters of each piece become ten, so this is 200,000 characters of
    // markup for 80,000 shown ones. A cut through the middle of an entity would show up in the
    // text, and slow measuring in the time.
    const QString markupLookalike = escapeHtml(QString("<b>x").repeated(20'000));
    QElapsedTimer stopwatch;
    stopwatch.start();
    openInfo(markupLookalike, "Text");
    openRollover(markupLookalike);

    EXPECT_LT(stopwatch.elapsed(), 3000);
    for (const TextField* field : {&info().titleField(), &rollover().contentField()}) {
        EXPECT_TRUE(field->text().startsWith("<b>x<b>x") && field->text().endsWith("..."));
        EXPECT_LE(field->textWidth(), 270);
    }
}

TEST_F(MapWindows, ATitleOrAContentMayStandAlone)
{
    // An empty container has no width, so the title alone must give the box its size; the centre
    // stays at 51, as for the box from -85 to 187 above.
    openInfo("Search Origin", std::make_shared<DisplayContainer>());
    EXPECT_EQ(info().titleField().text(), "Search Origin");
    EXPECT_TRUE(info().boxRect().contains(info().titleField().boundsIn(&info())));
    EXPECT_NEAR(info().boxRect().center().x(), 51, 0.01);

    openInfo("", "Text");
    EXPECT_FALSE(info().titleField().isVisible());
    EXPECT_EQ(info().boxRect().size(), QSizeF(272, 18 + info().contentField().height()));
    EXPECT_TRUE(info().boxRect().contains(info().contentField().boundsIn(&info())));
}

TEST_F(MapWindows, TheCloseButtonLightsUpAndClosesTheWindow)
{
    openInfo("Title", "Text");
    EventLog log(info(), InfoWindowEvent::OPENED, InfoWindowEvent::CLOSED, InfoWindowEvent::CLICKED_CLOSED);
    const QPoint onButton = (centerOf(*info().closeButton()) + QPointF(10, 0)).toPoint();
    EXPECT_EQ(driver.colorAt(onButton), 0xF5F5F5U);
    driver.move(onButton);
    EXPECT_EQ(driver.colorAt(onButton), 0x718B3FU);
    info().closeButton()->setBaseColor(0x123456);
    EXPECT_EQ(driver.colorAt(onButton), 0x123456U);

    // The tap has closed the window already, so the hide() after it must add no second closed
    // event.
    tap(onButton);
    info().hide();
    EXPECT_EQ(log.take(), "closed clickedclosed");

    info().show();
    // Showing an open window closes it first, which is why two calls log three events.
    info().show();
    EXPECT_EQ(log.take(), "opened closed opened");
    info().setCloseButton(std::make_shared<CloseButton>(*map));
    tap(onButton);
    EXPECT_TRUE(info().isHidden());
}

TEST_F(MapWindows, TheCloseButtonGrowsForAFingerOnlyFromItsDefaultSize)
{
    EXPECT_EQ(std::make_shared<CloseButton>(*map)->buttonRadius(), 40);
    // A radius that is passed in stays as it is on the mobile map, while the default there is 40
    // instead of 20.
    EXPECT_EQ(std::make_shared<CloseButton>(*map, 24)->buttonRadius(), 24);
    makeMap({.mobile = false});
    EXPECT_EQ(std::make_shared<CloseButton>(*map)->buttonRadius(), 20);
}

TEST_F(MapWindows, TheBaseInfoWindowOnlyOpensClosesAndAnnounces)
{
    const auto window = std::make_shared<InfoWindow>(*map);
    map->setInfoWindow(window);
    EventLog log(*window, InfoWindowEvent::OPENED, InfoWindowEvent::CLOSED, InfoWindowEvent::CLICKED_CLOSED);
    window->show();
    EXPECT_EQ(window->position(), QPointF(0, 0));

    window->modify(QPointF(50, 60), "Title", QString("Text"), QPointF(3, -4), 20);
    // The missing values are treated differently: no anchor keeps the position (50, 60), but no
    // offset drops (3, -4) back to (0, 0).
    window->modify(std::nullopt, "Title", QString("Text"), std::nullopt, 20);
    window->show();
    EXPECT_EQ(window->position(), QPointF(50, 60));
    EXPECT_EQ(window->getPixelOffset(), QPointF(0, 0));

    // In the base class a click on the button is only announced and the window stays open, unlike
    // the one that the tap closes in the test above.
    window->closeButton()->dispatchEvent(PointerEvent(PointerEvent::CLICK));
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(log.take(), "opened closed opened clickedclosed");

    window->dispatchEvent(Event(InfoWindow::DISABLE_OPEN_CLOSE_EVENTS));
    window->hide();
    window->show();
    window->closeButton()->dispatchEvent(PointerEvent(PointerEvent::CLICK));
    EXPECT_EQ(log.take(), "clickedclosed");

    window->setTitleBackgroundColor(0);
    window->setContentBackgroundColor(0);
    EXPECT_EQ(std::pair(window->titleBackgroundColor(), window->contentBackgroundColor()),
              std::pair(0xFFFFFFU, 0U));
}

TEST_F(MapWindows, APressOnTheBoxDoesNotReachTheMap)
{
    openInfo("Title", "Text");
    const QPointF inMargin = info().localToGlobal(info().boxRect().topLeft() + QPointF(4, 20));
    drag(inMargin, inMargin + QPointF(30, 0));
    EXPECT_EQ(map->dragOffset(), QPointF());
}

TEST_F(MapWindows, ALinkInTheTextReachesTheWindowsListenersOnce)
{
    openInfo("Title", "<a href='event:directions'>Get directions</a>");
    QStringList links;
    info().addEventListener(TextEvent::LINK, this, [&](const TextEvent& event) { links << event.text; });
    tap(info().contentField().localToGlobal({20, 9}));
    EXPECT_EQ(links, QStringList{"directions"});
}

TEST_F(MapWindows, TheShadowFadesWithTheBackground)
{
    loadTiles();
    const auto colorUnderBox = [&] {
        openInfo("Title", block({250, 100}), {200, 153});
        // One row below the box, which ends at y = 143, and well left of the tail at x = 200, so
        // that only the shadow can tint the tile here.
        return driver.colorAt({100, 144});
    };
    EXPECT_NE(colorUnderBox(), TILE_COLOR);
    info().setContentBackgroundAlpha(0.4);
    EXPECT_EQ(colorUnderBox(), TILE_COLOR);
    // Full alpha comes back first, so that the last check rests on setUseShadow() alone.
    info().setContentBackgroundAlpha(1);
    info().setUseShadow(false);
    EXPECT_EQ(colorUnderBox(), TILE_COLOR);
}

TEST_F(MapWindows, MarkupTakesNoFormatOfTheWindowWhileAPlainTextDoes)
{
    const TextFormat redAndBold{.color = 0xCC0000, .bold = true};
    info().setContentTextFormat(redAndBold);
    rollover().setTextFormat(redAndBold);
    // How the markup looks by itself, in a field that has no format.
    const auto bare = std::make_shared<TextField>();
    bare->setHtmlText("<i>markup</i> text");

    const struct {
        std::function<void(const WindowContent&)> open;
        const TextField& field;
    } windows[] = {
        {[this](const WindowContent& content) { openInfo("Title", content); }, info().contentField()},
        {[this](const WindowContent& content) { openRollover(content); }, rollover().contentField()}};
    for (const auto& [open, field] : windows) {
        // The second round brings markup after plain text, when a default format left on the field
        // by the plain text would still colour it.
        for (int round = 0; round < 2; ++round) {
            open("<i>markup</i> text");
            EXPECT_EQ(field.textFormat(0, 6), bare->textFormat(0, 6));
            EXPECT_EQ(field.textFormat(7, 11), bare->textFormat(7, 11));
            EXPECT_EQ(field.defaultTextFormat(), TextFormat());

            open("plain text");
            const TextFormat plain = field.textFormat();
            EXPECT_EQ(std::tuple(plain.font, plain.color, plain.bold), std::tuple("Arial", 0xCC0000U, true));
        }
    }
}

TEST_F(MapWindows, TheRolloverBoxFitsItsContentAndFlipsAtTheTop)
{
    // 34 - 10 - 24 = 0 just fits above the anchor; with the anchor one pixel higher, the box moves
    // below it to 33 + 30 = 63.
    openRollover(block({160, 12}), false, {200, 34});
    EXPECT_EQ(rollover().boxRect(), QRectF(-40, 0, 182, 24));
    EXPECT_EQ(rollover().position(), QPointF(148, 0));

    openRollover(block({160, 12}), false, {200, 33});
    EXPECT_EQ(rollover().position(), QPointF(148, 63));

    openRollover("Text");
    EXPECT_EQ(rollover().boxRect().height(), rollover().contentField().height() + 2);
}

TEST_F(MapWindows, TheRolloverKnowsWhereItPointsWhileTheMapMoves)
{
    openRollover("Text");
    map->scrollMap(30, -20);
    EXPECT_EQ(rollover().latLng(), map->pixToLL({230, 260}));
}

TEST_F(MapWindows, ARolloverTextIsCutToTheWidthAndMarked)
{
    const QString longText = QString("word ").repeated(20);
    const TextField& field = rollover().contentField();

    openRollover(longText, true);
    EXPECT_TRUE(field.text().endsWith(" ... »"));
    EXPECT_NEAR(field.textWidth(), 260, 10);

    // Empty content keeps the text that is there, together with its », although hasInfo is now
    // false; the mark goes with the next cut, in setMaxWidth().
    openRollover({}, false);
    EXPECT_TRUE(field.text().endsWith(" ... »"));

    rollover().setMaxWidth(100);
    EXPECT_TRUE(field.text().endsWith(" ..."));
    EXPECT_LE(field.textWidth(), 90);
    // At 25 the whole text comes back uncut, so the window must have kept it and not just the
    // shortened form.
    rollover().setMaxWidth(25);
    EXPECT_EQ(field.text(), longText);
}

} // namespace
} // namespace kestrin::maplib
