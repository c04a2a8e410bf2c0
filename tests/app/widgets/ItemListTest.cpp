#include "app/widgets/ItemList.h"

#include "app/skins/Theme.h"
#include "support/RuntimeTest.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTouchEvent>

#include <functional>

namespace kestrin::app {
namespace {

/// A list of many rows alone in a window, worked by a finger through the window as the device delivers it, so
/// that the list's scroller takes part.
class ItemListTouch : public RuntimeTest {
protected:
    ItemListTouch()
    {
        _list->setParent(&_window);
        _window.resize(320, 480);
        _list->setGeometry(_window.rect());
        for (int row = 0; row < 30; ++row) {
            _list->addRow({.text = QString("Row %1").arg(row)});
        }
        _window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&_window));
    }

    QPoint rowCenter(int row) const
    {
        return _list->viewport()->mapTo(&_window, _list->visualRect(_list->model()->index(row, 0)).center());
    }

    /// The scroller holds a press back for a moment, so this waits until the row shows it.
    void press(QPoint at)
    {
        QTest::mousePress(_window.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tintedLines() > 0; }));
    }

    void moveBy(QPoint& at, QPoint step, int count)
    {
        for (int move = 0; move < count; ++move) {
            at += step;
            QTest::mouseMove(_window.windowHandle(), at);
            QTest::qWait(20);
        }
    }

    void release(QPoint at)
    {
        QTest::mouseRelease(_window.windowHandle(), Qt::LeftButton, {}, at);
        QTest::qWait(100);
    }

    /// How many lines of what the screen shows have the tint of a pressed row.
    int tintedLines() const
    {
        const QImage shown = _window.screen()->grabWindow(_window.winId()).toImage();
        int lines = 0;
        for (int y = 0; y < shown.height(); ++y) {
            lines += shown.pixel(shown.width() / 2, y) == (theme::TINT | 0xFF000000) ? 1 : 0;
        }
        return lines;
    }

    int scrolled() const { return _list->verticalScrollBar()->value(); }

    std::vector<int> taps;

    QWidget _window;
    ItemList* _list = new ItemList("lstResults", 0, [this](int row) { taps.push_back(row); });
};

TEST_F(ItemListTouch, AReleaseOverAnotherRowShowsItUntinted)
{
    // Too short a slide for the scroller, so the choice follows the finger to the next row.
    QPoint at = rowCenter(3) + QPoint(0, 24);
    press(at);
    moveBy(at, {0, 1}, 4);
    release(at);
    EXPECT_EQ(tintedLines(), 0);
    EXPECT_TRUE(taps.empty());
}

TEST_F(ItemListTouch, ADragThatScrollsLeavesNoRowTinted)
{
    QPoint at = rowCenter(5);
    press(at);
    moveBy(at, {0, -10}, 12);
    release(at);
    EXPECT_GT(scrolled(), 0);
    EXPECT_EQ(tintedLines(), 0);
    EXPECT_TRUE(taps.empty());
}

TEST_F(ItemListTouch, ARowIsUntintedOnceTheFingerLeavesItAndStaysSoThroughALaterHeldDrag)
{
    QPoint at = rowCenter(3) + QPoint(0, 24);
    press(at);
    moveBy(at, {0, 1}, 4);
    EXPECT_EQ(tintedLines(), 0);
    release(at);

    // The scroller takes this drag before the list hears its press, and the list repaints the row that the
    // slide left chosen while the finger is down and after it has stopped.
    at = rowCenter(6);
    QTest::mousePress(_window.windowHandle(), Qt::LeftButton, {}, at);
    moveBy(at, {0, -10}, 6);
    QTest::qWait(300);
    EXPECT_GT(scrolled(), 0);
    EXPECT_EQ(tintedLines(), 0);
    release(at);
    EXPECT_EQ(tintedLines(), 0);
    EXPECT_TRUE(taps.empty());
}

TEST_F(ItemListTouch, APressThatEndsWithoutAReleaseLeavesNoTint)
{
    QWidget otherWindow;
    const struct {
        const char* way;
        std::function<void()> endPress;
    } ways[] = {
        {"list hidden and shown",
         [&] {
             _list->hide();
             _list->show();
         }},
        {"touch cancelled",
         [&] {
             static QPointingDevice* const touchScreen = QTest::createTouchDevice();
             QTouchEvent cancel(QEvent::TouchCancel, touchScreen);
             QApplication::sendEvent(_list->viewport(), &cancel);
         }},
        {"another window activated",
         [&] {
             otherWindow.show();
             otherWindow.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
         }},
    };
    for (const auto& [way, endPress] : ways) {
        _window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&_window));
        const QPoint at = rowCenter(2);
        press(at);
        endPress();
        QTest::qWait(100);
        EXPECT_EQ(tintedLines(), 0) << way;
        release(at);
        // Qt hands a press that the scroller held back to the window under it.
        otherWindow.hide();
    }
}

} // namespace
} // namespace kestrin::app
