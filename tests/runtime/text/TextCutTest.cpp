/*
 * Checks how a text is shortened, by a count of characters or by a test of fit, while its
 * direction marks stay balanced. A cut keeps a leading part, closes the marks still open in it and
 * only then adds the suffix. The closing marks are part of the result, so they also count when the
 * fit is tested.
 */
#include "runtime/text/TextCut.h"

#include "support/ScriptSamples.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

const QString OVERRIDE(QChar(0x202E));
const QString ISOLATE(QChar(0x2067));
const QString POPPED_FORMATTING(QChar(0x202C));
const QString POPPED_ISOLATE(QChar(0x2069));

TEST(TextCut, ClosesWhatTheKeptPartLeavesOpenBeforeTheSuffix)
{
    EXPECT_EQ(closedCut(u"Kestrin", u"..."), "Kestrin...");
    EXPECT_EQ(closedCut(QString("Zq " + OVERRIDE + "open"), u"..."),
              "Zq " + OVERRIDE + "open" + POPPED_FORMATTING + "...");
    // The end of an isolate also ends an override opened inside it, so one mark closes both.
    EXPECT_EQ(closedCut(QString(ISOLATE + "a" + OVERRIDE + "b")),
              ISOLATE + "a" + OVERRIDE + "b" + POPPED_ISOLATE);
    // Marks written as character references are closed as they are shown.
    EXPECT_EQ(closedCut(u"&#x202E;open", u"...", QString(OVERRIDE + "open")),
              "&#x202E;open" + POPPED_FORMATTING + "...");
}

TEST(TextCut, KeepsTheFirstCharactersAsAReaderSeesThem)
{
    for (const auto& [what, text, boundaries] : scriptSamples()) {
        for (qsizetype count = 0; count <= qsizetype(boundaries.size()); ++count) {
            const QString expected = count == qsizetype(boundaries.size()) ? text
                                     : count == 0                          ? QString()
                                                  : text.left(boundaries[size_t(count - 1)]);
            EXPECT_EQ(firstCharacters(text, count), expected) << what << ", " << count << " characters";
            EXPECT_EQ(endOfCharacters(text, count).has_value(), count < qsizetype(boundaries.size())) << what;
        }
    }
    // The override counts as the first of the two characters, while the mark that closes it is not
    // counted.
    EXPECT_EQ(firstCharacters(OVERRIDE + "abc", 2), OVERRIDE + "a" + POPPED_FORMATTING);
}

TEST(TextCut, FindsTheLongestClosedCutThatFits)
{
    const auto shorterThan = [](qsizetype most) {
        return [most](const QString& cut) { return cut.size() < most; };
    };
    EXPECT_EQ(longestFittingCut(u"Kestrin Gate", u"...", shorterThan(11)), "Kestrin...");
    // The suffix alone does not fit.
    EXPECT_EQ(longestFittingCut(u"Kestrin Gate", u"...", shorterThan(3)), std::nullopt);
    EXPECT_EQ(longestFittingCut(u"Kestrin Gate", u"...", shorterThan(4)), "...");
    // A flag, a cut inside which would be one unit shorter, is kept or dropped whole.
    const QString flags = QString::fromUtf8(u8"\U0001F1FA\U0001F1F8\U0001F1E9\U0001F1EA");
    // Both flags take 8 units and the suffix 3, one more than the 10 allowed; one flag leaves 4 +
    // 3 = 7.
    EXPECT_EQ(longestFittingCut(flags, u"...", shorterThan(11)),
              QString::fromUtf8(u8"\U0001F1FA\U0001F1F8..."));
    // The closing mark has to fit as well: 1 + 7 + 1 + 3 = 12 units.
    EXPECT_EQ(longestFittingCut(QString(OVERRIDE + "Kestrin Gate"), u"...", shorterThan(13)),
              OVERRIDE + "Kestrin" + POPPED_FORMATTING + "...");
}

} // namespace
} // namespace kestrin
