/*
 * Drives a text field on a stage and checks what it shows, how it measures itself and how it
 * answers the mouse. Each test starts with a field whose box grows with its text. Clicks and drags
 * are given in stage coordinates, so they rely on the field standing at the origin with a margin
 * of 2 around its text.
 */
#include "runtime/text/TextField.h"

#include "support/RuntimeTest.h"
#include "support/StageDriver.h"

namespace kestrin {
namespace {

class Text : public RuntimeTest {
protected:
    Text() { field->setAutoSize(TextField::AutoSize::Left); }

    // Must stay above the field, whose initializer already uses the driver's root.
    StageDriver driver;
    std::shared_ptr<TextField> field = driver.root().addNew<TextField>();
};

TEST_F(Text, ShowsAnyMarkupAsText)
{
    // References are decoded just once, the one to character 0 stays as written, and tags without
    // a partner vanish.
    const std::pair<QString, QString> cases[] = {
        {"a\nb<br/>c", "a\nb\nc"},
        {"<b>open<i>tags</b> </u>", "opentags "},
        {"&lt;&#233;&#x1F600;&amp;amp; & &#0;", "<é😀&amp; & &#0;"},
        {"<img src='file:///etc/passwd'>1 < 2", "1 < 2"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {escapeHtml("<b>&lt;"), "<b>&lt;"},
        {QString("<b>").repeated(50'000) + "deep", "deep"},
    };
    for (const auto& [html, shown] : cases) {
        field->setHtmlText(html);
        EXPECT_EQ(field->text(), shown);
    }
}

TEST_F(Text, FormatsComeFromTheDefaultTheMarkupAndRanges)
{
    field->setDefaultTextFormat({.size = 10, .color = 0x111111});
    field->setHtmlText("ab<font size='40' color=\"#00AAE7\"><b>cd</b></font>");
    EXPECT_EQ(field->textFormat(2, 4), (TextFormat{.size = 40, .color = 0x00AAE7, .bold = true}));
    EXPECT_NEAR(field->textHeight(), 46, 2);
    field->setTextFormat({.size = 10}, 1, 4);
    // Only what all letters share is reported: a has size 10 by default and b, c and d have it
    // from the range, while color and weight differ.
    EXPECT_EQ(field->textFormat(), (TextFormat{.size = 10}));
}

TEST_F(Text, TheBoxFollowsTheTextOrWrapsIt)
{
    field->setText("one two three four");
    const double lineHeight = field->textHeight();
    EXPECT_EQ(field->width(), field->textWidth() + 4);

    const double middle = field->width() / 2;
    field->setAutoSize(TextField::AutoSize::Center);
    field->setText("one two three");
    EXPECT_EQ(field->x() + field->width() / 2, middle);

    field->setWidth(34);
    // From here the width stays at 34 and only the height follows the text, with one word on each
    // of three lines.
    field->setWordWrap(true);
    EXPECT_EQ(field->width(), 34);
    EXPECT_EQ(field->height(), 3 * lineHeight + 4);
}

TEST_F(Text, LinksBecomeEventsOrOpenOnlyWebPages)
{
    QStringList events;
    driver.root().addEventListener(TextEvent::LINK, this,
                                   [&](const TextEvent& event) { events << event.text; });
    field->setHtmlText("<a href='event:zoom'>first</a>\n<a href='https://example.org'>second</a>\n<a "
                       "href='file:///x'>third</a>\nplain");
    for (int line = 0; line < 4; ++line) {
        // Hits the middle of each of the four equally high lines, below the top margin of 2.
        driver.click({10, 2 + (line + 0.5) * field->textHeight() / 4});
    }
    EXPECT_EQ(events, QStringList{"zoom"});
    EXPECT_EQ(openedLinks, QStringList{"https://example.org"});
}

TEST_F(Text, ADragSelectsAndThePressElsewhereHidesTheSelection)
{
    field->setText("select me");
    field->setSelectable(true);
    const QImage unselected = driver.frame();
    driver.press({2, 8});
    driver.move({300, 8});
    driver.release({300, 8});
    EXPECT_EQ(field->selectedText(), "select me");
    EXPECT_NE(driver.frame(), unselected);
    driver.click({300, 200});
    EXPECT_EQ(driver.frame(), unselected);
}

} // namespace
} // namespace kestrin
