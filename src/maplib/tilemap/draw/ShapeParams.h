#pragma once

#include "maplib/LatLngCollection.h"

#include <QRgb>

#include <optional>

namespace kestrin::maplib {

/// Several properties of an overlay or drawing, to be set in one go. What is left out stays as it is.
struct ShapeParams {
    std::optional<LatLngCollection> shapePoints;
    std::optional<QRgb> color;
    std::optional<QRgb> altColor;
    std::optional<double> colorAlpha;
    std::optional<double> altColorAlpha;
    std::optional<QRgb> fillColor;
    std::optional<QRgb> altFillColor;
    std::optional<double> fillColorAlpha;
    std::optional<double> altFillColorAlpha;
    std::optional<double> borderWidth;
    std::optional<double> altBorderWidth;
    std::optional<bool> altStateFlag;

    // For circles
    std::optional<double> radius;
    std::optional<DistanceUnits> radiusUnit;

    // For pictures
    std::optional<QString> imageURL;

    // For the overlay itself
    std::optional<QString> key;
    std::optional<bool> visible;
};

} // namespace kestrin::maplib
