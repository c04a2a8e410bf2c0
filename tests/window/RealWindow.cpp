/*
 * Starts an X server, gives its screen a physical size, and runs the demo on it as a separate
 * process. Input goes through xdotool, while sizes, colours and the request to close go over a
 * direct Xlib connection, for the window id that SetUp finds last. The demo answers in its own
 * time, so checks on the window poll until they hold or PATIENCE runs out.
 */
#include "window/RealWindow.h"

#include <QTest>

#include <algorithm>
#include <cmath>

// Last, because its macros collide with names of Qt and GoogleTest.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

namespace kestrin {
namespace {

/// A screen of this many pixels that says how large it is in millimetres.
constexpr QSize SCREEN(1600, 1400);

int millimetres(int pixels, int dotsPerInch)
{
    // At 160 dots per inch, 1600 pixels give 254 mm and 1400 give 222.25, rounded to 222.
    return int(std::lround(pixels * 25.4 / dotsPerInch));
}

} // namespace

void PrintTo(const Density& density, std::ostream* out)
{
    *out << density.dotsPerInch << " dots per inch";
}

std::string nameOf(const testing::TestParamInfo<Density>& row)
{
    // GoogleTest needs unique names without spaces or punctuation, so the rows of a suite must
    // differ in dots per inch.
    return QString("At%1Dpi").arg(row.param.dotsPerInch).toStdString();
}

QRect scaled(const QRect& area, double scale)
{
    // At a scale of 1.5, {20, 95, 120, 80} becomes {30, 143, 180, 120}: 142.5 rounds away from
    // zero.
    return {int(std::lround(area.x() * scale)), int(std::lround(area.y() * scale)),
            int(std::lround(area.width() * scale)), int(std::lround(area.height() * scale))};
}

void RealWindow::SetUp()
{
    const int dotsPerInch = GetParam().dotsPerInch;
    // Without -noreset, the server would forget the monitor below whenever its last client left.
    _server.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                           QString("%1x%2x24").arg(SCREEN.width()).arg(SCREEN.height()), "-dpi",
                           QString::number(dotsPerInch), "-noreset", "-nolisten", "tcp"});
    // With -displayfd 1 the server writes its display number to standard output once it is ready
    // for clients.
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

    // The inherited environment may name another platform, such as offscreen, which would put no
    // window on this server.
    _environment.insert("QT_QPA_PLATFORM", "xcb");
    demo.setProcessEnvironment(_environment);
    demo.setProcessChannelMode(QProcess::ForwardedChannels);
    demo.setWorkingDirectory("/");
    demo.start(DEMO_PROGRAM, QStringList());
    // Waits for a visible window with exactly this title. Empty output converts to 0, which the
    // next line catches.
    _window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Kestrin Mobile$"}).toULong();
    ASSERT_NE(_window, 0U);
}

void RealWindow::TearDown()
{
    if (demo.state() != QProcess::NotRunning) {
        closeWindow();
        demo.waitForFinished(PATIENCE);
    }
    // Closed while the server still runs, because Xlib by default ends the whole process when it
    // finds its connection lost.
    if (_display) {
        XCloseDisplay(_display);
    }
    _server.terminate();
    _server.waitForFinished();
}

QSize RealWindow::windowSize() const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(_display, _window, &attributes);
    return {attributes.width, attributes.height};
}

void RealWindow::resizeWindow(QSize size)
{
    xdotool({"windowsize", QString::number(_window), QString::number(size.width()),
             QString::number(size.height())});
    // xdotool can return before the demo's window has its new size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowSize() == size; }, PATIENCE));
}

void RealWindow::click(QPoint point)
{
    drive(pointerTo(point) << "click"
                           << "1");
}

void RealWindow::type(const QString& text)
{
    xdotool({"type", "--delay", "20", text});
}

void RealWindow::drive(const QStringList& commands)
{
    xdotool(commands);
}

QStringList RealWindow::pointerTo(QPoint point) const
{
    return {"mousemove", "--window", QString::number(_window), QString::number(point.x()),
            QString::number(point.y())};
}

std::vector<QColor> RealWindow::colorsIn(const QRect& area) const
{
    XImage* image =
        XGetImage(_display, _window, area.x(), area.y(), area.width(), area.height(), AllPlanes, ZPixmap);
    std::vector<QColor> colors;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // Pixels go in row by row, so the one at x, y has the index y * width + x. QColor
            // makes each opaque, so it compares equal to a colour built from plain RGB.
            colors.emplace_back(QRgb(XGetPixel(image, x, y)));
        }
    }
    XDestroyImage(image);
    return colors;
}

bool RealWindow::shows(const QRect& area, const std::function<bool(const QColor&)>& isWanted, int least) const
{
    // Each poll fetches a new picture. Exactly `least` matching pixels are not enough.
    return QTest::qWaitFor([&] { return std::ranges::count_if(colorsIn(area), isWanted) > least; }, PATIENCE);
}

void RealWindow::closeWindow() const
{
    XEvent event{};
    // This message asks the demo to close its window itself, so that it can still end with its own
    // exit code.
    event.xclient = {.type = ClientMessage,
                     .window = _window,
                     .message_type = XInternAtom(_display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = long(XInternAtom(_display, "WM_DELETE_WINDOW", False));
    XSendEvent(_display, _window, False, NoEventMask, &event);
    // XSendEvent only queues the event. Without the flush it could stay in this process while the
    // caller waits for the demo to end.
    XFlush(_display);
}

QByteArray RealWindow::xdotool(const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(_environment);
    tool.start("xdotool", arguments);
    tool.waitForFinished(PATIENCE);
    return tool.readLine().trimmed();
}

} // namespace kestrin
