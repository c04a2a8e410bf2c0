/*
 * Checks the size, pixels and style handling of map pins and of the short text fitted to their
 * heads. Geometry is read from the objects themselves, while looks are compared through capture(),
 * which needs no map. The restyling tests guard against shared state: a setter on one pin must
 * leave other pins, and lists already handed out, as they were. One test switches the global
 * Config and resets it before its second half.
 */
#include "maplib/tilemap/pois/PinMapIcon.h"

#include "maplib/Config.h"
#include "maplib/tilemap/pois/MapIconText.h"
#include "maplib/tilemap/pois/SearchPinMapIcon.h"
#include "runtime/display/Bitmap.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrin::maplib {
namespace {

QColor colorAt(const MapIcon& icon, QPoint point)
{
    return capture(icon, {0, 0, 100, 100}).pixelColor(point);
}

// With the tail, the height follows the width at 45 : 32 and is rounded, so 48 gives 67.5 and then
// 68. The anchor offset is half the rounded width and the full height, which keeps the tip on the
// point: 32.5 becomes 33 and then -16.5. The shadow scales with the width before rounding, as in
// 0.45 * 32.5 = 14.625.
TEST(PinMapIcon, PointsWithItsTipAtEveryWidth)
{
    const struct {
        double width;
        bool tail;
        QSizeF size;
        QPointF anchor;
        double windowY;
        QRectF shadow;
    } cases[] = {
        {32, true, {32, 45}, {-16, -45}, -16, {14.4, 39.2, 41.6, 11.2}},
        {48, true, {48, 68}, {-24, -68}, -24, {21.6, 58.8, 62.4, 16.8}},
        {20, true, {20, 28}, {-10, -28}, -10, {9, 24.5, 26, 7}},
        {32.5, true, {33, 46}, {-16.5, -46}, -16, {14.625, 39.8125, 42.25, 11.375}},
        {32, false, {32, 32}, {-16, -32}, -16, {14.4, 23.04, 41.6, 11.2}},
    };
    for (const auto& row : cases) {
        PinMapIcon pin;
        pin.setIconWidth(row.width);
        pin.setUseIconTail(row.tail);
        EXPECT_EQ(QSizeF(pin.width(), pin.height()), row.size);
        EXPECT_EQ(pin.anchorOffset(), row.anchor);
        EXPECT_EQ(pin.infoWindowAnchor(), QPointF(0, row.windowY));
        EXPECT_EQ(pin.childAt(0)->boundsIn(&pin), row.shadow);
    }
}

TEST(PinMapIcon, PaintsItsHeadDotTailAndShadowAsTheyAreSwitched)
{
    // The points assume the default width of 32: TAIL lies below the round head, and SHADOW lies
    // right of the pin, where only the shadow reaches.
    constexpr QPoint DOT(16, 16), HEAD(25, 22), TAIL(16, 38), SHADOW(35, 45);
    PinMapIcon pin;
    EXPECT_EQ(colorAt(pin, DOT), Qt::white);
    EXPECT_EQ(colorAt(pin, HEAD), QColor(0x72396D));
    EXPECT_EQ(colorAt(pin, TAIL).alpha(), 255);
    EXPECT_NEAR(colorAt(pin, SHADOW).alphaF(), 0.3, 0.05);

    pin.setGradientBaseColors({0x00FF00, 0x00FF00, 0xFF0000});
    pin.setUseInnerCircle(false);
    pin.setUseShadow(false);
    pin.setUseIconTail(false);
    // rgb() leaves the alpha out, which matters because the first gradient colour has an alpha of
    // 0.8 by default.
    EXPECT_EQ(colorAt(pin, DOT).rgb(), QColor(Qt::green).rgb());
    EXPECT_EQ(colorAt(pin, TAIL).alpha(), 0);
    // Without the tail the shadow moves up to y 23.04 to 34.24, so this point would lie in it if
    // it were still drawn.
    EXPECT_EQ(colorAt(pin, {40, 28}).alpha(), 0);

    pin.setCircleColor(0xFF0000);
    pin.setUseInnerCircle(true);
    EXPECT_EQ(colorAt(pin, DOT), Qt::red);
}

TEST(PinMapIcon, ARestyledPinLeavesTheStyleOfEveryOtherPinAsItWas)
{
    const struct {
        const char* change;
        std::function<void(PinMapIcon&)> restyle;
    } cases[] = {
        {"its width", [](PinMapIcon& pin) { pin.setIconWidth(48); }},
        {"its colours",
         [](PinMapIcon& pin) {
             pin.setGradientBaseColors({0x00FF00, 0x0000FF});
         }},
        {"its outline", [](PinMapIcon& pin) { pin.setIconBorderColor(0xFF0000); }},
        {"its dot", [](PinMapIcon& pin) { pin.setCircleColor(0xFF0000); }},
        {"its tail", [](PinMapIcon& pin) { pin.setUseIconTail(false); }},
    };
    const PinMapIcon untouched;
    const QImage asMade = capture(untouched, {0, 0, 100, 100});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.change);
        // Both pins exist before the restyle, so a style changed in place would show on the
        // neighbour.
        PinMapIcon restyled, neighbour;
        row.restyle(restyled);
        EXPECT_NE(capture(restyled, {0, 0, 100, 100}), asMade);
        EXPECT_EQ(capture(neighbour, {0, 0, 100, 100}), asMade);
        EXPECT_EQ(neighbour.iconWidth(), untouched.iconWidth());
        EXPECT_EQ(neighbour.gradientBaseColors(), untouched.gradientBaseColors());
        EXPECT_EQ(neighbour.iconBorderColor(), untouched.iconBorderColor());
        EXPECT_EQ(neighbour.circleColor(), untouched.circleColor());
        EXPECT_EQ(neighbour.useIconTail(), untouched.useIconTail());
    }
    // The setters read back what they were given.
    PinMapIcon pin;
    pin.setIconBorderAlpha(0.25);
    pin.setCircleBorderColor(0x123456);
    pin.setGradientRatios({0, 100, 255});
    pin.setCircleBorderWidth(3);
    EXPECT_EQ(pin.iconBorderAlpha(), 0.25);
    EXPECT_EQ(pin.circleBorderColor(), 0x123456u);
    EXPECT_EQ(pin.gradientRatios(), (std::vector<int>{0, 100, 255}));
    EXPECT_EQ(pin.circleBorderWidth(), 3);
    EXPECT_EQ(PinMapIcon().iconBorderAlpha(), 0.7);
}

