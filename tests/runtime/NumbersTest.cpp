/*
 * Checks the conversions between text, doubles and integers, mostly by running tables of cases
 * through them. One test compares the byte reader with std::from_chars on generated decimals. The
 * last test takes the fixture instead of a plain TEST because it reads the log lines that the
 * fixture collects.
 */
#include "runtime/Numbers.h"

#include "runtime/Log.h"
#include "support/RuntimeTest.h"

#include <charconv>
#include <limits>
#include <random>
#include <string>

namespace kestrin {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

TEST(Numbers, ReadsOnlyFiniteDecimals)
{
    const struct {
        QString text;
        std::optional<double> whole;
        std::optional<double> leading;
    } cases[] = {
        {" -1.5\n", -1.5, -1.5}, {"+2e3", 2000, 2000}, {"12.5 km", {}, 12.5}, {"1,5", {}, 1},  {"", {}, {}},
        {"NaN", {}, {}},         {"inf", {}, {}},      {"1e999", {}, {}},     {"+-1", {}, {}},
    };
    // Text that isn't wholly a number gives an empty optional, while the leading form stops at the
    // first character that doesn't fit, so "1,5" gives 1. "1e999" is too large for a double and
    // counts as no number instead of becoming infinity.
    for (const auto& [text, whole, leading] : cases) {
        EXPECT_EQ(parseNumber(text), whole) << qPrintable(text);
        EXPECT_EQ(parseLeadingNumber(text), leading) << qPrintable(text);
    }
}

TEST(Numbers, RoundsEachDecimalAsTheCompilerDoes)
{
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, so it shows whether a tie is
    // rounded as in the compiler's literal.
    const std::pair<QString, std::optional<double>> cases[] = {
        {"-98.4375", -98.4375},
        {"40.259987", 40.259987},
        {"-0.000001", -0.000001},
        {"123456789012345", 123456789012345.0},
        {"9007199254740993", 9007199254740993.0},
        {"0.30000000000000004", 0.30000000000000004},
        {"5.", 5},
        {".5", 0.5},
        {"1.2.3", {}},
        {"-", {}},
        {"-.5", -0.5},
        {"7e2", 700},
        {"7e", {}},
        {" 7\t", 7},
        {"+7", 7},
        {"", {}},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseNumber(text), value) << qPrintable(text);
        EXPECT_EQ(parseUtf8Number(text.toStdString().c_str()), value) << qPrintable(text);
    }
}

TEST(Numbers, ReadsEveryLengthOfDecimalAsTheStandardReaderDoes)
{
    std::mt19937_64 random(7);
    const auto digits = [&random](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += char('0' + random() % 10);
        }
        return text;
    };
    for (int i = 0; i < 20'000; ++i) {
        // Zero decimals leaves the point out as well. With up to 12 digits before the point and 11
        // after it, the texts go past the 17 digits that identify a double.
        const int decimals = int(random() % 12);
        const std::string text = (random() % 2 ? "-" : "") + digits(1 + int(random() % 12)) +
                                 (decimals > 0 ? "." + digits(decimals) : "");
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(parseUtf8Number(text.c_str()), expected) << text;
        ASSERT_EQ(parseUtf8Number(std::string_view(text)), expected) << text;
    }
}

TEST(Numbers, ConvertsAnyRealToAnInteger)
{
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(1e19), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt64(-1e19), std::numeric_limits<qint64>::min());
    EXPECT_EQ(toInt(NOT_A_NUMBER), 0);
    // Halves go up, not away from zero. The next case is the largest double below 0.5: adding 0.5
    // and taking the floor would give 1.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Numbers, WritesTheShortestText)
{
    const std::pair<double, QString> cases[] = {
        {-98.4375, "-98.4375"}, {-0.0, "0"},     {0.1 + 0.2, "0.30000000000000004"}, {0.000001, "0.000001"},
        {1e-7, "1e-7"},         {1e21, "1e+21"}, {1e20, "100000000000000000000"},    {NOT_A_NUMBER, "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatNumber(value), text);
    }
}

using DebugLog = RuntimeTest;

TEST_F(DebugLog, ReportsAGuardedErrorWithoutTheQueryOfItsAddress)
{
    // The cut runs from the question mark to the next space, so " now" survives.
    runGuarded([] { throw std::runtime_error("cannot fetch http://host/radius?key=secret now"); });
    EXPECT_EQ(logLines, QStringList{"Error: cannot fetch http://host/radius now"});
}

} // namespace
} // namespace kestrin
