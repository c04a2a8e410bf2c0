#include "runtime/platform/Platform.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(Platform, TakesTheDensityClassNearestToTheScreen)
{
    // The classes are 160, 240 and 320, so the boundaries lie at 200 and 280.
    const std::pair<double, int> cases[] = {
        {0, 160},     {96, 160},    {199.9, 160}, {200.1, 240}, {240, 240},
        {279.9, 240}, {280.1, 320}, {326, 320},   {640, 320},
    };
    for (const auto& [dotsPerInch, density] : cases) {
        EXPECT_EQ(densityClass(dotsPerInch), density) << dotsPerInch;
    }
}

} // namespace
} // namespace kestrin
