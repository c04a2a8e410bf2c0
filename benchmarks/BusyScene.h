#pragma once

#include "MapTiles.h"
#include "OffscreenMap.h"

#include <QPen>
#include <QPolygonF>

#include <memory>
#include <vector>

namespace kestrin::maplib {
class LineOverlay;
class Poi;
} // namespace kestrin::maplib

namespace kestrin::bench {

/// A map view of a phone's size over loaded tiles, busy with 500 pins and a route of 5,000 points, 10 pixels
/// wide, that winds over the whole view. The pins stand in rows and columns, each overlapping its neighbours.
class BusyScene : public OffscreenMap {
public:
    static constexpr int ZOOM = 12;
    static constexpr int PIN_COLUMNS = 20;
    static constexpr int PIN_ROWS = 25;
    static constexpr int LINE_POINTS = 5'000;

    BusyScene();

    /// Paints the frame that the stage would show now.
    void paint(QImage& frame) const;
    /// The route's points where the view now shows them, in whole pixels.
    QPolygonF linePixels() const;
    /// A pen that strokes the route as the map view does.
    static QPen linePen();

    const QByteArray tile = tileFile();
    std::shared_ptr<maplib::LineOverlay> line;
    std::vector<std::shared_ptr<maplib::Poi>> pins;
};

} // namespace kestrin::bench
