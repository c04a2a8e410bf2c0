#pragma once

#include "maplib/LatLngCollection.h"
#include "maplib/tilemap/RectLL.h"
#include "maplib/tilemap/draw/DrawStyle.h"

namespace kestrin::maplib {

/// The style and point properties that drawings and overlays have in common.
class StyledShape {
public:
    virtual ~StyledShape() = default;

    virtual const DrawStyle& style() const = 0;

    QRgb color() const { return style().normal.color; }
    void setColor(QRgb color) { change(State::Normal, &Look::color, color); }
    double colorAlpha() const { return style().normal.colorAlpha; }
    void setColorAlpha(double alpha) { change(State::Normal, &Look::colorAlpha, alpha); }
    QRgb fillColor() const { return style().normal.fillColor; }
    void setFillColor(QRgb color) { change(State::Normal, &Look::fillColor, color); }
    double fillColorAlpha() const { return style().normal.fillColorAlpha; }
    void setFillColorAlpha(double alpha) { change(State::Normal, &Look::fillColorAlpha, alpha); }
    double borderWidth() const { return style().normal.borderWidth; }
    void setBorderWidth(double width) { change(State::Normal, &Look::borderWidth, width); }

    /// While this is set, the shape paints with the alternate values.
    bool altStateFlag() const { return style().altStateFlag; }
    void setAltStateFlag(bool alternate);
    QRgb altColor() const { return style().alternate.color; }
    void setAltColor(QRgb color) { change(State::Alternate, &Look::color, color); }
    double altColorAlpha() const { return style().alternate.colorAlpha; }
    void setAltColorAlpha(double alpha) { change(State::Alternate, &Look::colorAlpha, alpha); }
    QRgb altFillColor() const { return style().alternate.fillColor; }
    void setAltFillColor(QRgb color) { change(State::Alternate, &Look::fillColor, color); }
    double altFillColorAlpha() const { return style().alternate.fillColorAlpha; }
    void setAltFillColorAlpha(double alpha) { change(State::Alternate, &Look::fillColorAlpha, alpha); }
    double altBorderWidth() const { return style().alternate.borderWidth; }
    void setAltBorderWidth(double width) { change(State::Alternate, &Look::borderWidth, width); }

    // Other names for the line's colour and opacity
    QRgb borderColor() const { return color(); }
    void setBorderColor(QRgb color) { setColor(color); }
    double borderColorAlpha() const { return colorAlpha(); }
    void setBorderColorAlpha(double alpha) { setColorAlpha(alpha); }
    QRgb altBorderColor() const { return altColor(); }
    void setAltBorderColor(QRgb color) { setAltColor(color); }
    double altBorderColorAlpha() const { return altColorAlpha(); }
    void setAltBorderColorAlpha(double alpha) { setAltColorAlpha(alpha); }

    virtual const LatLngCollection& shapePoints() const = 0;
    virtual void setShapePoints(LatLngCollection points) = 0;
    /// A rectangle gives its north-west and its south-east corner.
    void setShapePointObjects(const RectLL& rect);
    void setShapePointObjects(LatLngCollection points) { setShapePoints(std::move(points)); }
    /// The points as compressed polyline text, at one of the precisions of `EncodeDecode`.
    QString getCompressedShapePoints(const QString& precision) const;
    void setCompressedShapePoints(const QString& encoded, const QString& precision);

    // Library-internal

    /// What every style setter ends in. `showsNow` is false for a value of the state that is not in use.
    virtual void restyle(const DrawStyle& style, bool showsNow) = 0;

private:
    using Look = DrawStyle::Look;
    enum class State { Normal, Alternate };

    template <class Value>
    void change(State state, Value Look::*property, Value value)
    {
        const bool alternate = state == State::Alternate;
        DrawStyle changed = style();
        Look& look = alternate ? changed.alternate : changed.normal;
        look.*property = value;
        restyle(changed, alternate == changed.altStateFlag);
    }
};

} // namespace kestrin::maplib
