#pragma once

#include <QLabel>

namespace kestrin::app {

/// A label whose plain text wraps at word boundaries, and inside a word only where that word alone is longer
/// than a line, so that no part of it is cut off; it can be as narrow as its widest character. Otherwise it
/// is laid out, sized and painted as Qt's own label, and a label without text, of rich text, whose text can
/// be selected or that does not wrap is Qt's own.
class WrappingLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool laysOutItself() const;
    /// Its text's own, as Qt's label takes it.
    Qt::LayoutDirection textDirection() const;
    /// The alignment in which its text is laid out, and how tabs are.
    int textFlags() const;
    /// The room that the indent takes at each aligned side.
    int indentRoom(int fromAMargin) const;
    QSize sizeForWidth(int width) const;
};

} // namespace kestrin::app