TEST(PinMapIcon, ListsTakenBeforeARestyleStayAsTheyWere)
{
    // Alone in its style, so that the restyle lets the style go.
    PinMapIcon pin;
    pin.setGradientBaseColors({0x123456, 0x654321});
    // These are references, so what the getters return has to outlive the style that the pin
    // leaves at setIconWidth().
    const auto& ratios = pin.gradientRatios();
    const auto& colors = pin.gradientBaseColors();
    const auto& alphas = pin.gradientBaseAlphas();
    pin.setIconWidth(48);
    EXPECT_EQ(ratios, (std::vector<int>{0, 255}));
    EXPECT_EQ(colors, (std::vector<QRgb>{0x123456, 0x654321}));
    EXPECT_EQ(alphas, (std::vector<double>{0.8, 1}));
}

TEST(PinMapIcon, TakesTheWidthAskedForOnlyOnADesktopBuild)
{
    Config::reset({.mobile = false});
    PinMapIcon pin(48);
    pin.setUseInnerCircle(false);
    pin.setLabel("Gate");
    EXPECT_EQ(pin.clone()->width(), 48);

    Config::reset();
    // The same pin, 48 wide and without a dot, now gives a clone of the default width with a dot;
    // of the three settings only the label is carried over.
    const auto clone = std::dynamic_pointer_cast<PinMapIcon>(pin.clone());
    EXPECT_EQ(clone->width(), 32);
    EXPECT_TRUE(clone->useInnerCircle());
    EXPECT_EQ(clone->label(), "Gate");
}

TEST(SearchPinMapIcon, HasItsHeadOnThePointAndALongerTail)
{
    SearchPinMapIcon pin;
    EXPECT_EQ(QSizeF(pin.width(), pin.height()), QSizeF(20, 28));
    EXPECT_EQ(pin.anchorOffset(), QPointF(-10, -10));
    EXPECT_EQ(colorAt(pin, {10, 29}).alpha(), 255);

    // Half of 48 is 24, so the clone has kept the width set on the original.
    pin.setSize(48, 0);
    EXPECT_EQ(std::dynamic_pointer_cast<SearchPinMapIcon>(pin.clone())->anchorOffset(), QPointF(-24, -24));
}

// The first row drops the fractions of the pin's size: its field is 32 / 2 by 45 / 2, set in by
// (32 - 13) / 2 = 9.5. Two characters get the full width, shifted by a quarter of their size, 13 /
// 4 = 3.25.
TEST(MapIconText, FitsOneOrTwoCharactersToThePinsHead)
{
    const struct {
        QString text;
        QSizeF pin;
        QString shown;
        double size;
        QRectF field;
    } cases[] = {
        {"A", {32.9, 45.7}, "A", 13, {9.5, 5.76, 16, 22.5}},
        {"AB", {32, 45}, "AB", 13, {3.25, 5.76, 32, 22.5}},
        {"A", {48, 68}, "A", 20, {14, 8.64, 24, 34}},
        {"123", {48, 68}, "12", 19, {4.75, 8.82, 48, 34}},
    };
    for (const auto& row : cases) {
        MapIconText text("", row.pin.width(), row.pin.height());
        text.update(row.text);
        EXPECT_EQ(text.text(), row.shown);
        EXPECT_EQ(text.characterSize(), row.size);
        EXPECT_EQ(text.textFormat().bold, row.shown.size() == 1);
        EXPECT_EQ(text.localBounds(), row.field);
    }
}

// Two regional indicators form one flag, so the first row keeps four code points. A letter with
// its combining accent counts as one character and stays bold, and in the last row the vowel sign
// belongs to the first letter, so three code points remain. Counting QChars would split these.
TEST(MapIconText, ShowsTheFirstTwoCharactersAsAReaderSeesThem)
{
    const auto text = [](const char8_t* utf8) { return QString::fromUtf8(utf8); };
    const struct {
        QString text;
        QString shown;
        bool single;
    } cases[] = {
        {text(u8"\U0001F1FA\U0001F1F8\U0001F1E9\U0001F1EAx"),
         text(u8"\U0001F1FA\U0001F1F8\U0001F1E9\U0001F1EA"), false},
        {text(u8"\U0001F600\U0001F600\U0001F600"), text(u8"\U0001F600\U0001F600"), false},
        {text(u8"\U0001F600"), text(u8"\U0001F600"), true},
        {text(u8"e\u0301"), text(u8"e\u0301"), true},
        {text(u8"\u0938\u094B\u092E\u0935"), text(u8"\u0938\u094B\u092E"), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        MapIconText label("", 48, 68);
        label.update(row.text);
        EXPECT_EQ(label.text(), row.shown);
        EXPECT_EQ(label.textFormat().bold, row.single);
        EXPECT_EQ(label.characterSize(), row.single ? 20 : 19);
    }
}

} // namespace
} // namespace kestrin::maplib
