#pragma once

#include <QRgb>
#include <QSizeF>

#include <algorithm>
#include <utility>

namespace kestrin::maplib {

/// The look of the box of a default window: margins, border, corners, pointer and shadow. No setter draws;
/// the window's next drawing shows the change.
class PointerBoxStyle {
public:
    static constexpr QRgb DEFAULT_BORDER_COLOR = 0x9A9A93;

    double horizontalMargin() const { return _horizontalMargin; }
    void setHorizontalMargin(double margin) { setLength(_horizontalMargin, margin); }
    double verticalMargin() const { return _verticalMargin; }
    void setVerticalMargin(double margin) { setLength(_verticalMargin, margin); }

    double borderSize() const { return _borderSize; }
    void setBorderSize(double size) { setLength(_borderSize, size); }
    QRgb borderColor() const { return _borderColor; }
    void setBorderColor(QRgb color) { _borderColor = color; }
    double borderAlpha() const { return _borderAlpha; }
    void setBorderAlpha(double alpha) { _borderAlpha = alpha; }

    double backgroundAlpha() const { return _backgroundAlpha; }
    void setBackgroundAlpha(double alpha) { _backgroundAlpha = alpha; }
    bool isBackgroundRounded() const { return _rounded; }
    void setRoundedBackground(bool rounded) { _rounded = rounded; }
    /// The ellipse that rounds the corners.
    double backgroundEllipseWidth() const { return _ellipse.width(); }
    void setBackgroundEllipseWidth(double width) { _ellipse.setWidth(width); }
    double backgroundEllipseHeight() const { return _ellipse.height(); }
    void setBackgroundEllipseHeight(double height) { _ellipse.setHeight(height); }

    /// Where the pointer's base begins, from the window's origin.
    double triangleXOffset() const { return _triangleXOffset; }
    void setTriangleXOffset(double offset) { _triangleXOffset = offset; }
    double triangleWidth() const { return _triangle.width(); }
    void setTriangleWidth(double width) { _triangle.setWidth(width); }
    double triangleHeight() const { return _triangle.height(); }
    void setTriangleHeight(double height) { _triangle.setHeight(height); }

    bool useShadow() const { return _useShadow; }
    void setUseShadow(bool use) { _useShadow = use; }
    /// The shadow fades with the background, and is gone before it would show through.
    double shadowAlpha() const { return std::max(0.0, _backgroundAlpha - 0.5); }

protected:
    explicit PointerBoxStyle(double verticalMargin) : _verticalMargin(verticalMargin) {}

    /// The outer size of a box around that much content.
    QSizeF boxAround(QSizeF content) const
    {
        return content + 2 * QSizeF(_horizontalMargin + _borderSize, _verticalMargin + _borderSize);
    }
    /// The left edge of the box that is centred on the pointer.
    double boxLeft(double contentWidth) const
    {
        return -contentWidth / 2 + _triangle.width() + 2 * _horizontalMargin;
    }

    void markPlacementDue() { _placementDue = true; }
    /// Whether something has changed that moves the window's items; asking clears the mark.
    bool takePlacementDue() { return std::exchange(_placementDue, false); }
    void setLength(double& length, double value)
    {
        length = value;
        markPlacementDue();
    }

private:
    double _horizontalMargin = 10;
    double _verticalMargin;
    double _borderSize = 1;
    QRgb _borderColor = DEFAULT_BORDER_COLOR;
    double _borderAlpha = 1;
    double _backgroundAlpha = 1;
    bool _rounded = true;
    QSizeF _ellipse{14, 14};
    double _triangleXOffset = 40;
    QSizeF _triangle{20, 10};
    bool _useShadow = true;
    bool _placementDue = true;
};

} // namespace kestrin::maplib
