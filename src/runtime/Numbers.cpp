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

/// Reads a number such as "-98.4375" from the front of the text, but none with an exponent or more than 15
/// digits, and returns where it ends; null for any other text. `isEnd` tells whether a position lies past
/// the text. Such a number is a whole number divided by a power of ten, both exact, so one division rounds it
/// as the general reader would, in less time.
template <class IsEnd>
const char* readPlainDecimal(const char* at, IsEnd isEnd, double& value)
{
    constexpr ptrdiff_t MOST_DIGITS = 15;
    static constexpr std::array<double, MOST_DIGITS + 1> POWERS_OF_TEN{
        1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto isDigit = [](char character) { return unsigned(character - '0') < 10; };

    const bool negative = !isEnd(at) && *at == '-';
    at += negative ? 1 : 0;
    const char* const wholeStart = at;
    quint64 digits = 0;
    for (; !isEnd(at) && isDigit(*at); ++at) {
        digits = digits * 10 + unsigned(*at - '0');
    }
    const ptrdiff_t wholeDigits = at - wholeStart;
    ptrdiff_t decimals = 0;
    if (wholeDigits > 0 && !isEnd(at) && *at == '.') {
        const char* const fractionStart = ++at;
        for (; !isEnd(at) && isDigit(*at); ++at) {
            digits = digits * 10 + unsigned(*at - '0');
        }
        decimals = at - fractionStart;
        if (decimals == 0) {
            return nullptr;
        }
    }
    const bool hasExponent = !isEnd(at) && (*at == 'e' || *at == 'E');
    if (wholeDigits == 0 || hasExponent || wholeDigits + decimals > MOST_DIGITS) {
        return nullptr;
    }
    const double magnitude = double(qint64(digits)) / POWERS_OF_TEN[size_t(decimals)];
    value = negative ? -magnitude : magnitude;
    return at;
}

/// The end of a text for `readPlainDecimal`.
auto endOf(std::string_view text)
{
    return [end = text.data() + text.size()](const char* at) { return at == end; };
}

/// Takes the number off the front of the text, or gives not-a-number when there is none, which is cheaper to
/// pass on than an optional for the tens of thousands of numbers of a route.
double takeNumber(std::string_view& text)
{
    constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    text = withoutLeadingBlanks(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double value = 0;
    if (const char* const end = readPlainDecimal(text.data(), endOf(text), value)) {
        text.remove_prefix(size_t(end - text.data()));
        return value;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) {
        return NONE;
    }
    text.remove_prefix(size_t(end - text.data()));
    return value;
}

std::optional<double> finiteOrNone(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional(value);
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
    const double value = takeNumber(text);
    return withoutLeadingBlanks(text).empty() ? finiteOrNone(value) : std::nullopt;
}

std::optional<double> parseUtf8Number(const char* text)
{
    // Numbers from the network mostly come alone, without blanks or a plus. Each test of a character fails at
    // the NUL, so the reader needs no other end.
    const auto endless = [](const char*) { return false; };
    double plain = 0;
    const char* const stop = readPlainDecimal(text, endless, plain);
    return stop && *stop == '\0' ? std::optional(plain) : parseUtf8Number(std::string_view(text));
}

std::optional<double> parseLeadingNumber(const QString& text)
{
    const std::string utf8 = text.toStdString();
    std::string_view rest = utf8;
    return finiteOrNone(takeNumber(rest));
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
