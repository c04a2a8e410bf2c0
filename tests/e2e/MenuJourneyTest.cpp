#include "app/widgets/BusyIndicator.h"
#include "e2e/support/Journey.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace kestrin::app {
namespace {

using MenuJourney = Journey;

TEST_F(MenuJourney, TheSplashCoversTheMenuForTwoAndAHalfSeconds)
{
    launch();
    clock.advance(2499);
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

TEST_F(MenuJourney, TheBackKeyPopsButNeverTheMenu)
{
    start();
    tap("About");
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
    for (int y = 380; y >= 200; y -= 20) {
        QTest::mouseMove(app().windowHandle(), {160, y});
    }
    waitUntil([&] { return position->value() > 100; });
    QTest::mouseRelease(app().windowHandle(), Qt::LeftButton, {}, {160, 200});
}

TEST_F(MenuJourney, TheBusyIndicatorBelongsToOneScreenAtATime)
{
    start();
    View other(app(), "Other");
    app().toggleBusyIndicator(true, other);
    app().toggleBusyIndicator(true, screen());
    app().toggleBusyIndicator(false, other);
    ASSERT_TRUE(isBusy());
    EXPECT_EQ(app().biBusyIndicator()->geometry(), QRect(100, 180, 120, 120));

    app().toggleBusyIndicator(false, screen());
    EXPECT_EQ(app().biBusyIndicator(), nullptr);
}

} // namespace
} // namespace kestrin::app
