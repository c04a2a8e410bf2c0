#include "window/RealWindow.h"

namespace kestrin {
namespace {

constexpr Density DENSITIES[] = {{96, 160}, {160, 160}, {240, 240}, {320, 320}};

TEST_P(RealWindow, GoesFromTheMenuToAMapWithTilesAndExitsCleanly)
{
    const double scale = GetParam().scale();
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

INSTANTIATE_TEST_SUITE_P(Densities, RealWindow, testing::ValuesIn(DENSITIES), nameOf);

} // namespace
} // namespace kestrin
