/*
 * Checks the encoding of positions as text, in which each coordinate is written as its step from
 * the one before, and the decoding back.
 */
#include "maplib/util/EncodeDecode.h"

#include "runtime/Error.h"
#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

using namespace EncodeDecode;

TEST(EncodeDecode, WritesAndReadsStepsAtBothPrecisions)
{
    // The text _ibE is a step of 100000, which is one degree at precision 5 and 0.1 at precision
    // 6.
    const LatLngCollection line{{1, -1}, {0, 0}};
    EXPECT_EQ(doEncode(line, PRECISION_5), "_ibE~hbE~hbE_ibE");
    EXPECT_EQ(doDecode("_ibE~hbE~hbE_ibE", PRECISION_5), line);
    EXPECT_EQ(doDecode("_ibE~hbE", PRECISION_6), LatLngCollection({{0.1, -0.1}}));

    const LatLngCollection acrossTheWorld{{-89.5, 180}, {89.25, -180}};
    EXPECT_EQ(doDecode(doEncode(acrossTheWorld, PRECISION_6), PRECISION_6), acrossTheWorld);
}

TEST(EncodeDecode, FloorsCoordinates)
{
    // Here -2.4 is floored to -3, written D, and 1.9 to 1, written A; rounding would give B and C.
    EXPECT_EQ(doEncode({{-0.000024, 0.000019}}, PRECISION_5), "DA");
}

TEST(EncodeDecode, ReadsAnyTextButNoOtherPrecision)
{
    EXPECT_EQ(doDecode("_ibE", PRECISION_5), LatLngCollection({{1, 0}}));
    EXPECT_TRUE(doDecode("", PRECISION_5).empty());
    // A tilde says that more of the same number follows, so the 40 do not make 40 coordinates.
    EXPECT_EQ(doDecode(QString(40, '~') + " é€", PRECISION_6).size(), 1);
    EXPECT_THROW(doDecode("??", "raw"), Error);
    EXPECT_THROW(doEncode({}, "raw"), Error);
}

} // namespace
} // namespace kestrin::maplib
