#include "runtime/text/WrappedText.h"

#include "support/LongTexts.h"
#include "support/RuntimeTest.h"

#include <QPainter>

#include <optional>

namespace kestrin {
namespace {

/// Taller than any of the texts, which the box holds whole.
constexpr QSize BOX{180, 1400};

QImage drawn(const std::function<void(QPainter&)>& draw, QSize size = BOX)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw(painter);
    return image;
}

TEST(WrappedText, LaysOutTextWithoutALongWordAsDrawTextDoes)
{
    const QFont font("Roboto", 14);
    const QString texts[] = {
        "",
        "Pizza on the Prairie",
        ordinaryWords(300),
        "2250 Main Street\r\nKestrin, KS 67590\n\n1.25 mi from search location",
        "Hours\t9 to 5\tdaily, and a tab at the end\t",
        QString::fromUtf8("\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD \u05E2\u05D5\u05DC\u05DD, 12 Rehov"),
        "trailing blanks at the end of a line                                  and more",
        QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD\t9 to 5 \u05E2\u05D5\u05DC\u05DD  "),
    };
    const int alignments[] = {
        Qt::AlignLeft | Qt::AlignTop,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs,
        Qt::AlignRight | Qt::AlignBottom | Qt::TextExpandTabs,
        Qt::AlignRight | Qt::AlignTop,
        Qt::AlignLeft | Qt::AlignBottom,
        Qt::AlignHCenter | Qt::AlignVCenter,
    };
    for (const QString& text : texts) {
        for (const QRect box :
             {QRect(3, 4, 90, BOX.height() - 8), QRect(3, 4, BOX.width() - 10, BOX.height() - 8)}) {
            for (const int flags : alignments) {
                // A painter on a widget takes the widget's direction, and one on a picture the text's own.
                for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::LayoutDirectionAuto}) {
                    SCOPED_TRACE(text.left(20).toStdString() + ", width " + std::to_string(box.width()) +
                                 ", flags " + std::to_string(flags) + ", direction " +
                                 std::to_string(direction));
                    const WrappedText wrapped(text, font, box.width(), flags, direction);
                    // Qt measures without a painter, from left to right.
                    if (direction == Qt::LeftToRight) {
                        EXPECT_EQ(wrapped.boundingRect(box),
                                  QFontMetrics(font).boundingRect(box, flags | Qt::TextWordWrap, text));
                    }
                    const QImage ours = drawn([&](QPainter& painter) { wrapped.draw(painter, box); });
                    const QImage qts = drawn([&](QPainter& painter) {
                        painter.setFont(font);
                        painter.setLayoutDirection(direction);
                        painter.drawText(box, flags | Qt::TextWordWrap, text);
                    });
                    EXPECT_EQ(ours, qts);
                }
            }
        }
    }
}

/// Whether any pixel of the image outside the box is not white.
bool inkOutside(const QImage& image, const QRect& box)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!box.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) {
                return true;
            }
        }
    }
    return false;
}

TEST(WrappedText, LaysOutTabsInARightToLeftTextAsDrawTextDoesInsideItsBox)
{
    const QFont font("DejaVu Sans", 13);
    const QString leaving = QString::fromUtf8("\u05D1\u05D9\u05E6\u05D9\u05D0\u05D4");
    const QString spring = QString::fromUtf8("\u05D0\u05D1\u05D9\u05D1");
    const QString peace = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
    struct Case {
        QString text;
        int width;
        /// What drawText is given for the same picture, where not the text: a tab that does not fit its line
        /// takes no room in it, so it is a line break there, where drawText would take a whole tab stop off
        /// the line and push its letters out of the box.
        std::optional<QString> forDrawText;
    };
    const Case cases[] = {
        // 50 px of letters, and the tab to the stop at 80, which lies past the end of a line of 60.
        {leaving + "\t" + spring, 90},
        {leaving + "\t" + spring, 60, leaving + "\n" + spring},
        {peace + "\t" + spring + " " + leaving + " " + spring, 90},
        {peace + "\t " + spring + " " + leaving, 90},
        {spring + "\t12\t" + peace, 90},
        {spring + "\t12\t" + peace, 120, spring + "\t12\n" + peace},
        {spring + "\t\t" + peace, 160},
        {spring + "\t\n" + peace, 90},
        {peace + " Open\t9 to 5 " + spring, 160},
        {peace + " Open\t9 to 5 " + spring, 90, peace + " Open\n9 to 5 " + spring},
        {peace + " 9\tOpen " + spring, 90},
    };
    // As a label aligns a text that runs from right to left, with room around the box for what strays.
    const int flags = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextExpandTabs;
    const QSize image(400, 120);
    for (const auto& [text, width, forDrawText] : cases) {
        SCOPED_TRACE(text.toStdString() + ", width " + std::to_string(width));
        const QRect box(120, 10, width, image.height() - 20);
        const QImage ours = drawn(
            [&](QPainter& painter) {
                WrappedText(text, font, width, flags, Qt::RightToLeft).draw(painter, box);
            },
            image);
        const QImage qts = drawn(
            [&](QPainter& painter) {
                painter.setFont(font);
                painter.setLayoutDirection(Qt::RightToLeft);
                painter.drawText(box, flags | Qt::TextWordWrap | Qt::TextDontClip,
                                 forDrawText.value_or(text));
            },
            image);
        EXPECT_EQ(ours, qts);
        EXPECT_FALSE(inkOutside(ours, box));
    }
}

TEST(WrappedText, BreaksAWordThatAloneIsLongerThanALineWhereTheLineEnds)
{
    const QFont font("Roboto", 14);
    const QString word = QString("Kestrinhauptbahnhofstrasse").repeated(10).left(250);
    const QRectF box(0, 0, 120, 1000);
    const QRect bounds = WrappedText(word + " 7.75 mi", font, box.width(), Qt::AlignLeft).boundingRect(box);
    EXPECT_LE(bounds.width(), box.width());
    // Enough lines for all that the word is wide.
    const QFontMetricsF metrics(font);
    EXPECT_GE(bounds.height(), std::floor(metrics.horizontalAdvance(word) / box.width()) * metrics.height());
}

} // namespace
} // namespace kestrin
