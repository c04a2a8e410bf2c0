#pragma once

#include "runtime/display/Paint.h"

#include <QPainterPath>
#include <QPolygonF>

#include <optional>
#include <vector>

class QPainter;

namespace kestrin {

class DisplayObject;

/// The vector picture of a display object, made by moving a pen. Whatever the pen traces is outlined in the
/// current line style and, between `beginFill` and `endFill`, filled by the even-odd rule. A figure or point
/// with a coordinate that is not finite is skipped.
class Drawing {
public:
    explicit Drawing(DisplayObject& object) : _object(object) {}

    /// Removes everything, ends the line style and the fill, and puts the pen at the origin.
    void clear();
    bool isEmpty() const;

    void setLineStyle(const LineStyle& style);
    void clearLineStyle();
    void beginFill(QRgb color, double alpha = 1);
    void beginFill(const Gradient& gradient);
    /// Closes the outline where it is still open.
    void endFill();

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    /// A quadratic curve.
    void curveTo(QPointF control, QPointF end);

    void drawRect(const QRectF& rect);
    /// The corners are the quarters of an ellipse of that width and height.
    void drawRoundRect(const QRectF& rect, double ellipseWidth, double ellipseHeight);
    void drawEllipse(const QRectF& rect);
    void drawCircle(QPointF center, double radius);

    /// The extent of the figures, with half the width of their lines.
    QRectF bounds() const;
    /// Also true on a figure that is fully transparent.
    bool contains(QPointF point) const;
    /// Whether the drawing is nothing but one rectangle with an opaque fill.
    bool isOpaqueRect() const;
    void paint(QPainter& painter) const;

private:
    /// A fill, or else a line.
    struct Figure {
        QPainterPath path;
        QBrush fill;
        /// The line style that a fill was begun under.
        std::optional<LineStyle> outline;
        std::optional<LineStyle> line;
        mutable std::optional<QList<QPolygonF>> polylines;

        QRectF bounds() const;
        bool contains(QPointF point) const;
    };

    void beginFill(const QBrush& brush);
    void beginLine();
    void closeOutline();
    template <class Step>
    void traceFigure(const QRectF& rect, Step step);
    template <class Step>
    void trace(QPointF end, Step step);

    DisplayObject& _object;
    std::vector<Figure> _figures;
    std::optional<size_t> _fill;
    std::optional<size_t> _line;
    std::optional<LineStyle> _lineStyle;
    QPointF _pen;
    QPointF _outlineStart;
    bool _penLifted = true;
};

} // namespace kestrin
