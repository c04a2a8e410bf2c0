/*
 * Keeps the full caption apart from the text on show, so that a cut can be worked out afresh from
 * the whole. Changing the caption or the format shows the full text again, so truncateToFit() has
 * to be called after either, and after a change of width.
 */
#include "runtime/components/Label.h"

#include "runtime/text/TextCut.h"

#include <QFontMetricsF>

#include <cmath>
#include <utility>

namespace kestrin {

namespace {

constexpr QStringView TRUNCATION_INDICATOR = u"...";

} // namespace

bool Label::setCaption(const QString& caption)
{
    const bool changed = std::exchange(_caption, caption) != caption;
    if (changed) {
        setText(caption);
    }
    return changed;
}

void Label::setFormat(const TextFormat& format)
{
    if (std::exchange(_format, format) != format) {
        setDefaultTextFormat(format);
        setText(_caption);
    }
}

double Label::widthOf(const QString& text) const
{
    // Rounded up so that a fraction of a pixel cannot make the text too wide: an advance of 40.3
    // counts as 41, plus a gutter on each side.
    return std::ceil(QFontMetricsF(_format.toFont()).horizontalAdvance(text)) + 2 * GUTTER;
}

QSizeF Label::preferredSize() const
{
    return {widthOf(_caption), std::ceil(QFontMetricsF(_format.toFont()).height()) + 2 * GUTTER};
}

void Label::setBounds(const QRectF& bounds)
{
    setPosition(bounds.topLeft());
    if (bounds.size() != contentBounds().size()) {
        setWidth(bounds.width());
        setHeight(bounds.height());
    }
}

void Label::centerIn(const QRectF& area)
{
    QRectF bounds({}, preferredSize());
    // Only the width is capped. A label preferring 120 by 20 in an area of 100 by 50 at the origin
    // becomes 100 wide and starts at (0, 15).
    bounds.setWidth(std::min(bounds.width(), area.width()));
    bounds.moveCenter(area.center());
    setBounds(bounds);
}

void Label::truncateToFit()
{
    // The full width is the right measure, since widthOf() already includes the gutters.
    const double room = contentBounds().width();
    const auto fits = [&](const QString& shown) { return widthOf(shown) <= room; };
    // Characters as a reader sees them come off whole, down to the indicator alone.
    const QString shown = fits(_caption) ? _caption
                                         : longestFittingCut(_caption, TRUNCATION_INDICATOR, fits)
                                               .value_or(TRUNCATION_INDICATOR.toString());
    if (shown != text()) {
        setText(shown);
    }
}

} // namespace kestrin
