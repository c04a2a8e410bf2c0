/*
 * Checks the tooltip's delay, 900 on the fixture's clock.
 */
#include "maplib/util/Tooltip.h"

#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

using TooltipTest = RuntimeTest;

TEST_F(TooltipTest, AppearsAfterTheFirstDelayUnlessHiddenBefore)
{
    Tooltip tooltip;
    tooltip.showAt({}, "first");
    clock.advance(899);
    // The second call changes the text but leaves the running delay alone, so an advance of 1
    // completes it.
    tooltip.showAt({}, "second");
    EXPECT_FALSE(tooltip.isVisible());
    clock.advance(1);
    EXPECT_TRUE(tooltip.isVisible());
    EXPECT_EQ(tooltip.label(), "second");

    tooltip.showAt({}, "third");
    tooltip.hide();
    clock.advance(900);
    EXPECT_FALSE(tooltip.isVisible());
}

} // namespace
} // namespace kestrin::maplib
