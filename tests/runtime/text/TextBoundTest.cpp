/*
 * Checks how a text is cut to a number of code points and of lines without splitting what a reader
 * sees as one character. Tables pair an input with the result expected, and the script samples are
 * tried with each limit up to their own length. Runs of line breaks are shortened before the code
 * points are counted, and direction marks that the cut leaves open are closed after it, on top of
 * the count.
 */
#include "runtime/text/TextBound.h"

#include "support/LongTexts.h"
#include "support/ScriptSamples.h"

#include <gtest/gtest.h>

#include <limits>

namespace kestrin {
namespace {

constexpr TextBound BOUND{.codePoints = 500, .lines = 5};
constexpr qsizetype LONG = 1'000'000;

// Taking a QString lets callers pass a literal or a sum of strings, which have no such method of
// their own.
QString repeated(const QString& unit, qsizetype times)
{
    return unit.repeated(times);
}

// A combining accent, which forms one grapheme with the letter before it.
const QString ACUTE(QChar(0x0301));
/// A consonant with a vowel and a tone mark above it: one grapheme of three code points.
const QString THAI_SYLLABLE = QString::fromUtf8("\u0E01\u0E34\u0E48");
/// Man, woman and girl joined: one grapheme of five code points.
const QString FAMILY = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
// Two regional indicators that make one flag: two code points in four UTF-16 units.
const QString FLAG = QString::fromUtf8("\U0001F1FA\U0001F1F8");
// One code point in two UTF-16 units, which tells a count of code points from a count of units.
const QString SMILE = QString::fromUtf8("\U0001F600");
const QString RIGHT_TO_LEFT_MARK(QChar(0x200F));
const QString ALEF(QChar(0x05D0));

TEST(TextBound, KeepsATextWithinTheBoundAndCutsALongerOneBetweenGraphemes)
{
    const QString words = ordinaryWords(LONG);
    // For Thai, 500 / 3 gives 166 syllables or 498 code points, as one more would make 501. After
    // 499 letters, an e with its accent needs two places and finds one, so both go. A grapheme
    // that exceeds the bound by itself is dropped if text stands before it; at the very start its
    // first code point is kept, so the result is not empty.
    const struct {
        const char* what;
        QString text;
        QString bounded;
    } cases[] = {
        {"empty", "", ""},
        {"an address", "2250 Main Street, Kestrin", "2250 Main Street, Kestrin"},
        {"a description in paragraphs", "Lane closed\n\nUse exit 4\r\nor exit 5",
         "Lane closed\n\nUse exit 4\r\nor exit 5"},
        {"exactly at the bound", QString(500, 'x'), QString(500, 'x')},
        {"one past it", QString(501, 'x'), QString(500, 'x')},
        {"ordinary words", words, words.left(500)},
        {"a long word", QString(LONG, '7'), QString(500, '7')},
        {"characters outside the first plane, counted once each", repeated(SMILE, 500), repeated(SMILE, 500)},
        {"more of them", repeated(SMILE, 501), repeated(SMILE, 500)},
        {"a letter and its accent, which do not fit together", QString(499, 'x') + "e" + ACUTE,
         QString(499, 'x')},
        {"a letter with every accent", 'a' + QString(LONG - 1, ACUTE[0]), "a"},
        {"such a letter after a street", "Main St " + ('a' + QString(LONG, ACUTE[0])), "Main St "},
        {"Thai", repeated(THAI_SYLLABLE, LONG / 3), repeated(THAI_SYLLABLE, 500 / 3)},
        {"direction marks", repeated(RIGHT_TO_LEFT_MARK + ALEF, LONG / 2),
         repeated(RIGHT_TO_LEFT_MARK + ALEF, 250)},
        {"emoji sequences that fill the bound", repeated(FAMILY, LONG / 5), repeated(FAMILY, 100)},
        {"one sequence longer than the bound", SMILE + repeated(QChar(0x200D) + SMILE, LONG), SMILE},
        {"flags", repeated(FLAG, 251), repeated(FLAG, 250)},
    };
    for (const auto& [what, text, bounded] : cases) {
        EXPECT_EQ(boundedText(text, BOUND), bounded) << what;
    }
}

/// Whether every high surrogate is followed by a low one, and every low one follows a high one.
bool isValidUtf16(const QString& text)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index].isLowSurrogate()) {
            return false;
        }
        // The index moves on only when a next unit exists, and then rests on the low surrogate,
        // which the loop's own step passes over. Without that move, the test above would take the
        // second half of a valid pair for a stray one.
        if (text[index].isHighSurrogate() && !(index + 1 < text.size() && text[++index].isLowSurrogate())) {
            return false;
        }
    }
    return true;
}

