/*
 * Turns a tile's path into a picture. The last four parts of the path give type, zoom, column and
 * row, a canvas is centred on that tile of the plane, and the type decides which painters run and
 * whether PNG or JPEG goes back. The numbers are checked before anything is painted.
 */
#include "demo/paint/Canvas.h"
#include "demo/paint/Labels.h"
#include "demo/paint/Satellite.h"
#include "demo/paint/StreetMap.h"
#include "demo/services/Services.h"
#include "demo/services/Wire.h"
#include "demo/world/Projection.h"

namespace kestrin::demo {

Response serveTile(const Request&, const QString& tilePath)
{
    const auto part = [&](int fromEnd) { return tilePath.section('/', -fromEnd, -fromEnd); };
    const int zoom = int(readNumber(part(3), 0, MAX_ZOOM));
    const int count = 1 << zoom;
    const QPointF tile(int(readNumber(part(2), 0, count - 1)),
                       int(readNumber(part(1).section('.', 0, 0), 0, count - 1)));
    const QRectF bounds = planeBounds();
    // The half moves from the tile's corner to its middle: at zoom 1, column 1 has its middle (1 +
    // 0.5) / 2, or three quarters, of the way across.
    Canvas canvas(bounds.topLeft() + (tile + QPointF(0.5, 0.5)) * bounds.width() / count, zoom,
                  {TILE_SIZE, TILE_SIZE});

    const QString type = part(4);
    if (type == "map") {
        paintStreetMap(canvas);
        paintLabels(canvas, Backdrop::Light);
        return pngResponse(canvas.finish().convertToFormat(QImage::Format_RGB32));
    }
    if (type == "hyb") {
        paintHybridLines(canvas);
        paintLabels(canvas, Backdrop::Dark);
        return pngResponse(canvas.finish());
    }
    // The built-in path of the open-data satellite tiles names no type.
    if (type == "sat" || type.isEmpty()) {
        paintSatellite(canvas);
        return jpegResponse(canvas.finish());
    }
    throw Refusal("No such map type", Refusal::NOT_FOUND);
}

} // namespace kestrin::demo
