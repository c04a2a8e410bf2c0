/*
 * Compares `WrappingLabel` with a plain `QLabel` of the same text and role, in size hints, heights
 * and painted pixels. The fixture makes both labels in one styled window, so whatever differs
 * comes from the label class.
 */
#include "app/widgets/WrappingLabel.h"

#include "app/skins/Theme.h"
#include "support/LongTexts.h"
#include "support/RuntimeTest.h"

namespace kestrin::app {
namespace {

/// Labels of the screens' looks, one of Qt's and one that wraps inside a long word, side by side.
class WrappingLabelTest : public RuntimeTest {
protected:
    // The sheet sits on the window, from which each label made as its child inherits it.
    WrappingLabelTest() { _window.setStyleSheet(theme::styleSheet()); }

    template <class Label>
    Label& make(const QString& text, const char* role)
    {
        // The window owns the labels, so they pile up until the fixture is destroyed and the
        // returned references stay valid for the whole test.
        auto* label = new Label(&_window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setText(text);
        label->setProperty("role", role);
        label->setAttribute(Qt::WA_StyledBackground);
        // The labels are never shown, so nothing else is sure to apply the sheet before they are
        // measured. The role has to be set by now for rules that select on it to match.
        label->ensurePolished();
        return *label;
    }

    static QImage shownAt(QLabel& label, int width)
    {
        // The height is the label's own answer for this width, so two images can be equal only if
        // the heights agree too.
        label.resize(width, label.heightForWidth(width));
        return label.grab().toImage();
    }

private:
    QWidget _window;
};

TEST_F(WrappingLabelTest, LaysOutAndPaintsATextWithoutALongWordAsQtsLabelDoes)
{
    // Besides plain text there are blank lines, tabs, trailing spaces and right-to-left words
    // mixed with digits and Latin ones, where line breaking and reordering affect each other.
    const QString texts[] = {
        "",
        "Location Info",
        ordinaryWords(300),
        "2250 Main Street\nKestrin, KS 67590\n\n1.25 mi from search location",
        "Open\t9 to 5",
        QString::fromUtf8("\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD \u05E2\u05D5\u05DC\u05DD, 12 Rehov"),
        QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD\t9 to 5 \u05E2\u05D5\u05DC\u05DD  "),
        QString::fromUtf8("\u05D1\u05D9\u05E6\u05D9\u05D0\u05D4\t\u05D0\u05D1\u05D9\u05D1"),
        QString::fromUtf8(
            "\u05E9\u05DC\u05D5\u05DD\t \u05D0\u05D1\u05D9\u05D1 \u05D1\u05D9\u05E6\u05D9\u05D0\u05D4"),
        QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 9\tOpen \u05D0\u05D1\u05D9\u05D1"),
    };
    for (const char* role : {"body", "heading", "detail", "error"}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(role) + ": " + text.left(20).toStdString());
            QLabel& qts = make<QLabel>(text, role);
            WrappingLabel& ours = make<WrappingLabel>(text, role);
            EXPECT_EQ(ours.sizeHint(), qts.sizeHint());
            // Only a long word makes a difference, but no word needs a whole line to itself.
            EXPECT_EQ(ours.minimumSizeHint().height(), qts.minimumSizeHint().height());
            EXPECT_LE(ours.minimumSizeHint().width(), qts.minimumSizeHint().width());
            for (const int width : {90, 233, 480}) {
                EXPECT_EQ(ours.heightForWidth(width), qts.heightForWidth(width)) << width;
                EXPECT_EQ(shownAt(ours, width), shownAt(qts, width)) << width;
            }
        }
    }
}

} // namespace
} // namespace kestrin::app
