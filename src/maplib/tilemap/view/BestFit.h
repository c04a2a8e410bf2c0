#pragma once

#include "maplib/tilemap/Size.h"

#include <QPointF>
#include <QSizeF>

namespace kestrin::maplib {

/// What is to be fitted into a map view.
struct FitRequest {
    Size view;
    /// The pixels to keep free on every side.
    int margin = 0;
    /// The size of what has to be seen, in pixels of a map of that scale.
    QSizeF extent;
    int scale = 0;
    /// A limit outside the map's own stands for that end of its range.
    int minZoom = 0;
    int maxZoom = 0;
};

/// The closest zoom level at which the extent is smaller than the view within its margins. When it fits at
/// none, the result is the lower limit, or one level less when that limit is the map's own.
int bestFitZoom(const FitRequest& request);

/// The size of the box between two corners.
QSizeF extentBetween(QPointF first, QPointF second);
/// The size of the smallest box around a centre that holds both corners.
QSizeF extentAround(QPointF center, QPointF first, QPointF second);

} // namespace kestrin::maplib
