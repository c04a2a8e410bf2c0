#include "runtime/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace kestrin {
namespace {

constexpr double SMALLEST_WITHOUT_EXPONENT = 1e-6;
constexpr double SMALLEST_WITH_EXPONENT = 1e21;

std::string_view withoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    return text;
}

/// Takes the number off the front of the text.
std::optional<double> takeNumber(std::string_view& text)
{
    text = withoutLeadingBlanks(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    text.remove_prefix(size_t(end - text.data()));
    return value;
}

template <class Integer>
Integer saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= double(Limits::max())) {
        return Limits::max();
    }
    return value <= double(Limits::min()) ? Limits::min() : Integer(value);
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    return parseUtf8Number(text.toStdString());
}

std::optional<double> parseUtf8Number(std::string_view text)
{
    const auto value = takeNumber(text);
    return withoutLeadingBlanks(text).empty() ? value : std::nullopt;
}

std::optional<double> parseLeadingNumber(const QString& text)
{
    const std::string utf8 = text.toStdString();
    std::string_view rest = utf8;
    return takeNumber(rest);
}

int toInt(double value)
{
    return saturate<int>(value);
}

qint64 toInt64(double value)
{
    return saturate<qint64>(value);
}

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

QString formatNumber(double value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";
    }
    const bool plain =
        std::abs(value) >= SMALLEST_WITHOUT_EXPONENT && std::abs(value) < SMALLEST_WITH_EXPONENT;
    std::array<char, 48> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data()).replace("e-0", "e-");
}

QString formatFixed(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : formatNumber(value);
}

} // namespace kestrin
