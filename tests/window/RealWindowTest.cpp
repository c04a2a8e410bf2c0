#include "support/Printers.h"

#include <QColor>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Last, because its macros collide with names of Qt and GoogleTest.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

namespace {

constexpr int PATIENCE = 120'000;

/// A screen of this many pixels that says how large it is in millimetres.
constexpr QSize SCREEN(1600, 1400);

/// A screen's dots per inch, and the density class that the app should take on it.
struct Density {
    int dotsPerInch;
    int densityClass;
    /// How many pixels the app gives to one pixel of density class 160.
    [[nodiscard]] double scale() const { return densityClass / 160.0; }
};

void PrintTo(const Density& density, std::ostream* out)
{
    *out << density.dotsPerInch << " dots per inch";
}

constexpr Density DENSITIES[] = {{96, 160}, {160, 160}, {240, 240}, {320, 320}};

int millimetres(int pixels, int dotsPerInch)
{
    return int(std::lround(pixels * 25.4 / dotsPerInch));
}

QRect scaled(const QRect& area, double scale)
{
    return {int(std::lround(area.x() * scale)), int(std::lround(area.y() * scale)),
            int(std::lround(area.width() * scale)), int(std::lround(area.height() * scale))};
}

/// The built demo in a window of a virtual X server whose screen has the density of the row.
class RealWindow : public testing::TestWithParam<Density> {
protected:
    void SetUp() override
    {
        const int dotsPerInch = GetParam().dotsPerInch;
        // Without -noreset, the server would forget the monitor below whenever its last client left.
        _server.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                               QString("%1x%2x24").arg(SCREEN.width()).arg(SCREEN.height()), "-dpi",
                               QString::number(dotsPerInch), "-noreset", "-nolisten", "tcp"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return _server.canReadLine(); }, PATIENCE));
        const QByteArray name = ':' + _server.readLine().trimmed();
        _display = XOpenDisplay(name.constData());
        ASSERT_TRUE(_display);
        _environment.insert("DISPLAY", name);

        // Qt takes the physical size from the monitor, which the server's -dpi leaves at 96 dots per inch.
        const QString monitor = QString("%1/%2x%3/%4+0+0")
                                    .arg(SCREEN.width())
                                    .arg(millimetres(SCREEN.width(), dotsPerInch))
                                    .arg(SCREEN.height())
                                    .arg(millimetres(SCREEN.height(), dotsPerInch));
        QProcess xrandr;
        xrandr.setProcessEnvironment(_environment);
        xrandr.start("xrandr", {"--setmonitor", "kestrin", monitor, "screen"});
        ASSERT_TRUE(xrandr.waitForFinished(PATIENCE));
        ASSERT_EQ(xrandr.exitCode(), 0);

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

    /// The window's size on the screen, in pixels of the X server.
    QSize windowSize() const
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(_display, _window, &attributes);
        return {attributes.width, attributes.height};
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

TEST_P(RealWindow, GoesFromTheMenuToAMapWithTilesAndExitsCleanly)
{
    const double scale = GetParam().scale();
    const auto shows = [this](const QRect& area, auto isWanted) {
        return QTest::qWaitFor([&] { return std::ranges::count_if(colorsIn(area), isWanted) > 200; },
                               PATIENCE);
    };
    const auto isMapIconGreen = [](const QColor& color) { return color == QColor(0x2E8B6A); };
    const auto isWaterBlue = [](const QColor& color) {
        return color.red() > 120 && color.blue() > color.red() + 40;
    };

    // The app asks for 340 by 640 pixels of density class 160, and the screen holds it at every density. A
    // window of any other size means that the app took another density class, or that Qt scaled it as well.
    const QSize window(340, 640);
    ASSERT_EQ(windowSize(), window * scale);

    const QRect mapButton = scaled({20, 95, 120, 80}, scale);
    ASSERT_TRUE(shows(mapButton, isMapIconGreen));
    click(mapButton.center());
    // Tiles keep their pixels at every density. The map is as large as the window, one title bar lower, and
    // the campus lies at its centre: the Gulf of Mexico and the Pacific lie below and to the left.
    const QPoint campus = QPoint(window.width() / 2, window.height() / 2 + 48) * scale;
    const QRect gulfAndPacific(campus + QPoint(-170, 52), QSize(320, 150));
    EXPECT_TRUE(shows(gulfAndPacific, isWaterBlue));

    closeWindow();
    ASSERT_TRUE(demo.waitForFinished(PATIENCE));
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Densities, RealWindow, testing::ValuesIn(DENSITIES), [](const auto& row) {
    return QString("At%1Dpi").arg(row.param.dotsPerInch).toStdString();
});

} // namespace
