#pragma once

#include <QColor>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct _XDisplay;

namespace kestrin {

/// How long the X server, the demo and its screens may take to answer, in milliseconds.
constexpr int PATIENCE = 120'000;

/// A screen's dots per inch, and the density class that the app should take on it.
struct Density {
    int dotsPerInch;
    int densityClass;
    /// How many pixels the app gives to one pixel of density class 160.
    [[nodiscard]] double scale() const { return densityClass / 160.0; }
};

void PrintTo(const Density& density, std::ostream* out);

/// Names a row of densities after its dots per inch.
std::string nameOf(const testing::TestParamInfo<Density>& row);

QRect scaled(const QRect& area, double scale);

/// The built demo in a window of a virtual X server whose screen has the density of the row, worked by the
/// server's own pointer and keyboard.
class RealWindow : public testing::TestWithParam<Density> {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The window's size on the screen, in pixels of the X server.
    [[nodiscard]] QSize windowSize() const;
    /// Resizes as a window manager does, and waits until the window has the size.
    void resizeWindow(QSize size);

    void click(QPoint point);
    void type(const QString& text);
    /// Runs the commands of the pointer one after another in one program, so that the sleeps between them
    /// keep their length.
    void drive(const QStringList& commands);
    /// The command that moves the pointer to a point of the window.
    [[nodiscard]] QStringList pointerTo(QPoint point) const;

    /// What the X server shows in a part of the window.
    [[nodiscard]] std::vector<QColor> colorsIn(const QRect& area) const;
    /// Whether the area comes to show more than `least` pixels that are wanted before patience runs out.
    [[nodiscard]] bool shows(const QRect& area, const std::function<bool(const QColor&)>& isWanted,
                             int least = 200) const;

    /// Asks as a window manager does when the user closes the window.
    void closeWindow() const;

    QProcess demo;

private:
    QByteArray xdotool(const QStringList& arguments) const;

    QProcess _server;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
    _XDisplay* _display = nullptr;
    unsigned long _window = 0;
};

} // namespace kestrin
