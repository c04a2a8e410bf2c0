/*
 * Checks the printers in two ways: directly, by comparing what PrintToString makes of a value with
 * the expected text, and through the messages of comparisons that fail on purpose. failureOf
 * catches such a failure and hands its message back, so it does not count against the running
 * test. Tests that print a LocalDateTime put the process into the zone of Berlin, as the offset
 * depends on it.
 */
#include "calendarlib/calendarmobile/model/DateRangeMobile.h"
#include "maplib/LatLng.h"
#include "maplib/RectXY.h"
#include "maplib/tilemap/RectLL.h"
#include "maplib/tilemap/Size.h"
#include "maplib/tilemap/WindowContent.h"
#include "runtime/display/Effect.h"
#include "runtime/text/TextFormat.h"
#include "support/ScopedTimeZone.h"

#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest-spi.h>

#include <functional>

namespace kestrin {
namespace {

using namespace maplib;
using calendarlib::DateRangeMobile;
using testing::PrintToString;

/// Milliseconds since 1970 of a time given in universal time.
qint64 utc(int year, int month, int day, int hours, int minutes)
{
    // The zone is passed explicitly, so the result does not change with the zone that a test has
    // put in force.
    return QDateTime(QDate(year, month, day), QTime(hours, minutes), QTimeZone::utc()).toMSecsSinceEpoch();
}

/// The message of the one failure that a check reports, or nothing when it reports none or several.
std::string failureOf(const std::function<void()>& check)
{
    testing::TestPartResultArray results;
    {
        // The reporter takes over failures for as long as it lives. The block ends its life before
        // the caller goes on, so that the caller's own expectations are reported as usual.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    // A check that passes gives an empty message, in which the caller finds none of the parts it
    // looks for.
    return results.size() == 1 ? results.GetTestPartResult(0).message() : std::string();
}

TEST(Printers, ShowWhatAValueHolds)
{
    // Fields that a case leaves out of an effect print with their defaults, so a changed default
    // shows up here as well.
    const std::pair<std::string, std::string> cases[] = {
        {PrintToString(QString("a\"b\n")), R"("a\"b\n")"},
        {PrintToString(QByteArray("x\ty")), R"("x\ty")"},
        {PrintToString(QChar('q')), "'q'"},
        {PrintToString(QStringList{"a", "b"}), R"({ "a", "b" })"},
        {PrintToString(std::optional<QString>("a")), R"(("a"))"},
        {PrintToString(QColor(0xFB, 0xE6, 0xDE)), "QColor(#fffbe6de)"},
        {PrintToString(QColor()), "QColor(invalid)"},
        {PrintToString(QPointF(0.1, 0.1 + 0.2)), "QPointF(0.1, 0.30000000000000004)"},
        {PrintToString(QPoint(1, -2)), "QPoint(1, -2)"},
        {PrintToString(QSizeF(1.5, 2)), "QSizeF(1.5x2)"},
        {PrintToString(QSize(3, 4)), "QSize(3x4)"},
        {PrintToString(QRectF(0.5, 0, 320, 480.25)), "QRectF(0.5, 0 320x480.25)"},
        {PrintToString(QRect(1, 2, 3, 4)), "QRect(1, 2 3x4)"},
        {PrintToString(QDate(2010, 10, 31)), "2010-10-31"},
        {PrintToString(QTime(1, 2, 3, 4)), "01:02:03.004"},
        {PrintToString(QDateTime(QDate(2010, 10, 31), QTime(2, 30), QTimeZone(-(3 * 3600 + 30 * 60)))),
         "2010-10-31 02:30:00.000 -03:30"},
        {PrintToString(QDateTime()), "QDateTime(invalid)"},
        {PrintToString(LatLng(38.134557, -98.4375)), "LatLng(38.134557, -98.4375)"},
        {PrintToString(std::vector{LatLng(1, 2)}), "{ LatLng(1, 2) }"},
        {PrintToString(RectLL(LatLng(40.5, -75), LatLng(39, -74.25))), "RectLL(40.5, -75 - 39, -74.25)"},
        {PrintToString(RectXY({0, 0.5}, {256, 256})), "RectXY(0, 0.5 - 256, 256)"},
        {PrintToString(Size{7, 5}), "Size(7x5)"},
        {PrintToString(DistanceUnits::KILOMETERS), "1"},
        {PrintToString(WindowContent("<b>x</b>")), R"(WindowContent("<b>x</b>"))"},
        {PrintToString(WindowContent()), "WindowContent(nothing)"},
        {PrintToString(TextFormat{}), "TextFormat{}"},
        {PrintToString(TextFormat{.font = "Arial", .size = 12.5, .color = 0xFF0000, .bold = false}),
         R"(TextFormat{font "Arial", size 12.5, color #ff0000, bold false})"},
        {PrintToString(TextFormat{.underline = true, .align = TextAlign::Right, .url = "event:a"}),
         R"(TextFormat{underline true, align 2, url "event:a"})"},
        {PrintToString(BlurEffect{.blurX = 2.5}), "BlurEffect{blurX 2.5, blurY 4, quality 1}"},
        {PrintToString(GlowEffect{.color = 0x00FF00}),
         "GlowEffect{color #00ff00, alpha 1, blurX 6, blurY 6, strength 2, quality 1}"},
        {PrintToString(DropShadowEffect{.angle = 90}),
         "DropShadowEffect{distance 4, angle 90, color #000000, alpha 1, blurX 4, blurY 4, strength 1, "
         "quality 1}"},
    };
    for (const auto& [printed, expected] : cases) {
        EXPECT_EQ(printed, expected);
    }
}

TEST(Printers, TellTheTwoInstantsOfARepeatedHourApart)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    // Clocks went back from 03:00 summer time to 02:00 at 01:00 universal time.
    EXPECT_EQ(PrintToString(LocalDateTime::fromTime(utc(2010, 10, 31, 0, 30))),
              "2010-10-31 02:30:00.000 +02:00");
    // An hour later the clock reads 02:30 again, now one hour ahead of universal time instead of
    // two.
    EXPECT_EQ(PrintToString(LocalDateTime::fromTime(utc(2010, 10, 31, 1, 30))),
              "2010-10-31 02:30:00.000 +01:00");

    // At two hours ahead, 22:00 universal time is midnight in Berlin, on the following day.
    const LocalDateTime midnight = LocalDateTime::fromTime(utc(2010, 10, 30, 22, 0));
    DateRangeMobile range(midnight, midnight);
    // Without an end date the range prints "none" in its place.
    range.endDate.reset();
    EXPECT_EQ(PrintToString(range), "DateRangeMobile(2010-10-31 00:00:00.000 +02:00 -- none)");
}

TEST(Printers, TellPicturesOfOneSizeApartByTheirPixels)
{
    QImage white(2, 1, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage spotted = white;
    // Just the second pixel changes, from white to black. Size and format stay equal, so the two
    // texts can differ in the digest alone.
    spotted.setPixel(1, 0, 0xFF000000);
    // The digest itself is left open; the test fixes what comes before it.
    EXPECT_THAT(PrintToString(white), testing::StartsWith("QImage(2x1, QImage::Format_RGB32, pixels "));
    EXPECT_NE(PrintToString(white), PrintToString(spotted));
}

TEST(Printers, LetAFailedComparisonShowBothValues)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    // Each case pairs a comparison that fails with the parts its message has to hold. GoogleTest
    // adds "Which is:" when the printed value differs from the source text of the operand. A
    // variable gets that line; the literal "ac" prints exactly as written and does not, so its
    // part goes without.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[] {
             const QString text = "ab";
             EXPECT_EQ(text, "ac");
         },
         {"Which is: \"ab\"", "\"ac\""}},
        {[] {
             const std::optional<QString> text = "ab";
             EXPECT_EQ(text, "ac");
         },
         {"Which is: (\"ab\")", "\"ac\""}},
        {[] {
             const QByteArray bytes = "ab";
             // The literal stands on the left here, so that it is tried as the first operand too.
             EXPECT_EQ("ac", bytes);
         },
         {"Which is: \"ab\"", "\"ac\""}},
        {[] {
             const auto summer = LocalDateTime::fromTime(utc(2010, 10, 31, 0, 30));
             const auto winter = LocalDateTime::fromTime(utc(2010, 10, 31, 1, 30));
             // Both sides read 02:30 on the clock and would look alike without the offset.
             EXPECT_EQ(summer, winter);
         },
         {"Which is: 2010-10-31 02:30:00.000 +02:00", "Which is: 2010-10-31 02:30:00.000 +01:00"}},
        {[] {
             const LatLng here(1, 2);
             const LatLng there(1, 2.5);
             EXPECT_EQ(here, there);
         },
         {"Which is: LatLng(1, 2)", "Which is: LatLng(1, 2.5)"}},
    };
    for (const auto& [check, shown] : cases) {
        const std::string message = failureOf(check);
        for (const std::string& part : shown) {
            EXPECT_THAT(message, testing::HasSubstr(part));
        }
        // An address is no way to show a text.
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("0x")));
    }
}

} // namespace
} // namespace kestrin
