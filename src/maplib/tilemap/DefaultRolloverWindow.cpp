/*
 * Shows a single text or display object in a box with a pointer, and shortens a text that is too
 * wide. `setContent` stores the content, fits a text, chooses the margin and draws. No box size is
 * kept: `boxRect` measures whatever `shownContent` returns each time it is asked.
 */
#include "maplib/tilemap/DefaultRolloverWindow.h"

#include "maplib/tilemap/PointerBox.h"
#include "maplib/tilemap/util/TextFieldUtil.h"
#include "runtime/text/TextField.h"

namespace kestrin::maplib {

namespace {

constexpr double DEFAULT_MAX_WIDTH = 280;
/// A limit up to this would leave room for nothing but the suffix, and counts as none.
constexpr double USELESS_MAX_WIDTH = 25;

constexpr double INITIAL_MARGIN = 10;
constexpr double TEXT_MARGIN = 0;
constexpr double OBJECT_MARGIN = 5;

} // namespace

DefaultRolloverWindow::DefaultRolloverWindow(TileMap& map)
    : RolloverWindow(map),
      PointerBoxStyle(INITIAL_MARGIN),
      _box(addNew<PointerBox>()),
      _contentField(addNew<TextField>()),
      _textFormat({.font = "Arial", .size = 16, .color = 0x037ECC, .bold = true, .kerning = true})
{
    // The base class's setter is enough here, since the override would go on to fit a content that
    // does not exist yet.
    RolloverWindow::setMaxWidth(DEFAULT_MAX_WIDTH);
    _contentField->setDefaultTextFormat(_textFormat);
    _contentField->setAutoSize(TextField::AutoSize::Left);
    _contentField->setPosition({horizontalMargin(), verticalMargin()});
}

int DefaultRolloverWindow::orientation() const
{
    // A narrow content is treated as wide enough for the triangle, its offset and both margins
    // when the orientation is chosen. The box that is drawn has its own, different least width in
    // `boxRect`.
    const double leastWidth = 2 * horizontalMargin() + triangleWidth() + triangleXOffset();
    return orientationOf(*this, boxRect().size().expandedTo({leastWidth, 0}));
}

void DefaultRolloverWindow::setContent(const WindowContent& content)
{
    setDisplayContent(content.object());
    // Content that is not set only replaces the display object; the stored content, the text and
    // the margin remain.
    if (!content.isSet()) {
        return;
    }
    // Has to precede the drawing, because `draw` gives up while no content is stored.
    RolloverWindow::setContent(content);
    _contentField->setVisible(content.isText());
    if (content.isText()) {
        showText(content.text());
    }
    setVerticalMargin(content.isText() ? TEXT_MARGIN : OBJECT_MARGIN);
    draw();
}

void DefaultRolloverWindow::showText(const QString& html)
{
    // The mark shows that an info window exists at this moment; the text must be set again for a
    // later change to appear.
    const QString mark = infoWindow() ? " »" : "";
    setWindowText(*_contentField, html, _textFormat);
    // With a limit of 280 and a margin of 10, a text 300 wide is shortened to fit 270 and ends in
    // " ... »" if there is an info window. A text of 200 only gets the mark.
    if (maxWidth() > USELESS_MAX_WIDTH && _contentField->textWidth() > maxWidth()) {
        TextFieldUtil::sizeTextField(*_contentField, maxWidth() - horizontalMargin(), " ..." + mark);
    } else if (!mark.isEmpty()) {
        _contentField->setHtmlText(html + mark);
    }
}

void DefaultRolloverWindow::setMaxWidth(double width)
{
    RolloverWindow::setMaxWidth(width);
    // A display object is not cut, and may be on show in the info window by now.
    if (content().isText()) {
        // Starts from the stored full text, not from the field's, which may have lost its end
        // under the old limit.
        setContent(content().text());
    }
}

void DefaultRolloverWindow::setTextFormat(const TextFormat& format, int begin, int end)
{
    // `showText` uses the merged format for later texts, while the field takes the new one at
    // once.
    _textFormat = _textFormat.overlaidWith(format);
    _contentField->setDefaultTextFormat(format);
    _contentField->setTextFormat(format, begin, end);
}

TextFormat DefaultRolloverWindow::getTextFormat(int begin, int end) const
{
    return _contentField->textFormat(begin, end);
}

QRectF DefaultRolloverWindow::boxRect() const
{
    const DisplayObject& shown = shownContent();
    const double leastWidth = triangleWidth() / 2 - triangleXOffset();
    // Only the width is raised to the least value; the 0 leaves the height as it is.
    return {{boxLeft(shown.width()), 0},
            boxAround({shown.width(), shown.height()}).expandedTo({leastWidth, 0})};
}

DisplayObject& DefaultRolloverWindow::shownContent() const
{
    // A display object takes precedence over the text field, for measuring as well as for placing.
    DisplayObject* object = displayContent();
    return object ? *object : *_contentField;
}

void DefaultRolloverWindow::draw()
{
    if (!content().isSet()) {
        return;
    }
    if (takePlacementDue()) {
        placeItems();
    }
    const QRectF box = boxRect();
    _box->draw(*this, box, hangsBelow(), {_backgroundColor, DEFAULT_BORDER_COLOR});
    // Placed from the same rectangle as the box, so that content and frame cannot drift apart.
    shownContent().setPosition({box.left() + horizontalMargin(), verticalMargin()});
}

} // namespace kestrin::maplib
