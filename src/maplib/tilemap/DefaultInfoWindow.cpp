/*
 * Lays out a title row, a content and a close button in a box with a pointer. Changes to the
 * title, the content or their formats mark the placement as due; the next `draw` then lets
 * `placeItems` measure everything into `_boxSize` and `_centredWidth`, and draws the box and
 * arranges the items from these two. A `draw` without that mark reuses the sizes. New titles and
 * contents are drawn at once, while the format setters wait for the next drawing.
 */
#include "maplib/tilemap/DefaultInfoWindow.h"

#include "maplib/tilemap/CloseButton.h"
#include "maplib/tilemap/PointerBox.h"
#include "maplib/tilemap/util/TextFieldUtil.h"
#include "runtime/text/TextField.h"

namespace kestrin::maplib {

namespace {

constexpr double VERTICAL_MARGIN = 8;
constexpr double TITLE_SIZE = 16;
constexpr double TITLE_ROW_HEIGHT = TITLE_SIZE + 4;
constexpr double CONTENT_SIZE = 12;
/// Between a shortened title and the close button.
constexpr double TITLE_END_GAP = 2;

// How far the close button is drawn back from the box's corner, as shares of its size.
constexpr double BUTTON_INSET_BY_TEXT = 0.10;
constexpr double BUTTON_INSET_BY_OBJECT = 0.25;
constexpr double BUTTON_LIFT = 0.45;

TextFormat titleFormat()
{
    return {.font = "Arial", .size = TITLE_SIZE, .bold = true};
}

TextFormat plainContentFormat()
{
    return {.font = "Arial", .size = CONTENT_SIZE, .color = 0x000000};
}

} // namespace

DefaultInfoWindow::DefaultInfoWindow(TileMap& map)
    : InfoWindow(map),
      PointerBoxStyle(VERTICAL_MARGIN),
      _box(addNew<PointerBox>()),
      _titleBackground(addNew<VectorShape>()),
      _titleField(addTextField(titleFormat())),
      _contentField(addTextField(plainContentFormat())),
      _contentFormat(plainContentFormat())
{
    _contentField->setWordWrap(true);
    _contentField->setPosition({horizontalMargin(), verticalMargin()});
    // Added after the box and the text fields, so that it lies over them.
    addChild(closeButton());
}

std::shared_ptr<TextField> DefaultInfoWindow::addTextField(const TextFormat& format)
{
    auto field = addNew<TextField>();
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setSelectable(true);
    field->setAlwaysShowSelection(true);
    return field;
}

void DefaultInfoWindow::setTitle(const std::optional<QString>& title)
{
    // A missing title becomes an empty text, which `placeItems` takes as a window without a title
    // row.
    setTitleText(title.value_or(QString()));
    _titleField->setAlwaysShowSelection(true);
    markPlacementDue();
    draw();
}

void DefaultInfoWindow::setContent(const WindowContent& content)
{
    setDisplayContent(content.object());
    // Content that is not set leaves the field's text and visibility alone, while a display object
    // hides the field.
    if (content.isSet()) {
        _contentField->setVisible(content.isText());
    }
    if (content.isText()) {
        setWindowText(*_contentField, content.text(), _contentFormat);
        _contentField->setAlwaysShowSelection(true);
    }
    markPlacementDue();
    draw();
}

// Holds for each field until its next text: `setTitle`, and `setContent` with a text, switch the
// lasting selection on again.
void DefaultInfoWindow::setSelectable()
{
    _titleField->setAlwaysShowSelection(false);
    _contentField->setAlwaysShowSelection(false);
}

void DefaultInfoWindow::setTitleTextFormat(const TextFormat& format, int begin, int end)
{
    _titleField->setDefaultTextFormat(format);
    _titleField->setTextFormat(format, begin, end);
    markPlacementDue();
}

TextFormat DefaultInfoWindow::getTitleTextFormat(int begin, int end) const
{
    return _titleField->textFormat(begin, end);
}

void DefaultInfoWindow::setContentTextFormat(const TextFormat& format, int begin, int end)
{
    // The merged format is kept for the texts that `setContent` brings later; the field gets the
    // new one directly for the text it has now.
    _contentFormat = _contentFormat.overlaidWith(format);
    _contentField->setDefaultTextFormat(format);
    _contentField->setTextFormat(format, begin, end);
    markPlacementDue();
}

TextFormat DefaultInfoWindow::getContentTextFormat(int begin, int end) const
{
    return _contentField->textFormat(begin, end);
}

void DefaultInfoWindow::onClickedClosed()
{
    // The base class handles the click with the window already hidden.
    hide();
    InfoWindow::onClickedClosed();
}

void DefaultInfoWindow::prepareToShow()
{
    // The map may have moved since the box was drawn.
    if (_box->pointsUp() != hangsBelow()) {
        draw();
    }
}

void DefaultInfoWindow::placeItems()
{
    // This must come first, for the measuring below reads the visibility. The content goes before
    // the title because `fitContent` may change `_contentFieldWidth`, which limits the title.
    _titleField->setVisible(!titleText().isEmpty());
    const QSizeF content = fitContent();
    const double titleWidth = fitTitle();

    // For example, take a text field 300 wide and 40 high, a title of 200 and a button room of 10.
    // The width is the larger of 300 and 210, and the height is 40 + 20 + 5 = 65. Without the
    // title the field was set to 290, and adding the room gives 300 again.
    QSizeF inner(std::max(content.width(), titleWidth + closeButtonRoom()), content.height());
    if (_titleField->isVisible()) {
        inner.rheight() += TITLE_ROW_HEIGHT + _contentTitleBuffer;
    } else {
        inner.setWidth(content.width() + closeButtonRoom());
    }
    _boxSize = boxAround(inner);
    _centredWidth = _titleField->isVisible() && content.width() > 0 ? content.width() : inner.width();
}

QSizeF DefaultInfoWindow::fitContent()
{
    // An object's width replaces `_contentFieldWidth`, so it limits the title too, and remains the
    // wrapping width for a later text until another is set.
    if (const DisplayObject* object = displayContent()) {
        // An empty object leaves the title all the room that the opener allows.
        if (object->width() > 0) {
            _contentFieldWidth = object->width();
        }
        return {object->width(), object->height()};
    }
    // Without a title row the text begins beside the close button.
    _contentField->setWidth(_contentFieldWidth - (_titleField->isVisible() ? 0 : closeButtonRoom()));
    return {_contentField->width(), _contentField->height()};
}

double DefaultInfoWindow::fitTitle()
{
    _titleField->setDefaultTextFormat(titleFormat());
    // The full title is set each time, so one that was shortened regains its end when the width
    // grows.
    _titleField->setHtmlText(titleText());
    _titleField->setTextFormat(titleFormat());
    // With a field width of 300 and a button room of 10, a title of 310 is shortened to fit 288.
    // One of 295 stays whole, and `placeItems` widens the inside of the box to 305 for it.
    if (_titleField->width() > _contentFieldWidth) {
        TextFieldUtil::sizeTextField(*_titleField, _contentFieldWidth - TITLE_END_GAP - closeButtonRoom(),
                                     "...");
    }
    return _titleField->width();
}

double DefaultInfoWindow::closeButtonRoom() const
{
    return closeButton()->width() / 2;
}

void DefaultInfoWindow::draw()
{
    if (takePlacementDue()) {
        placeItems();
    }
    // Comes after the placement, because `boxRect()` is made from the sizes worked out there.
    _box->draw(*this, boxRect(), hangsBelow(), {contentBackgroundColor(), borderColor()});
    arrangeItems();
}

void DefaultInfoWindow::arrangeItems()
{
    const double left = boxRect().left() + horizontalMargin();
    const double top = verticalMargin() + borderSize();
    const double innerWidth = _boxSize.width() - 2 * (horizontalMargin() + borderSize());
    const bool titled = _titleField->isVisible();

    _titleField->setPosition({left, top});
    Drawing& background = _titleBackground->drawing();
    // Cleared even without a title, or the bar of an earlier one would remain.
    background.clear();
    if (titled) {
        background.beginFill(titleBackgroundColor());
        background.drawRect({left, top + 1, innerWidth, TITLE_ROW_HEIGHT});
        background.endFill();
    }

    // Under a title the text starts at 20 + 2 * 8 = 36 with the initial margin, whatever the
    // border. An object starts at 8 + 20 + 5 = 33 plus the border, and follows the title buffer.
    _contentField->setPosition({left, titled ? TITLE_ROW_HEIGHT + 2 * verticalMargin() : top});
    DisplayObject* object = displayContent();
    if (object) {
        object->setPosition({left, titled ? top + TITLE_ROW_HEIGHT + _contentTitleBuffer : top});
    }

    CloseButton& button = *closeButton();
    const double inset = (object ? BUTTON_INSET_BY_OBJECT : BUTTON_INSET_BY_TEXT) * button.width();
    // The first three terms come to the box's right edge less two border widths, and the inset
    // draws the button back from there. The box's top is at 0, so the negative height lets the
    // button stand out above it.
    button.setPosition({left + innerWidth + horizontalMargin() - inset, -BUTTON_LIFT * button.height()});
}

} // namespace kestrin::maplib
