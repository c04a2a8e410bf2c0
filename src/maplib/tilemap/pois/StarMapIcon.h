#pragma once

#include "maplib/tilemap/pois/ImageMapIcon.h"

#include <QHash>

#include <array>

namespace kestrin::maplib {

/// A five-pointed star with rounded corners, centred on its point, above a separate shadow.
class StarMapIcon : public ImageMapIcon {
public:
    static constexpr int DEFAULT_SIZE = 29;
    static constexpr QRgb DEFAULT_COLOR = 0x51214D;

    /// A corner as fractions of the star's box, with the share of the corner radius that rounds it.
    struct Point {
        double x;
        double y;
        double c;
    };
    static constexpr std::array<Point, 10> POINTS{{
        {0.34, 0, 1},
        {0.63, 0.22, 0.25},
        {0.96, 0.16, 1},
        {0.83, 0.45, 0.25},
        {0.98, 0.79, 1},
        {0.64, 0.73, 0.25},
        {0.38, 0.99, 1},
        {0.32, 0.68, 0.25},
        {0.01, 0.5, 1},
        {0.3, 0.31, 0.25},
    }};

    /// A corner in pixels. Its rounding runs from `a`, on the edge that comes in, to `b`.
    struct Corner {
        QPointF point;
        QPointF a;
        QPointF b;
    };
    using Corners = std::array<Corner, POINTS.size()>;

    /// The corners of every box and radius drawn so far, under keys such as "17x17:7".
    static inline QHash<QString, Corners> COMMAND_CACHE;

    explicit StarMapIcon(int size = DEFAULT_SIZE, QRgb color = DEFAULT_COLOR);

    /// Only the width counts.
    void setSize(double width, double height) override;
    std::shared_ptr<MapIcon> clone() const override;

private:
    void drawAt(double size);

    QRgb _color;
};

} // namespace kestrin::maplib
