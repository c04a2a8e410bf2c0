/*
 * Checks that a child's position is summed up through its parents to a given ancestor.
 */
#include "calendarlib/calendarmobile/utils/UIComponentUtils.h"

#include "support/RuntimeTest.h"

namespace kestrin::calendarlib {

namespace {

TEST(UIComponentUtils, AddsUpPositionsAsFarAsTheAncestor)
{
    DisplayContainer ancestor;
    const auto between = ancestor.addNew<DisplayContainer>();
    const auto child = between->addNew<VectorShape>();
    ancestor.setPosition({100, 100});
    between->setPosition({3, 4});
    between->setScale(2, 2);
    child->setPosition({10, 5});

    // The sums are 10 + 3 and 5 + 4: neither the scale of the container between nor the ancestor's
    // own position counts.
    EXPECT_EQ(UIComponentUtils::getCoordinatesRelativeToComponent(child.get(), &ancestor), QPointF(13, 9));
    EXPECT_EQ(UIComponentUtils::getCoordinatesRelativeToComponent(&ancestor, &ancestor, {1, 2}),
              QPointF(1, 2));
    // A component that is no ancestor gives no result.
    EXPECT_EQ(UIComponentUtils::getCoordinatesRelativeToComponent(&ancestor, child.get()), std::nullopt);
}

} // namespace

} // namespace kestrin::calendarlib
