#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/SimpleHtml.h"

#include <memory>
#include <optional>

namespace kestrin {

class PointerEvent;
class TextBlock;

class TextEvent : public Event {
public:
    /// A link whose address begins with "event:" was tapped. It bubbles.
    static constexpr EventType<TextEvent> LINK{"link"};

    explicit TextEvent(QString text) : Event(LINK, true), text(std::move(text)) {}

    /// What follows "event:".
    QString text;
};

/// Shows plain text or simple HTML in a box, 100 by 100 at first, and cuts off what does not fit. A tapped
/// web link is opened, an "event:" link dispatches `TextEvent::LINK`.
class TextField : public DisplayObject {
public:
    /// The space between the box and the text, on each side.
    static constexpr double GUTTER = 2;

    /// Which edge stays when the box takes the size of its text. With word wrap only the height follows.
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    ~TextField() override;

    /// The characters shown, without markup.
    QString text() const;
    void setText(const QString& text);
    /// The markup as it was given.
    const QString& htmlText() const { return _html; }
    void setHtmlText(const QString& html);

    /// The format that text set from now on starts from. Setting it changes only the attributes that are set.
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    /// Makes the format the default on its own, so that the attributes that it leaves out are no longer set.
    void replaceDefaultTextFormat(const TextFormat& format);
    /// Lays a format over the characters from `begin` up to before `end`. Without `end` that is one
    /// character; without both, the whole text.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    /// The attributes that all of those characters share.
    TextFormat textFormat(int begin = -1, int end = -1) const;

    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap);

    /// These resize the box and do not scale the text. A size that follows the text comes back at once.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// The size of the laid-out text, without the gutters.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    /// Whether dragging over the text selects it; off at first.
    bool selectable() const { return _selectable; }
    void setSelectable(bool selectable);
    /// Whether the selection stays visible after a press elsewhere.
    bool alwaysShowSelection() const { return _alwaysShowSelection; }
    void setAlwaysShowSelection(bool show);
    QString selectedText() const;

    QRectF contentBounds() const override { return {{}, _size}; }
    void paintContent(QPainter& painter) const override;

private:
    static std::pair<int, int> characterRange(int begin, int end);
    bool widthFollowsText() const;
    void setRuns(StyledText runs);
    const TextBlock& block() const;
    void relayout();
    QPointF textPoint(const PointerEvent& event) const;

    void beginSelection(const PointerEvent& event);
    void extendSelection(const PointerEvent& event);
    void loseFocus(const PointerEvent& event);
    void followLink(const PointerEvent& event);

    StyledText _runs;
    QString _html;
    TextFormat _defaultFormat;
    QSizeF _size{100, 100};
    /// The width that word wrap returns to, whatever the box was sized to in between.
    double _givenWidth = 100;
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = false;
    bool _selectable = false;
    bool _alwaysShowSelection = false;
    bool _focused = false;
    int _selectionAnchor = 0;
    int _selectionEnd = 0;
    mutable std::unique_ptr<TextBlock> _block;
};

} // namespace kestrin
