/*
 * Checks how `TitleBar` shortens a title that doesn't fit: it resizes a bar, reads back the shown
 * text and compares that with the full title.
 */
#include "app/navigation/TitleBar.h"

#include "support/RuntimeTest.h"
#include "support/ScriptSamples.h"

#include <QLayout>

namespace kestrin::app {
namespace {

const QString ELLIPSIS(QChar(0x2026));

class TitleBarTest : public RuntimeTest {
protected:
    static QString shownIn(TitleBar& bar, int width)
    {
        // A hidden widget gets no resize event until it is shown, so the layout is applied by hand
        // before the title is read.
        bar.resize(width, bar.height());
        bar.layout()->setGeometry(bar.rect());
        return bar.shownTitle();
    }
};

TEST_F(TitleBarTest, CutsATitleOnlyWhereTwoCharactersMeet)
{
    for (const auto& [what, sample, boundaries] : scriptSamples()) {
        const QString title = sample + " Kestrin Campus";
        TitleBar bar(title, {});
        for (int width = 60; width < 600; width += 1) {
            SCOPED_TRACE(std::string(what) + " in " + std::to_string(width) + " pixels");
            const QString shown = shownIn(bar, width);
            if (shown == title || shown.isEmpty()) {
                continue;
            }
            ASSERT_TRUE(shown.endsWith(ELLIPSIS)) << qPrintable(shown);
            const QString kept = shown.chopped(1);
            ASSERT_TRUE(title.startsWith(kept)) << qPrintable(kept);
            // A cut past the sample falls among plain Latin letters, where each position is a
            // boundary; within the sample it must be a listed one.
            EXPECT_TRUE(kept.isEmpty() || kept.size() > sample.size() ||
                        std::ranges::count(boundaries, kept.size()) == 1)
                << qPrintable(kept);
        }
    }
}

TEST_F(TitleBarTest, EndsACutTitleOutsideTheOverrideThatTheCutLeavesOpen)
{
    const QString title = QChar(0x202E) + QString("Kestrin Gate and more words") + QChar(0x202C);
    TitleBar bar(title, {});
    const QString shown = shownIn(bar, 160);
    EXPECT_TRUE(shown.endsWith(QChar(0x202C) + ELLIPSIS)) << qPrintable(shown);
    // Two characters go, the added U+202C and the ellipsis. More than three in all means that a
    // letter survived beside the opening U+202E.
    EXPECT_TRUE(title.startsWith(shown.chopped(2)) && shown.size() > 3) << qPrintable(shown);
}

} // namespace
} // namespace kestrin::app