qsizetype codePointsOf(const QString& text)
{
    // A surrogate pair becomes a single element in UCS-4, so the size counts code points.
    return text.toUcs4().size();
}

TEST(TextBound, CutsEveryScriptWhereTwoCharactersMeetAndCountsCodePoints)
{
    for (const auto& [what, text, boundaries] : scriptSamples()) {
        // Trying each limit from one to the whole length puts the cut inside every character of
        // the sample as well as between them.
        for (qsizetype most = 1; most <= codePointsOf(text); ++most) {
            const QString bounded = boundedText(text, {.codePoints = most, .lines = 5});
            // The longest beginning that ends where two characters meet and is within the bound, or else the
            // first code point.
            qsizetype expected = text[0].isHighSurrogate() ? 2 : 1;
            // A boundary is an index in UTF-16 units, while the limit is in code points, so each
            // beginning is measured before it is compared.
            for (const qsizetype end : boundaries) {
                if (codePointsOf(text.left(end)) <= most) {
                    expected = std::max(expected, end);
                }
            }
            EXPECT_EQ(bounded, text.left(expected)) << what << ", " << most << " code points";
            EXPECT_TRUE(isValidUtf16(bounded)) << what << ", " << most << " code points";
        }
    }
    // The two code points kept take three units, so a cut after two units would split the first
    // emoji.
    EXPECT_EQ(boundedText(QString::fromUtf8("\u0915\U0001F600\U0001F600"), {.codePoints = 2, .lines = 5}),
              QString::fromUtf8("\u0915\U0001F600"));
}

TEST(TextBound, ABoundAsLargeAsAnyKeepsEveryCharacterAndFoldsTheLines)
{
    // This is the largest value of the type, so adding even one to it would overflow.
    constexpr TextBound UNBOUNDED{.codePoints = std::numeric_limits<qsizetype>::max(), .lines = 5};
    const QString words = ordinaryWords(LONG);
    EXPECT_EQ(boundedText(words, UNBOUNDED), words);
    EXPECT_EQ(boundedText("1\n2\n3\n4\n5\n6\n7", UNBOUNDED), "1\n2\n3\n4\n5");
    // A million breaks shrink to two, which leaves three lines, so the B is still within the five.
    EXPECT_EQ(boundedText("A" + QString(LONG, '\n') + "B", UNBOUNDED), "A\n\nB");
}

