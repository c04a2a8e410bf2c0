#include "maplib/mobility/TextUtil.h"

#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

TEST(TextUtil, DotsOnlyPhoneNumbersOfTenCharacters)
{
    EXPECT_EQ(TextUtil::formatPhone("2025550123"), "202.555.0123    ");
    EXPECT_EQ(TextUtil::formatPhone("202-555-01"), "202.555.-01    ");
    EXPECT_EQ(TextUtil::formatPhone("555-0123"), "555-0123    ");
}

TEST(TextUtil, RemovesBlanksButNoOtherWhiteSpace)
{
    EXPECT_EQ(TextUtil::removeSpaces(" current location\t"), "currentlocation\t");
}

} // namespace
} // namespace kestrin::maplib
