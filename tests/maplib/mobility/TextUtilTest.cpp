/*
 * Fixes how phone numbers and search texts are prepared, down to the four blanks that follow each
 * phone number.
 */
#include "maplib/mobility/TextUtil.h"

#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

TEST(TextUtil, DotsOnlyPhoneNumbersOfTenCharacters)
{
    EXPECT_EQ(TextUtil::formatPhone("2025550123"), "202.555.0123    ");
    // The ten characters are counted with the hyphens, then the first hyphen goes: 202555-01 is
    // cut after the third and sixth characters.
    EXPECT_EQ(TextUtil::formatPhone("202-555-01"), "202.555.-01    ");
    EXPECT_EQ(TextUtil::formatPhone("555-0123"), "555-0123    ");
}

TEST(TextUtil, DotsAPhoneNumberOnlyBetweenWholeCharacters)
{
    // Five emoji are ten UTF-16 units, and a cut after the third would split a surrogate pair. In
    // the next text it would part an accent from its digit.
    const QString emoji = QString::fromUtf8(u8"\U0001F600").repeated(5);
    const QString accented = QString::fromUtf8(u8"202\u0301555012");
    EXPECT_EQ(TextUtil::formatPhone(emoji), emoji + "    ");
    EXPECT_EQ(TextUtil::formatPhone(accented), accented + "    ");
    EXPECT_EQ(TextUtil::formatPhone(QString::fromUtf8(u8"20\u00E9555012-")),
              QString::fromUtf8(u8"20\u00E9.555.012    "));
}

TEST(TextUtil, RemovesBlanksButNoOtherWhiteSpace)
{
    EXPECT_EQ(TextUtil::removeSpaces(" current location\t"), "currentlocation\t");
}

} // namespace
} // namespace kestrin::maplib
