/*
 * Keeps a text as runs that each have one format, lays it out, paints it and answers the pointer.
 * Changes that affect the layout end in relayout, which drops the cached block and refits the box,
 * and block builds a new one when a measurement, a hit test or painting asks for it. Character
 * positions count through all runs joined together, for formats, selection and links alike. A
 * press on a selectable field puts listeners on the stage that follow the drag until a press
 * elsewhere ends the focus.
 */
#include "runtime/text/TextField.h"

#include "runtime/display/Stage.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/net/Url.h"
#include "runtime/platform/Platform.h"
#include "runtime/text/TextBlock.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kestrin {
namespace {

constexpr QStringView EVENT_SCHEME = u"event:";

/// Cuts the runs at both ends of a range, and tells of each piece whether it lies inside.
template <class Visit>
void forEachPiece(const StyledText& runs, std::pair<int, int> range, Visit visit)
{
    // The position of the current run in the whole text. With the runs "abc" and "def" and the
    // range 2 to 4, the pieces are "ab" outside, "c" and "d" inside, and "ef" outside.
    qsizetype start = 0;
    for (const TextRun& run : runs) {
        const qsizetype begin = std::clamp<qsizetype>(range.first - start, 0, run.text.size());
        // The lower bound is begin, so a range that ends before it starts has nothing inside.
        const qsizetype end = std::clamp<qsizetype>(range.second - start, begin, run.text.size());
        const auto visitPiece = [&](qsizetype from, qsizetype to, bool inside) {
            if (from < to) {
                visit(TextRun{run.text.sliced(from, to - from), run.format}, inside);
            }
        };
        visitPiece(0, begin, false);
        visitPiece(begin, end, true);
        visitPiece(end, run.text.size(), false);
        start += run.text.size();
    }
}

} // namespace

TextField::TextField()
{
    setPointerEnabled(true);
    addEventListener(PointerEvent::CLICK, this, &TextField::followLink);
}

// Defined here because the unique_ptr needs the complete TextBlock to delete it, and the header
// only declares that class.
TextField::~TextField() = default;

QString TextField::text() const
{
    QString text;
    for (const TextRun& run : _runs) {
        text += run.text;
    }
    return text;
}

void TextField::setText(const QString& text)
{
    _html = escapeHtml(text);
    setRuns(text.isEmpty() ? StyledText() : StyledText{{text, _defaultFormat}});
}

void TextField::setHtmlText(const QString& html)
{
    _html = html;
    setRuns(parseSimpleHtml(html, _defaultFormat));
}

void TextField::setRuns(StyledText runs)
{
    _runs = std::move(runs);
    // The old positions could lie past the end of the new text.
    _selectionAnchor = _selectionEnd = 0;
    relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    _defaultFormat = _defaultFormat.overlaidWith(format);
    // Existing runs carry their own formats, so the new default changes the layout at once only
    // when there are none.
    if (_runs.empty()) {
        relayout();
    }
}

void TextField::replaceDefaultTextFormat(const TextFormat& format)
{
    _defaultFormat = {};
    setDefaultTextFormat(format);
}

// Turns (3, -1) into 3 to 4, (-1, 5) into 0 to 5, and (-1, -1) into a range that forEachPiece cuts
// to the length of the text.
std::pair<int, int> TextField::characterRange(int begin, int end)
{
    if (begin < 0) {
        return {0, end < 0 ? std::numeric_limits<int>::max() : end};
    }
    return {begin, end < 0 ? begin + 1 : end};
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    StyledText runs;
    bool changed = false;
    forEachPiece(_runs, characterRange(begin, end), [&](TextRun piece, bool inside) {
        const TextFormat wanted = inside ? piece.format.overlaidWith(format) : piece.format;
        changed = changed || wanted != piece.format;
        runs.push_back({std::move(piece.text), wanted});
    });
    // If no format changes, the old runs stay and are not split at the ends of the range.
    if (changed) {
        _runs = std::move(runs);
        relayout();
    }
}

TextFormat TextField::textFormat(int begin, int end) const
{
    std::optional<TextFormat> shared;
    forEachPiece(_runs, characterRange(begin, end), [&](const TextRun& piece, bool inside) {
        if (inside) {
            // The first piece is compared with itself and so gives all its attributes. One that
            // differs in a later piece is unset and stays unset.
            shared = piece.format.sharedWith(shared.value_or(piece.format));
        }
    });
    return shared.value_or(_defaultFormat);
}

void TextField::setAutoSize(AutoSize autoSize)
{
    if (std::exchange(_autoSize, autoSize) != autoSize) {
        relayout();
    }
}

void TextField::setWordWrap(bool wordWrap)
{
    if (std::exchange(_wordWrap, wordWrap) != wordWrap) {
        relayout();
    }
}

void TextField::setWidth(double width)
{
    if (!std::isfinite(width)) {
        return;
    }
    // Noted even while the width follows the text, because relayout goes back to it under word
    // wrap.
    _givenWidth = std::max(0.0, width);
    if (_givenWidth != _size.width() && !widthFollowsText()) {
        _size.setWidth(_givenWidth);
        relayout();
    }
}

