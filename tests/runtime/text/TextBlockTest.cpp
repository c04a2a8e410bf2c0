#include "runtime/text/TextBlock.h"

#include "support/LongTexts.h"
#include "support/ScriptSamples.h"
#include "support/ThreadTime.h"

#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kestrin {
namespace {

const TextFormat FORMAT{.font = "Arial", .size = 12};
/// What a text field takes for "no wrap".
constexpr double UNWRAPPED = 1e6;

/// Where Qt's own layout begins each line when it breaks at a word's end, or anywhere in a word too long for
/// a line.
std::vector<int> qtLineStarts(const QString& text, double width)
{
    QTextLayout layout(text, FORMAT.toFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

std::vector<int> lineStarts(const TextBlock& block)
{
    const double lineHeight = block.size().height() / block.lineCount();
    std::vector<int> starts;
    for (int line = 0; line < block.lineCount(); ++line) {
        starts.push_back(block.boundaryNear({-1, (line + 0.5) * lineHeight}));
    }
    return starts;
}

/// The least of a few runs, as other work can only slow one down.
double secondsFor(const std::function<void()>& work)
{
    double least = 1e9;
    for (int run = 0; run < 3; ++run) {
        const double start = threadSeconds();
        work();
        least = std::min(least, threadSeconds() - start);
    }
    return least;
}

TEST(TextBlock, BreaksLinesWhereQtBreaksThemAlsoInsideLongWords)
{
    const QString texts[] = {
        "Main Street 12\u00A0B, Springfield, a town of many words",
        QString(3'000, '7'),
        "Postal code " + QString(1'500, '7') + " and then a few more words",
        QString(200, '7') + QString(" and more words").repeated(40),
        QString("7-").repeated(800),
        "https://example.org/" + QString(300, 'a') + "/b?c=d&e=f, and then words",
        QString(1'500, QChar(0x4E2D)),
        QString("\U0001F600").repeated(400) + QString(300, 'x'),
        QString(400, ' ') + QString(400, 'x') + QString(400, ' '),
        // Numbers between blanks, which Qt's finder of line breaks takes for one word.
        ordinaryWords(600),
    };
    for (const QString& text : texts) {
        for (const double width : {2'000.0, 280.0, 41.0, 1.0, UNWRAPPED}) {
            const TextBlock block({{text, FORMAT}}, FORMAT, width, width != UNWRAPPED);
            EXPECT_EQ(lineStarts(block), qtLineStarts(text, width))
                << text.left(20).toStdString() << ' ' << width;
        }
    }
}

TEST(TextBlock, BreaksALongWordOnlyWhereTwoCharactersMeet)
{
    constexpr int REPEATS = 60;
    for (const auto& [what, sample, boundaries] : scriptSamples()) {
        const QString word = sample.repeated(REPEATS);
        std::vector<int> places{0};
        for (int repeat = 0; repeat < REPEATS; ++repeat) {
            for (const qsizetype boundary : boundaries) {
                places.push_back(int(repeat * sample.size() + boundary));
            }
        }
        for (const double width : {280.0, 41.0, 1.0}) {
            const TextBlock block({{word, FORMAT}}, FORMAT, width, true);
            for (const int start : lineStarts(block)) {
                EXPECT_TRUE(std::ranges::binary_search(places, start))
                    << what << ' ' << width << ' ' << start;
            }
        }
    }
}

TEST(TextBlock, LaysOutALongWordInAboutTheTimeOfOrdinaryWordsOfItsLength)
{
    // Long enough that the square of the length would show many times over.
    constexpr qsizetype LENGTH = 64'000;
    const auto layOut = [](const QString& text) {
        return secondsFor([&] {
            const TextBlock block({{text, FORMAT}}, FORMAT, 280, true);
            EXPECT_GT(block.lineCount(), LENGTH / 100);
        });
    };
    EXPECT_LT(layOut(QString(LENGTH, '7')), 8 * layOut(ordinaryWords(LENGTH)));
}

} // namespace
} // namespace kestrin
