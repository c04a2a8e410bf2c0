/*
 * Pins down the arithmetic and text forms of positions, lists of positions and bounding
 * rectangles. LatLng rounds in its constructor but not in its setter, and many expected values
 * below depend on that difference. LatLngCollection builds on it for reading, centring, measuring
 * and thinning lines. The numbers are chosen to sit on rounding, range and tolerance limits, so a
 * small change in a formula makes a test fail.
 */
#include "maplib/LatLng.h"

#include "maplib/LatLngCollection.h"
#include "maplib/RectXY.h"
#include "maplib/tilemap/RectLL.h"
#include "runtime/Error.h"
#include "runtime/xml/XmlElement.h"
#include "support/MapTest.h"

#include <numbers>

namespace kestrin::maplib {
namespace {

// Matches the type Error and only the start of its message, so the rest of the wording is left
// open.
auto raises(const char* message)
{
    return testing::ThrowsMessage<Error>(testing::StartsWith(message));
}

TEST(LatLng, OnlyTheConstructorRoundsToSixDecimals)
{
    EXPECT_EQ(LatLng(38.1345574, -98.4374996).toString(), "38.134557,-98.4375");
    EXPECT_EQ(LatLng(-0.0000004, INFINITY).toString(), "0,Infinity");
    // The two values lie just below and just above the half of the sixth decimal, so one goes down
    // to 1 and the other up to 1.000001.
    EXPECT_EQ(LatLng(1.00000049999, 1.00000050001).toString(), "1,1.000001");
    // Scaling 1e305 by a million to round it would overflow a double, yet the value has to come
    // out finite.
    EXPECT_EQ(LatLng(1e305, 200).toString(), "1e+305,200");

    LatLng exact;
    exact.setLatLng(38.1234567891, 1e-7);
    EXPECT_EQ(exact.toString(), "38.1234567891,1e-7");
}

TEST(LatLng, RefusesWhatIsNotANumber)
{
    // Both coordinates are bad here; the latitude is reported because it is checked first.
    EXPECT_THAT([] { LatLng(NAN, NAN); }, raises("set lat called with invalid parameter"));
    EXPECT_THAT([] { LatLng::fromString("1,east"); }, raises("set lng called with invalid parameter"));
    // A blank after the comma makes the text unreadable, whereas a single newline in place of the
    // comma separates the numbers.
    EXPECT_THAT([] { LatLng::fromString("38.1, -98.4"); }, raises("LatLng must have two numbers"));
    EXPECT_EQ(LatLng::fromString("38.1\n-98.4"), LatLng(38.1, -98.4));
    // A longitude far out of range can be constructed; only valid() tells that it is not on the
    // globe.
    EXPECT_FALSE(LatLng(0, 314159.265358).valid());
    EXPECT_TRUE(LatLng().valid());
}

TEST(LatLng, OutsideNumbersGiveAPositionOnlyOnTheGlobe)
{
    EXPECT_EQ(LatLng::checked(-90, 180), LatLng(-90, 180));
    EXPECT_EQ(LatLng::checked(1.23456789, 0)->lat(), 1.234568);
    EXPECT_EQ(LatLng::checkedExact(1.23456789, 0)->lat(), 1.23456789);
    // Each bad value is tried as latitude and as longitude: a missing one, NaN, an infinity, and
    // one just past 180.
    for (const std::optional<double> bad : {std::optional<double>(), {NAN}, {-INFINITY}, {180.1}}) {
        EXPECT_FALSE(LatLng::checked(bad, 0) || LatLng::checked(0, bad) || LatLng::checkedExact(0, bad));
    }
    // Tested apart from the loop, because 90.1 would be a good longitude.
    EXPECT_FALSE(LatLng::checked(90.1, 0));
}

TEST(LatLng, MeasuresAlongGreatCircles)
{
    // Half the circumference for an earth radius in miles, the default unit.
    const double halfway = std::numbers::pi * 3963.205;
    EXPECT_NEAR(LatLng(0, 0).arcDistance({0, 180}), halfway, 1e-3);
    // The shortest way between opposite meridians at latitude 60 leads over the pole: 30 degrees
    // up and 30 down, which is a third of pi.
    EXPECT_NEAR(LatLng(60, 0).arcDistance({60, 180}, DistanceUnits::KILOMETERS),
                std::numbers::pi / 3 * 6378.160187, 1e-6);
    EXPECT_EQ(LatLng(38.1, 7).arcDistance({38.1, 7}), 0);
    // Two quarter circles, along the equator and then up to the pole, add up to half the
    // circumference.
    EXPECT_NEAR(LatLngCollection({{0, 0}, {0, 90}, {90, 0}}).arcDistance(), halfway, 1e-6);
}

TEST(LatLngCollection, ReadsPairsFromTextAndXml)
{
    // Comma, newline, semicolon and colon all separate. The fifth number has no partner and is
    // dropped.
    EXPECT_EQ(LatLngCollection::fromString("38.1,-98.4\n39;-97:5").toString(),
              "LatLngCollection: ,38.1,-98.4,39,-97");
    EXPECT_TRUE(LatLngCollection::fromString("38.1, -98.4").empty());
    EXPECT_THAT([] { LatLngCollection::fromString("38.1"); },
                raises("LatLngCollection must have at least two"));

    LatLngCollection points;
    // The empty element yields no point, and the pair nested one level deeper is still found, so
    // three outer elements give two points.
    points.addFromXml(XmlElement::parse("<a><latLng><lat>1</lat><lng>2</lng></latLng><latLng/>"
                                        "<latLng><latLng><lat>3</lat><lng>4</lng></latLng></latLng></a>"));
    EXPECT_EQ(points, LatLngCollection({{1, 2}, {3, 4}}));
}

TEST(LatLngCollection, IgnoresIndicesOutsideItAndCanAppendItself)
{
    LatLngCollection points{{10, 20}, {30, -40}, {11, 0}};
    EXPECT_EQ(points.center(), LatLng(20, -10));
    // With three points the valid indices are 0 to 2, so -1 and 3 must remove nothing.
    points.remove(-1);
    points.remove(3);
    points.remove(0);
    // Appending has to stop at the two points present at the start; reading the list while it
    // grows would never end.
    points.append(points);
    EXPECT_EQ(points, LatLngCollection({{30, -40}, {11, 0}, {30, -40}, {11, 0}}));
    EXPECT_FALSE(points.get(4));
    EXPECT_FALSE(LatLngCollection().center());
}

TEST(LatLngCollection, ItsCentreIsHalfTheSpanFromTheSmallestOfEachCoordinate)
{
    // Half of each end and then their sum would give 47.455789 here.
    const LatLngCollection points{{146.845509, -51.93393}, {10, 0}, {-51.93393, 146.845509}};
    EXPECT_EQ(points.center(), LatLng(47.45579, 47.45579));
    // Longitudes are treated as plain numbers: the span from -179 to 179 is 358, and half of it
    // from -179 gives 0.
    EXPECT_EQ(LatLngCollection({{0, 179}, {0, -179}}).center(), LatLng(0, 0));
    LatLng unrounded;
    unrounded.setLatLng(1.0000004, 2);
    EXPECT_EQ(LatLngCollection({unrounded}).center(), LatLng(1, 2));
}

TEST(LatLngCollection, ThinsOutPointsNearTheLine)
{
    // The tolerance is in miles. The point at latitude 0.001 is about 0.069 miles off the line, so
    // 0.1 drops it and 0.05 keeps it. A point beyond the end but on the same straight line is
    // dropped too, and a line that returns to its start keeps its far point.
    const struct {
        LatLngCollection line;
        double miles;
        LatLngCollection thinned;
    } cases[] = {
        {{{0, 0}, {0.001, 1}, {0, 2}, {0, 3}}, 0.1, {{0, 0}, {0, 3}}},
        {{{0, 0}, {0.001, 1}, {0, 2}, {0, 3}}, 0.05, {{0, 0}, {0.001, 1}, {0, 3}}},
        {{{0, 0}, {0, 5}, {0, 1}}, 0.1, {{0, 0}, {0, 1}}},
        {{{0, 0}, {1, 1}, {0, 0}}, 0.1, {{0, 0}, {1, 1}, {0, 0}}},
        // A degree of longitude is 69 miles on the equator and 35 at latitude 60.
        {{{0, 0}, {1, 1}, {2, 0}}, 40, {{0, 0}, {1, 1}, {2, 0}}},
        {{{-60, 0}, {-61, 1}, {-62, 0}}, 40, {{-60, 0}, {-62, 0}}},
    };
    // Copies each case, because generalize changes the line in place.
    for (auto [line, miles, thinned] : cases) {
        line.generalize(miles);
        EXPECT_EQ(line.toString(), thinned.toString());
    }
}

TEST(RectLL, GrowsByEveryPointButTheFirst)
{
    RectLL rect({40, -74.5}, {40, -74.5});
    // Had the first point counted, the lower and right edges would both be 0 instead of 39 and
    // -74.
    rect.setBounds(std::vector<LatLng>{{0, 0}, {40.5, -74}, {39, -75}});
    EXPECT_EQ(rect.toString(), "40.5, -75 - 39, -74");
    EXPECT_EQ(RectXY({0, 1}, {256, 2.5}).toString(), "0, 1 - 256, 2.5");
}

} // namespace
} // namespace kestrin::maplib