void TextField::setHeight(double height)
{
    // The height only cuts the text off and does not move its lines, so a repaint is enough.
    if (std::isfinite(height) && height != _size.height() && _autoSize == AutoSize::None) {
        _size.setHeight(std::max(0.0, height));
        invalidate();
    }
}

double TextField::textWidth() const
{
    return block().size().width();
}

double TextField::textHeight() const
{
    return block().size().height();
}

int TextField::numLines() const
{
    return block().lineCount();
}

bool TextField::widthFollowsText() const
{
    return _autoSize != AutoSize::None && !_wordWrap;
}

const TextBlock& TextField::block() const
{
    if (!_block) {
        // A width that follows the text cannot limit it, so 0 is passed there; otherwise a box of
        // 100 leaves 96 for the lines.
        const double width = widthFollowsText() ? 0 : _size.width() - 2 * GUTTER;
        _block = std::make_unique<TextBlock>(_runs, _defaultFormat, width, _wordWrap);
    }
    return *_block;
}

void TextField::relayout()
{
    // Must come first, or the measurements below would still be those of the old text.
    _block.reset();
    if (widthFollowsText()) {
        const double width = textWidth() + 2 * GUTTER;
        if (_autoSize != AutoSize::Left) {
            // Needs the old width, so it runs before the box is resized. When the box shrinks from
            // 100 to 60 at scale 1, x grows by 40 for Right and by 20 for Center.
            setX(x() - (width - _size.width()) * scaleX() * (_autoSize == AutoSize::Center ? 0.5 : 1));
        }
        _size.setWidth(width);
    } else if (_wordWrap) {
        _size.setWidth(_givenWidth);
    }
    if (_autoSize != AutoSize::None) {
        // Comes after the width is set, because measuring the height builds the block from that
        // width.
        _size.setHeight(textHeight() + 2 * GUTTER);
    }
    invalidate();
}

void TextField::paintContent(QPainter& painter) const
{
    const bool showsSelection = _focused || _alwaysShowSelection;
    painter.setClipRect(contentBounds(), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // A hidden selection gets the end 0, which is never past its start, so the range is empty.
    block().paint(painter, {GUTTER, GUTTER}, std::min(_selectionAnchor, _selectionEnd),
                  showsSelection ? std::max(_selectionAnchor, _selectionEnd) : 0);
}

void TextField::setSelectable(bool selectable)
{
    _selectable = selectable;
    if (selectable) {
        addEventListener(PointerEvent::DOWN, this, &TextField::beginSelection);
    } else {
        removeEventListener(PointerEvent::DOWN, this, &TextField::beginSelection);
    }
}

void TextField::setAlwaysShowSelection(bool show)
{
    if (std::exchange(_alwaysShowSelection, show) != show) {
        invalidate();
    }
}

QString TextField::selectedText() const
{
    // The end lies before the anchor after a drag backwards: anchor 5 and end 2 give the three
    // characters from 2.
    return text().mid(std::min(_selectionAnchor, _selectionEnd), std::abs(_selectionEnd - _selectionAnchor));
}

QPointF TextField::textPoint(const PointerEvent& event) const
{
    return globalToLocal(event.stagePoint) - QPointF(GUTTER, GUTTER);
}

void TextField::beginSelection(const PointerEvent& event)
{
    Stage* shownOn = stage();
    if (!shownOn) {
        return;
    }
    _focused = true;
    _selectionAnchor = _selectionEnd = block().boundaryNear(textPoint(event));
    // Listening on the stage lets the drag go on outside the field and makes presses elsewhere
    // known.
    shownOn->addEventListener(PointerEvent::MOVE, this, &TextField::extendSelection);
    shownOn->addEventListener(PointerEvent::DOWN, this, &TextField::loseFocus);
    invalidate();
}

void TextField::extendSelection(const PointerEvent& event)
{
    // The listener stays after the button is released, so moves without the button must not change
    // the selection.
    if (event.buttonDown && _focused) {
        _selectionEnd = block().boundaryNear(textPoint(event));
        invalidate();
    }
}

void TextField::loseFocus(const PointerEvent& event)
{
    if (event.target() != this) {
        // Takes the listeners off the object they were added to; by now stage() may give another
        // one or none.
        event.currentTarget()->removeEventListeners(this);
        _focused = false;
        invalidate();
    }
}

void TextField::followLink(const PointerEvent& event)
{
    const auto character = block().characterAt(textPoint(event));
    // A tap beside the characters counts as no link. The scheme is cut off, so "event:next"
    // dispatches "next".
    const QString url = character ? textFormat(*character).url.value_or(QString()) : QString();
    if (url.startsWith(EVENT_SCHEME)) {
        dispatchEvent(TextEvent(url.sliced(EVENT_SCHEME.size())));
    } else if (isWebAddress(url)) {
        platform().openLink(url);
    }
}

} // namespace kestrin
