#include "maplib/tilemap/pois/MapIconText.h"

#include "runtime/text/TextCut.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr int MAX_LENGTH = 2;

// The type size as a share of the pin's width
constexpr double SIZE_OF_ONE = 0.43;
constexpr double SIZE_OF_TWO = 0.41;
/// The share of the pin's free height that lies above the text.
constexpr double TOP_SHARE = 0.18;

} // namespace

MapIconText::MapIconText(const QString& text, double parentWidth, double parentHeight, QRgb color)
    : _parentSize(std::floor(parentWidth), std::floor(parentHeight)),
      _color(color),
      _characterSize(std::floor(_parentSize.width() * SIZE_OF_ONE))
{
    update(text);
}

void MapIconText::update(const QString& text)
{
    _text = firstCharacters(text, MAX_LENGTH);
    _textFormat = {.font = "Verdana", .color = _color};
    removeAllChildren();
    const auto field = addNew<TextField>();

    if (!_text.isEmpty()) {
        // One character as a reader sees it: the text holds no more than that.
        const bool single = !endOfCharacters(_text, 1).has_value();
        const double width = _parentSize.width();
        _characterSize = std::floor(width * (single ? SIZE_OF_ONE : SIZE_OF_TWO));
        _textFormat.size = _characterSize;
        _textFormat.bold = single;
        field->setWidth(single ? width / 2 : width);
        field->setHeight(_parentSize.height() / 2);
        field->setPosition({single ? (width - _characterSize) / 2 : _characterSize / 4,
                            (_parentSize.height() - _characterSize) * TOP_SHARE});
    }
    field->setDefaultTextFormat(_textFormat);
    field->setText(_text);
}

} // namespace kestrin::maplib
