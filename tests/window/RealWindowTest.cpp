#include <QColor>
#include <QProcess>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

// Last, because its macros collide with names of Qt and GoogleTest.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

namespace {

constexpr int PATIENCE = 120'000;

/// The built demo in a window of a virtual X server.
class RealWindow : public testing::Test {
protected:
    void SetUp() override
    {
        _server.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "800x700x24", "-dpi", "96", "-nolisten", "tcp"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return _server.canReadLine(); }, PATIENCE));
        const QByteArray name = ':' + _server.readLine().trimmed();
        _display = XOpenDisplay(name.constData());
        ASSERT_TRUE(_display);

        _environment.insert("DISPLAY", name);
        _environment.insert("QT_QPA_PLATFORM", "xcb");
        demo.setProcessEnvironment(_environment);
        demo.setProcessChannelMode(QProcess::ForwardedChannels);
        demo.setWorkingDirectory("/");
        demo.start(DEMO_PROGRAM, QStringList());
        _window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Kestrin Mobile$"}).toULong();
        ASSERT_NE(_window, 0U);
    }

    void TearDown() override
    {
        if (_display) {
            XCloseDisplay(_display);
        }
        _server.terminate();
        _server.waitForFinished();
    }

    void click(QPoint point)
    {
        xdotool({"mousemove", "--window", QString::number(_window), QString::number(point.x()),
                 QString::number(point.y()), "click", "1"});
    }

    /// What the X server shows in a part of the window.
    std::vector<QColor> colorsIn(const QRect& area) const
    {
        XImage* image =
            XGetImage(_display, _window, area.x(), area.y(), area.width(), area.height(), AllPlanes, ZPixmap);
        std::vector<QColor> colors;
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                colors.emplace_back(QRgb(XGetPixel(image, x, y)));
            }
        }
        XDestroyImage(image);
        return colors;
    }

    /// Asks as a window manager does when the user closes the window.
    void closeWindow() const
    {
        XEvent event{};
        event.xclient = {.type = ClientMessage,
                         .window = _window,
                         .message_type = XInternAtom(_display, "WM_PROTOCOLS", False),
                         .format = 32};
        event.xclient.data.l[0] = long(XInternAtom(_display, "WM_DELETE_WINDOW", False));
        XSendEvent(_display, _window, False, NoEventMask, &event);
        XFlush(_display);
    }

    QProcess demo;

private:
    QByteArray xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(_environment);
        tool.start("xdotool", arguments);
        tool.waitForFinished(PATIENCE);
        return tool.readLine().trimmed();
    }

    QProcess _server;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
    Display* _display = nullptr;
    Window _window = 0;
};

TEST_F(RealWindow, GoesFromTheMenuToAMapWithTilesAndExitsCleanly)
{
    const auto shows = [this](const QRect& area, auto isWanted) {
        return QTest::qWaitFor([&] { return std::ranges::count_if(colorsIn(area), isWanted) > 200; },
                               PATIENCE);
    };
    const auto isMapIconGreen = [](const QColor& color) { return color == QColor(0x2E8B6A); };
    const auto isWaterBlue = [](const QColor& color) {
        return color.red() > 120 && color.blue() > color.red() + 40;
    };

    const QRect mapButton(20, 95, 120, 80);
    ASSERT_TRUE(shows(mapButton, isMapIconGreen));
    click(mapButton.center());
    const QRect gulfAndPacific(0, 420, 320, 150);
    EXPECT_TRUE(shows(gulfAndPacific, isWaterBlue));

    closeWindow();
    ASSERT_TRUE(demo.waitForFinished(PATIENCE));
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 0);
}

} // namespace
