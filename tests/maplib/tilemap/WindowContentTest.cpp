/*
 * Checks that window content can hold a function that makes its object on first use, and that
 * copies share the result.
 */
#include "maplib/tilemap/WindowContent.h"

#include "runtime/display/DisplayContainer.h"

#include <gtest/gtest.h>

namespace kestrin::maplib {
namespace {

TEST(WindowContent, MakesItsObjectWhenFirstAskedForAndSharesItWithItsCopies)
{
    int made = 0;
    const auto content = WindowContent::madeWhenShown([&made] {
        ++made;
        return std::make_shared<DisplayContainer>();
    });
    const WindowContent copy = content;
    EXPECT_TRUE(copy.isSet());
    EXPECT_TRUE(copy.isPresent());
    EXPECT_FALSE(copy.isText());
    EXPECT_EQ(copy, content);
    // Unmade content is compared by its maker, not by what it would make.
    EXPECT_NE(copy, WindowContent::madeWhenShown([] { return std::make_shared<DisplayContainer>(); }));
    // Neither the queries nor the comparisons above may call the maker.
    EXPECT_EQ(made, 0);

    const std::shared_ptr<DisplayObject> object = copy.object();
    EXPECT_TRUE(object);
    EXPECT_EQ(content.object(), object);
    EXPECT_EQ(made, 1);
    // Once made, the content also equals one built directly from the same object.
    EXPECT_EQ(WindowContent(object), content);
}

} // namespace
} // namespace kestrin::maplib
