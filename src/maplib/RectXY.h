#pragma once

#include <QPointF>
#include <QString>

namespace kestrin::maplib {

/// A rectangle of pixels, given by its upper-left and lower-right corners.
class RectXY {
public:
    RectXY() = default;
    RectXY(QPointF ul, QPointF lr) : _ul(ul), _lr(lr) {}

    QPointF ul() const { return _ul; }
    QPointF lr() const { return _lr; }
    void setUl(QPointF ul) { _ul = ul; }
    void setLr(QPointF lr) { _lr = lr; }

    /// For example "0, 0 - 256, 256".
    QString toString() const;

    bool operator==(const RectXY&) const = default;

private:
    QPointF _ul;
    QPointF _lr;
};

/// Any pixel rectangle. They are values, so there is only the one kind.
using IRectXY = RectXY;

} // namespace kestrin::maplib
