#pragma once

#include "maplib/tilemap/pois/ImageMapIcon.h"

namespace kestrin::maplib {

/// A drawn traffic light, twice as high as wide, that hangs from its market's position. Lights of one width
/// share one drawing, which each paints as its own content.
class TrafficMarketIcon : public ImageMapIcon {
public:
    static constexpr double MIN_WIDTH = 13;
    static constexpr double MAX_WIDTH = 399;

    explicit TrafficMarketIcon(double width = MIN_WIDTH);

    double iconWidth() const { return _iconWidth; }
    /// Holds the width within the limits and makes an even one odd, so that the lights lie in the middle.
    void setIconWidth(double width);

    double width() const override;
    double height() const override;
    /// Only the width counts.
    void setSize(double width, double height) override;
    std::shared_ptr<MapIcon> clone() const override;

    /// The light, and above it whatever a caller drew on the icon since the light was last drawn.
    QRectF contentBounds() const override;
    bool contentContains(QPointF point) const override;
    void paintContent(QPainter& painter) const override;
    bool isContentOpaque() const override { return false; }

protected:
    /// The light alone, with nothing drawn or put on it.
    bool showsOnlyItsLook() const override { return !hasDrawing() && children().empty(); }
    /// Every light casts the same shadow.
    const Effects& lookEffects() const override;

private:
    /// The drawing of a traffic light of one width, and the picture that all lights of that width share.
    struct Light;
    /// The lights in use, one for each width, so that many markets cost one drawing and one picture.
    static std::shared_ptr<Light> lightOfWidth(double width);

    std::shared_ptr<Light> _light;
    double _iconWidth = MIN_WIDTH;
};

} // namespace kestrin::maplib
