#pragma once

#include "maplib/tilemap/draw/ShapeParams.h"
#include "support/MapTest.h"

namespace kestrin::maplib {

/// A map of 800 by 600 pixels with its tiles loaded, on which shapes are laid out in pixels.
class OverlayTest : public MapTest {
public:
    static constexpr QRgb RED = 0xFF0000;
    static constexpr QRgb BLUE = 0x0000FF;

    OverlayTest() : MapTest({.size = {800, 600}}) { loadTiles(); }

    /// The positions that now lie at those pixels of the view.
    LatLngCollection at(std::initializer_list<QPointF> pixels) const
    {
        LatLngCollection points;
        for (const QPointF pixel : pixels) {
            points.add(map->pixToLL(pixel + QPointF(0.5, 0.5), false));
        }
        return points;
    }

    template <class Overlay>
    std::shared_ptr<Overlay> add(const ShapeParams& values)
    {
        auto overlay = std::make_shared<Overlay>();
        overlay->setAll(values);
        map->addShape(overlay);
        return overlay;
    }

    QRgb shown(int x, int y) const { return driver.colorAt({x, y}); }

    /// Whether a colour shows half through over the tiles at a pixel.
    bool showsHalf(QRgb color, int x, int y) const
    {
        const QRgb pixel = shown(x, y);
        return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
            const auto channel = [shift](QRgb rgb) { return int(rgb >> shift & 0xFF); };
            return std::abs(2 * channel(pixel) - channel(color) - channel(TILE_COLOR)) <= 4;
        });
    }
};

} // namespace kestrin::maplib
