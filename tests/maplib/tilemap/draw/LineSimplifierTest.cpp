/*
 * Checks that simplifying a line drops the corners no further than the tolerance from the
 * simplified line and keeps both ends.
 */
#include "maplib/tilemap/draw/LineSimplifier.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kestrin::maplib {
namespace {

using Points = QList<QPointF>;

TEST(LineSimplifier, LeavesOutOnlyTheCornersWithinTheTolerance)
{
    // In the second row (12, 0.6) is too far from the straight line and stays; (8, 0) is then
    // about 0.4 from the new line and goes. In the third row (10, 0) lies on the line through the
    // ends but 6 beyond the stretch between them, so it stays.
    const struct {
        Points line;
        Points simplified;
    } cases[] = {
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {3, 3}}},
        {{{0, 0}, {4, 0.4}, {8, 0}, {12, 0.6}, {16, 0}}, {{0, 0}, {12, 0.6}, {16, 0}}},
        {{{0, 0}, {10, 0}, {4, 0}}, {{0, 0}, {10, 0}, {4, 0}}},
        {{{0, 0}, {5, 5}, {0, 0.2}}, {{0, 0}, {5, 5}, {0, 0.2}}},
        {{{0, 0}, {3, 0.5}, {6, 0}}, {{0, 0}, {6, 0}}},
        {{{7, 7}, {7, 7}}, {{7, 7}, {7, 7}}},
        {{}, {}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(simplifiedLine(row.line, 0.5), row.simplified);
    }
}

} // namespace
} // namespace kestrin::maplib
