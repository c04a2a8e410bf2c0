/*
 * Small stateless helpers for percentages, movement angles, tags in text and hexadecimal numbers.
 */
#include "maplib/util/CommonUtil.h"

#include "runtime/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace kestrin::maplib::CommonUtil {

double calcPercentage(double part, double whole)
{
    return roundHalfUp(part / whole * 100);
}

double panAngle(double x1, double y1, double x2, double y2)
{
    constexpr double ROUGH_DEGREES_PER_RADIAN = 360 / (2 * 3.14);
    const double length = roundHalfUp(std::hypot(x2 - x1, y2 - y1));
    // A movement by 3 and 4 has the length 5 and gives 53 degrees. A length that rounds to 0
    // leaves a quotient without an arc sine, hence the NaN.
    return roundHalfUp(std::asin(std::abs(y2 - y1) / length) * ROUGH_DEGREES_PER_RADIAN);
}

bool hasHtmlText(const QString& text)
{
    static const QRegularExpression tag("<[^<]+?>");
    return text.contains(tag);
}

QString uintToHexString(std::uint32_t value)
{
    return "0x" + QString::number(value, 16);
}

std::uint32_t hexStringToUint(const QString& text)
{
    static const QRegularExpression number("\\A(?:0[xX])?([0-9a-fA-F]+)\\z");
    constexpr int DIGITS_IN_32_BITS = 8;
    // The last eight digits are the low 32 bits, so "0x123456789" gives 0x23456789. Without a
    // match the capture is empty, which reads as 0.
    return number.match(text).captured(1).right(DIGITS_IN_32_BITS).toUInt(nullptr, 16);
}

} // namespace kestrin::maplib::CommonUtil
