/*
 * Checks small helpers for rounding, angles, hexadecimal text and class names, and the search for
 * an insert position.
 */
#include "maplib/util/CommonUtil.h"

#include "maplib/util/ArrayUtil.h"
#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

using namespace CommonUtil;

TEST(CommonUtil, RoundsHalvesUpAndLengthsBeforeAngles)
{
    EXPECT_EQ(calcPercentage(1, 8), 13);
    EXPECT_EQ(calcPercentage(-1, 8), -12);
    // The length is rounded before the division: √2 becomes 1, and asin(1 / 1) is 90 degrees, not
    // 45.
    EXPECT_EQ(panAngle(0, 0, 1, 1), 90);
    EXPECT_EQ(panAngle(10, 10, 0, 0), 46);
    EXPECT_EQ(panAngle(0, 0, 10, 0), 0);
    // The length 0.42 rounds to 0, and the arcsine of 0.3 / 0 is NaN.
    EXPECT_TRUE(std::isnan(panAngle(0, 0, 0.3, 0.3)));
}

TEST(CommonUtil, RecognisesTagsAndHexadecimalNumbers)
{
    EXPECT_TRUE(hasHtmlText("a < b and c > d"));
    EXPECT_FALSE(hasHtmlText("a <> b"));
    EXPECT_EQ(uintToHexString(0x00FFFACD), "0xfffacd");
    EXPECT_EQ(hexStringToUint("FFFACD"), 0xFFFACDU);
    // Nine digits overflow 32 bits, and the low eight are kept.
    EXPECT_EQ(hexStringToUint("0X1f2345678"), 0xF2345678U);
    EXPECT_EQ(hexStringToUint("12g"), 0U);
}

TEST(CommonUtil, ChecksAnObjectsClassName)
{
    const struct Pin {
        QString className() const { return "Pin"; }
    } pin;
    const QPoint nameless;
    EXPECT_TRUE(zvIsClass("Pin", &pin, false));
    // The last argument decides whether null passes.
    EXPECT_TRUE(zvIsClass<Pin>("Pin", nullptr, true));
    EXPECT_THROW(zvIsClass("Star", &pin, true), Error);
    EXPECT_THROW(zvIsClass("Pin", &nameless, true), Error);
    EXPECT_THROW(zvIsClass<Pin>("Pin", nullptr, false), Error);
}

TEST(ArrayUtil, FindsTheFirstElementThatDoesNotComeBefore)
{
    const auto placeOf = [](int latitude, const std::vector<int>& latitudes) {
        // The callback returns -1 for an element that comes before the new one. For 35, both 50
        // and 40 do and 30 does not, so the place is 2. A result of -1 means that no element stops
        // the search.
        return ArrayUtil::findInsertPosition(
            latitudes, [latitude](int other, int, const auto&) { return other > latitude ? -1 : 1; });
    };
    EXPECT_EQ(placeOf(60, {50, 40, 30}), 0);
    EXPECT_EQ(placeOf(35, {50, 40, 30}), 2);
    EXPECT_EQ(placeOf(20, {50, 40, 30}), -1);
    EXPECT_EQ(placeOf(20, {}), -1);
}

} // namespace
} // namespace kestrin::maplib