TEST(TextBound, ClosesEveryEmbeddingOverrideAndIsolateThatItLeavesOpen)
{
    // Spells the invisible marks as three capital letters to make the cases readable. Each name
    // becomes one code point, and so counts as one toward the bound.
    const auto marks = [](QString text) {
        return text.replace("LRE", QChar(0x202A))
            .replace("RLE", QChar(0x202B))
            .replace("PDF", QChar(0x202C))
            .replace("LRO", QChar(0x202D))
            .replace("RLO", QChar(0x202E))
            .replace("LRI", QChar(0x2066))
            .replace("RLI", QChar(0x2067))
            .replace("FSI", QChar(0x2068))
            .replace("PDI", QChar(0x2069));
    };
    constexpr TextBound SIX{.codePoints = 6, .lines = 5};
    // In the first case the opener and abcde use up the six, and the closing mark comes as a
    // seventh. Closers follow in the reverse order of their openers. The end of an isolate also
    // closes what was opened inside it, so LRI with RLO needs a PDI alone, whereas a PDF cannot
    // close an isolate and RLIaPDF still gets its PDI.
    const struct {
        const char* what;
        QString text;
        QString bounded;
    } cases[] = {
        {"a cut inside a left-to-right embedding", "LREabcdefgPDF", "LREabcdePDF"},
        {"inside a right-to-left embedding", "RLEabcdefgPDF", "RLEabcdePDF"},
        {"inside a left-to-right override", "LROabcdefgPDF", "LROabcdePDF"},
        {"inside a right-to-left override", "RLOabcdefgPDF", "RLOabcdePDF"},
        {"inside a left-to-right isolate", "LRIabcdefgPDI", "LRIabcdePDI"},
        {"inside a right-to-left isolate", "RLIabcdefgPDI", "RLIabcdePDI"},
        {"inside a first-strong isolate", "FSIabcdefgPDI", "FSIabcdePDI"},
        {"inside embeddings in an override", "RLOLRERLEabcdPDFPDFPDF", "RLOLRERLEabcPDFPDFPDF"},
        {"inside an override in an isolate, which the isolate's end closes", "LRIRLOabcdefPDFPDI",
         "LRIRLOabcdPDI"},
        {"inside an isolate in an embedding", "RLEaRLIbcdefPDIPDF", "RLEaRLIbcdPDIPDF"},
        {"one that the sender left open", "RLOab", "RLOabPDF"},
        {"one that a line break does not close", "RLOa\nb", "RLOa\nbPDF"},
        {"an isolate that a pop of an embedding does not close", "RLIaPDF", "RLIaPDFPDI"},
        {"an embedding that the end of its isolate closed", "RLIRLEaPDI", "RLIRLEaPDI"},
        {"a balanced text", "RLEaPDFLRIbPDI", "RLEaPDFLRIbPDI"},
        {"closing marks without their openers", "aPDFPDIb", "aPDFPDIb"},
    };
    for (const auto& [what, text, bounded] : cases) {
        EXPECT_EQ(boundedText(marks(text), SIX), marks(bounded)) << what;
    }
}

TEST(TextBound, ShortensRunsOfLineBreaksAndKeepsAFewLines)
{
    // At most two breaks in a row remain, and a carriage return with its line feed is one break.
    // The first inputs have 502 code points, yet their B survives, because the run shrinks before
    // the count. The cut to five lines also drops the break after the fifth; where that line is
    // blank, the result ends with the break after the 4.
    const struct {
        const char* what;
        QString text;
        QString bounded;
    } cases[] = {
        {"carriage returns and line feeds", "A" + repeated("\r\n", 250) + "B", "A\r\n\r\nB"},
        {"carriage returns", "A" + QString(500, '\r') + "B", "A\r\rB"},
        {"line and paragraph separators", QString("A") + QChar(0x2028) + QChar(0x2029) + QChar(0x2028) + "B",
         QString("A") + QChar(0x2028) + QChar(0x2029) + "B"},
        {"a run far longer than the bound", "A" + QString(LONG, '\n') + "B", "A\n\nB"},
        {"five lines", "1\n2\n3\n4\n5", "1\n2\n3\n4\n5"},
        {"seven lines", "1\n2\n3\n4\n5\n6\n7", "1\n2\n3\n4\n5"},
        {"a blank line that is the fifth", "1\n2\n3\n4\n\n5", "1\n2\n3\n4\n"},
        {"many short lines", repeated("x\n", 250), "x\nx\nx\nx\nx"},
    };
    for (const auto& [what, text, bounded] : cases) {
        EXPECT_EQ(boundedText(text, BOUND), bounded) << what;
    }
}

} // namespace
} // namespace kestrin
