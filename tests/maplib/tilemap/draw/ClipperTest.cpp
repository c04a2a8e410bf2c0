/*
 * Checks the cutting of polygons and lines to a box, with exact points in exact order. A polygon
 * stays one figure that follows the box's edges, while a line may fall apart into several
 * stretches.
 */
#include "maplib/tilemap/draw/Clipper.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kestrin::maplib {
namespace {

using Points = QList<QPointF>;

TEST(Clipper, CutsAPolygonAtEachEdge)
{
    // The box runs from 0 to 10 both ways. In the first row the closing edge from (5, 8) to (-5,
    // 5) crosses x = 0 halfway, at 6.5.
    const struct {
        Points polygon;
        Points clipped;
    } cases[] = {
        {{{-5, 5}, {5, 5}, {5, 8}}, {{0, 6.5}, {0, 5}, {5, 5}, {5, 8}}},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {{{2, -4}, {2, 14}, {14, 14}, {14, -4}}, {{10, 10}, {10, 0}, {2, 0}, {2, 10}}},
        {{{-5, 1}, {-1, 1}, {-1, 8}}, {}},
        {{}, {}},
    };
    for (const auto& row : cases) {
        const Points clipped = Clipper::clippoly(int(row.polygon.size()), row.polygon, {.b = 10, .r = 10});
        EXPECT_EQ(clipped, row.clipped);
    }
    // The count rules, not the list: of four corners only the first three are used.
    EXPECT_EQ(Clipper::clippoly(3, cases[1].polygon, {.b = 10, .r = 10}).size(), 3);
}

TEST(Clipper, CutsEachSegmentOfALineByItself)
{
    // In the fourth row the way back meets x = 5800 after 14600 of 20000, at 300 + 600 * 0.73 =
    // 738. The fifth row passes outside a corner of the box: at x = -5000 it is already at y =
    // 8000.
    const struct {
        Points line;
        std::vector<Points> stretches;
    } cases[] = {
        {{{400, 300}, {5800, 300}, {0, 0}}, {{{400, 300}, {5800, 300}, {0, 0}}}},
        {{{400, 300}, {400, 20'300}}, {{{400, 300}, {400, 5600}}}},
        {{{-10'000, 0}, {-9000, 300}, {9000, 300}}, {{{-5000, 300}, {5800, 300}}}},
        {{{400, 300}, {20'400, 300}, {400, 900}}, {{{400, 300}, {5800, 300}}, {{5800, 738}, {400, 900}}}},
        {{{-9000, 4000}, {-4000, 9000}}, {}},
        {{{400, 300}}, {}},
    };
    for (const auto& row : cases) {
        const auto stretches =
            Clipper::clipPolyline(row.line, {.t = -5000, .b = 5600, .l = -5000, .r = 5800});
        EXPECT_EQ(std::vector<Points>(stretches.begin(), stretches.end()), row.stretches);
    }
}

} // namespace
} // namespace kestrin::maplib
