#include "app/skins/Theme.h"
#include "window/RealWindow.h"

#include <algorithm>
#include <cmath>

namespace kestrin {
namespace {

namespace theme = app::theme;

constexpr Density DENSITIES[] = {{160, 160}, {240, 240}, {320, 320}};

/// The window's size in pixels of density class 160, short enough that the seven results scroll.
constexpr QSize PHONE(320, 480);
constexpr int TITLE_BAR = 48;

const QStringList PRESS{"mousedown", "1"};
const QStringList RELEASE{"mouseup", "1"};

QStringList pause(double seconds)
{
    return {"sleep", QString::number(seconds)};
}

std::function<bool(const QColor&)> isColor(QRgb wanted)
{
    return [wanted](const QColor& color) { return color == QColor(wanted); };
}

/// The results of a search for pizza within 20 miles of the campus, reached as a user reaches them.
class SearchResultsWindow : public RealWindow {
protected:
    void SetUp() override
    {
        RealWindow::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        resizeWindow(PHONE * scale());
        const QRect mapButton = at({20, 95, 120, 80});
        const QRect searchTool = at({56, 437, 32, 32});
        const QRect searchButton = at({30, 280, 100, 25});
        // One of the search settings' choices, which is on from the start.
        const QRect chosenColor = at({215, 340, 70, 25});
        const QPoint searchConfig = at(295, 24);

        ASSERT_TRUE(shows(mapButton, isColor(0x2E8B6A)));
        click(mapButton.center());
        ASSERT_TRUE(shows(searchTool, isColor(0xD9573B)));
        click(searchTool.center());
        ASSERT_TRUE(shows(searchButton, isColor(theme::PRIMARY)));
        click(searchConfig);
        ASSERT_TRUE(shows(chosenColor, isColor(theme::PRIMARY)));
        click(at(247, 146));
        drive({"key", "ctrl+a"});
        type("20");
        // The search settings lead back to the search.
        click(searchConfig);
        ASSERT_TRUE(shows(searchButton, isColor(theme::PRIMARY)));
        click(at(160, 120));
        type("pizza");
        click(at(160, 198));
        type("current location");
        click(searchButton.center());
        ASSERT_TRUE(shows(at({0, 330, 320, 140}), isColor(theme::CARD), 2000));
    }

    [[nodiscard]] double scale() const { return GetParam().scale(); }
    /// Where a place given in pixels of density class 160 lies in the window.
    [[nodiscard]] QRect at(const QRect& area) const { return scaled(area, scale()); }
    [[nodiscard]] QPoint at(int x, int y) const { return at(QRect(x, y, 0, 0)).topLeft(); }
    [[nodiscard]] QRect list() const
    {
        const int top = int(std::lround(TITLE_BAR * scale()));
        return {0, top, windowSize().width(), windowSize().height() - top};
    }

    /// Where the rows that the list shows end, from the dividers that close them.
    [[nodiscard]] std::vector<int> rowEnds() const
    {
        const QRect column(list().center().x(), list().top(), 1, list().height());
        const std::vector<QColor> colors = colorsIn(column);
        std::vector<int> ends;
        for (int y = 0; y < int(colors.size()); ++y) {
            if (colors[size_t(y)] == QColor(theme::DIVIDER)) {
                ends.push_back(column.top() + y);
            }
        }
        return ends;
    }

    [[nodiscard]] qsizetype tintedPixels() const
    {
        return std::ranges::count(colorsIn(list()), QColor(theme::TINT));
    }
};

TEST_P(SearchResultsWindow, NoRowStaysTintedAfterASlideOntoTheNextRowAndAFlick)
{
    const std::vector<int> ends = rowEnds();
    ASSERT_GE(ends.size(), 4U) << "fewer than four rows are shown";
    const int steps = int(std::lround(10 * scale()));

    // Held near the bottom of the third row, then slid onto the fourth one pixel at a time: too short a slide
    // for the scroller.
    QPoint finger(list().center().x(), ends[2] - steps / 2);
    drive(pointerTo(finger) + PRESS + pause(0.4));
    ASSERT_TRUE(shows(QRect(0, ends[1] + 1, list().width(), ends[2] - ends[1] - 1), isColor(theme::TINT)))
        << "the pressed row shows no tint";
    QStringList slide;
    for (int step = 0; step < steps; ++step) {
        finger.ry() += 1;
        slide += pointerTo(finger) + pause(0.02);
    }
    drive(slide + RELEASE + pause(0.5));
    EXPECT_EQ(tintedPixels(), 0);

    QStringList flick = pointerTo(at(160, 400)) + PRESS;
    for (int y = 400 - 15; y >= 205; y -= 15) {
        flick += pointerTo(at(160, y)) + pause(0.01);
    }
    drive(flick + RELEASE + pause(2));
    EXPECT_NE(rowEnds(), ends) << "the flick did not scroll";
    EXPECT_EQ(tintedPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Densities, SearchResultsWindow, testing::ValuesIn(DENSITIES), nameOf);

} // namespace
} // namespace kestrin
