/*
 * Covers the main menu, the information screens behind it, the back key, scrolling by finger and
 * the busy indicator. Text checks read the HTML of the labels, where the type sizes stand as pixel
 * values. Screens are looked up anew after each step, because opening a screen destroys the menu
 * and going back builds another one.
 */
#include "app/widgets/BusyIndicator.h"
#include "e2e/support/Journey.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <set>

namespace kestrin::app {
namespace {

using MenuJourney = Journey;

TEST_F(MenuJourney, TheSplashCoversTheMenuForTwoAndAHalfSeconds)
{
    // The splash is still up after launch(), so the test can step the clock to either side of its
    // end.
    launch();
    clock.advance(2499);
    // One millisecond before the end the menu can't be reached, and the attempt to tap it throws.
    EXPECT_THROW(tapWithoutWaiting("btnSong"), Error);
    clock.advance(1);
    tap("btnSong");
    EXPECT_EQ(screen().title(), "Kestrin School Song");
}

TEST_F(MenuJourney, LeadsToEachInformationScreenAndBack)
{
    const struct {
        QString button;
        QString title;
        QString content;
    } screens[] = {
        {"Dress Code", "Kestrin Dress Code", "•Closed shoes"},
        {"School Song", "Kestrin School Song", "font-size: 36px"},
        {"Contacts", "Kestrin School Contacts", "nurse@example.org"},
        {"About", "About this Application", "App version: 1.2.0"},
    };
    start(240);
    for (const auto& [button, title, content] : screens) {
        // A QPointer turns null when its object is destroyed, which shows that the menu was really
        // deleted and not just hidden.
        const QPointer<View> menu = &screen();
        tap(button);
        EXPECT_TRUE(menu.isNull());
        EXPECT_EQ(screen().title(), title);
        EXPECT_FALSE(isBusy());
        QString shown;
        for (const QLabel* label : screen().findChildren<QLabel*>()) {
            shown += label->text();
        }
        EXPECT_TRUE(shown.contains(content)) << qPrintable(title);
        back();
        EXPECT_TRUE(textOf("taInfo").contains("Kestrin Mobile App version: 1.0.0"));
    }
}

TEST_F(MenuJourney, TextsTakeTheirTypeSizesFromTheDensity)
{
    using Sizes = std::set<int>;
    const struct {
        int density;
        // Sets, because a text may use a size many times and in another order than listed here.
        Sizes menu, about, song;
    } cases[] = {
        {160, {16, 18, 12}, {16, 18, 12}, {26}},
        {240, {12, 14, 8}, {26, 28, 22}, {36}},
        {320, {12, 14, 8}, {26, 28, 22}, {36}},
    };
    const auto sizesOf = [this](const QString& text) {
        static const QRegularExpression size("font-size: (\\d+)px");
        // Collects every size that the text names, so one unexpected size makes the sets differ.
        Sizes sizes;
        for (const auto& match : size.globalMatch(text)) {
            sizes.insert(match.captured(1).toInt());
        }
        return sizes;
    };
    for (const auto& [density, menu, about, song] : cases) {
        start(density);
        EXPECT_EQ(sizesOf(textOf("taInfo")), menu) << density;
        tap("About");
        EXPECT_EQ(sizesOf(textOf("taInfo")), about) << density;
        back();
        tap("School Song");
        EXPECT_EQ(sizesOf(textOf("taInfo")), song) << density;
    }
}

TEST_F(MenuJourney, TheBackKeyPopsButNeverTheMenu)
{
    start();
    tap("About");
    // The first press closes the About screen. The second finds the menu alone and must leave it
    // in place.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(app().windowHandle(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(screen().title(), "Kestrin Mobile Application Main Menu");
        EXPECT_FALSE(isBusy());
    }
}

TEST_F(MenuJourney, ALongTextFollowsTheFinger)
{
    start();
    tap("Dress Code");
    const QScrollBar* position = screen().findChild<QScrollArea*>()->verticalScrollBar();
    QTest::mousePress(app().windowHandle(), Qt::LeftButton, {}, {160, 400});
    // The finger travels 200 pixels upwards in steps of 20, which is enough to scroll by more than
    // 100.
    for (int y = 380; y >= 200; y -= 20) {
        QTest::mouseMove(app().windowHandle(), {160, y});
    }
    // Waiting before the release shows that the text moves with the finger and not just after it
    // is lifted.
    waitUntil([&] { return position->value() > 100; });
    QTest::mouseRelease(app().windowHandle(), Qt::LeftButton, {}, {160, 200});
}

TEST_F(MenuJourney, TheBusyIndicatorBelongsToOneScreenAtATime)
{
    start();
    View other(app(), "Other");
    // The indicator passes from one screen to the next, so the late call that switches it off for
    // the first screen must not take it from the second.
    app().toggleBusyIndicator(true, other);
    app().toggleBusyIndicator(true, screen());
    app().toggleBusyIndicator(false, other);
    ASSERT_TRUE(isBusy());
    // A square of 120 in the middle of 320 by 480: half of 200 on the left and half of 360 at the
    // top.
    EXPECT_EQ(app().biBusyIndicator()->geometry(), QRect(100, 180, 120, 120));

    app().toggleBusyIndicator(false, screen());
    EXPECT_EQ(app().biBusyIndicator(), nullptr);
}

} // namespace
} // namespace kestrin::app
