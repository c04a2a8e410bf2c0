/*
 * Finds the closest zoom level that still shows a wanted extent. The extent becomes one needed
 * scale denominator, which is compared with the resolution table level by level, upwards from the
 * lower limit.
 */
#include "maplib/tilemap/view/BestFit.h"

#include "maplib/Config.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrin::maplib {

namespace {

/// The scale denominator at which the extent would just fill the view within its margins.
double neededScale(const FitRequest& request)
{
    const int shorterSide = std::min(request.view.width, request.view.height);
    // A margin above half the shorter side is cut back so that some room is left: 60 on a side of
    // 100 becomes 49, which leaves 2 pixels.
    const double margin = request.margin > shorterSide / 2 ? shorterSide / 2 - 1 : request.margin;
    const QSizeF room(request.view.width - 2 * margin, request.view.height - 2 * margin);
    if (room.isEmpty()) {
        return std::numeric_limits<double>::infinity();
    }
    return request.scale *
           std::max(request.extent.width() / room.width(), request.extent.height() / room.height());
}

} // namespace

int bestFitZoom(const FitRequest& request)
{
    const int lowest = Config::MIN_MAP_ZOOM_LEVEL;
    const int highest = Config::MAX_MAP_ZOOM_LEVEL;
    // The result is one less than the level where the search stops, so starting at minZoom + 1
    // makes minZoom the answer when nothing fits.
    const int start = request.minZoom > lowest && request.minZoom < highest ? request.minZoom + 1 : lowest;
    int limit = request.maxZoom >= lowest && request.maxZoom <= highest ? request.maxZoom : highest;
    if (limit < start && limit < request.minZoom) {
        limit = start + 1;
    }

    const double needed = neededScale(request);
    int zoom = start;
    while (zoom <= limit && needed < Config::RESOLUTIONS[zoom]) {
        ++zoom;
    }
    return zoom - 1;
}

QSizeF extentBetween(QPointF first, QPointF second)
{
    return {std::abs(first.x() - second.x()), std::abs(first.y() - second.y())};
}

QSizeF extentAround(QPointF center, QPointF first, QPointF second)
{
    // The farther corner decides on each axis: distances of 6 and 3 from the centre give a width
    // of 12.
    return extentBetween(center, first).expandedTo(extentBetween(center, second)) * 2;
}

} // namespace kestrin::maplib
