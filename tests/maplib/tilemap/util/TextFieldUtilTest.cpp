#include "maplib/tilemap/util/TextFieldUtil.h"

#include "runtime/text/TextField.h"
#include "support/RuntimeTest.h"
#include "support/ScriptSamples.h"

#include <cmath>

namespace kestrin::maplib {
namespace {

double widthOf(const QString& text)
{
    TextField field;
    field.setText(text);
    return field.textWidth();
}

TEST(TextFieldUtil, KeepsAsMuchOfTheTextAsFitsBeforeTheSuffix)
{
    TextField field;
    field.setText("Fish & ch...");
    const double room = field.textWidth();

    field.setHtmlText("<b>Fish</b>");
    EXPECT_EQ(TextFieldUtil::sizeTextField(field, room, "..."), "<b>Fish</b>");

    field.setHtmlText("Fish &amp; <i>chips</i>" + QString(" and more").repeated(500));
    EXPECT_EQ(TextFieldUtil::sizeTextField(field, room, "..."), "Fish &amp; ch...");
    EXPECT_EQ(TextFieldUtil::sizeTextField(field, 1, "..."), "");
}

TEST(TextFieldUtil, PutsTheSuffixOutsideWhatTheCutLeavesOpen)
{
    // An override from right to left that closes only at the end of the text, which the cut takes off.
    const QString overridden =
        QStringLiteral(u"\u202EKestrin Gate") + QString(" and more").repeated(20) + QChar(0x202C);
    TextField field;
    field.setText(QStringLiteral(u"\u202EKestrin Gate\u202C..."));
    const double room = field.textWidth();
    field.setText(overridden);
    TextFieldUtil::sizeTextField(field, room, "...");
    EXPECT_EQ(field.text(), QStringLiteral(u"\u202EKestrin Gate\u202C..."));
}

TEST(TextFieldUtil, CutsEveryScriptOnlyWhereTwoCharactersMeet)
{
    const QString suffix = "...";
    // Followed by more, so that a cut anywhere in the sample leaves room for the suffix.
    const QString more = "Kestrin";
    for (const auto& [what, sample, boundaries] : scriptSamples()) {
        const QString text = sample + more;
        std::vector<qsizetype> ends{0};
        ends.insert(ends.end(), boundaries.begin(), boundaries.end());
        for (qsizetype letter = 1; letter <= more.size(); ++letter) {
            ends.push_back(sample.size() + letter);
        }
        for (double width = 0; width < widthOf(text); ++width) {
            SCOPED_TRACE(std::string(what) + " in " + std::to_string(int(width)) + " pixels");
            TextField field;
            field.setText(text);
            TextFieldUtil::sizeTextField(field, width, suffix);
            const QString shown = field.text();
            if (widthOf(suffix) > width) {
                EXPECT_EQ(shown, "");
                continue;
            }
            ASSERT_TRUE(shown.endsWith(suffix)) << qPrintable(shown);
            const QString kept = shown.chopped(suffix.size());
            const auto end = std::find(ends.begin(), ends.end(), kept.size());
            ASSERT_TRUE(text.startsWith(kept) && end != ends.end()) << qPrintable(kept);
            EXPECT_LE(widthOf(shown), width);
            // Some scripts are narrower with one more character, so the next place is the one that must not
            // fit.
            EXPECT_GT(widthOf(text.left(end[1]) + suffix), width) << qPrintable(kept);
        }
    }
}

} // namespace
} // namespace kestrin::maplib
