#include "maplib/tilemap/pois/PoiTexts.h"

#include "runtime/display/DisplayContainer.h"

#include <QRegularExpression>

namespace kestrin::maplib {

namespace {

constexpr int TITLE_LENGTH = 25;

/// Counts characters as they are shown: a character reference is one, and so is a surrogate pair.
QString abbreviated(const QString& title)
{
    static const QRegularExpression head(
        QString("^(?>&(?:#[0-9]+|#[xX][0-9a-fA-F]+|amp|lt|gt|quot|apos|nbsp);|.){%1}(?=.)").arg(TITLE_LENGTH),
        QRegularExpression::DotMatchesEverythingOption);
    const auto match = head.match(title);
    return match.hasMatch() ? match.captured() + "..." : title;
}

bool holdsMarkup(const QString& text)
{
    return text.contains('<') && text.contains('>');
}

} // namespace

void PoiTexts::setTitle(const std::optional<QString>& title)
{
    _title = title && _abbreviate && !holdsMarkup(*title) ? abbreviated(*title) : title;
}

void PoiTexts::setRolloverAndTitle(const QString& text)
{
    _title = text;
    _rollover = text;
}

void PoiTexts::setInfo(WindowContent content)
{
    _info = std::move(content);
    // A content that was taken away must not come back as an empty one.
    if (_info.isSet()) {
        _gapsFilled = false;
    }
}

void PoiTexts::setRollover(WindowContent content)
{
    _rollover = std::move(content);
    _gapsFilled = false;
}

WindowContent PoiTexts::shownOnRollover() const
{
    return _rollover.isPresent() ? _rollover : _title.value_or(QString());
}

bool PoiTexts::isEmpty() const
{
    return !_info.isPresent() && !_rollover.isPresent() && !hasTitle();
}

bool PoiTexts::fillGaps()
{
    if (_gapsFilled) {
        return true;
    }
    if (isEmpty()) {
        return false;
    }
    if (_info.isPresent() && !hasTitle()) {
        _title = QString();
        if (!_rollover.isPresent()) {
            _rollover = _info;
        }
    } else if (!_info.isPresent() && !_rollover.isPresent()) {
        // With this a tap opens the info window on the title alone.
        _info = std::make_shared<DisplayContainer>();
    }
    _gapsFilled = true;
    return true;
}

} // namespace kestrin::maplib
