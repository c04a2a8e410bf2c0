#include "maplib/tilemap/pois/PoiTexts.h"

#include "runtime/display/DisplayContainer.h"
#include "runtime/text/SimpleHtml.h"
#include "runtime/text/TextCut.h"

namespace kestrin::maplib {

namespace {

constexpr qsizetype TITLE_LENGTH = 25;

/// Keeps whole characters as a reader sees them, as many as 25 code points hold, each character reference
/// counting as the one that it names, and closes what the cut leaves open before the "...".
QString abbreviated(const QString& title)
{
    const ResolvedText shown = resolvedText(title);
    if (codePointsOf(shown.text) <= TITLE_LENGTH) {
        return title;
    }
    const qsizetype end = endWithinCodePoints(shown.text, TITLE_LENGTH);
    return closedCut(QStringView(title).first(shown.sources[size_t(end)]), u"...",
                     QStringView(shown.text).first(end));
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
