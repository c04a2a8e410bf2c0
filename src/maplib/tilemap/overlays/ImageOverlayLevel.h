#pragma once

#include <QString>

#include <vector>

namespace kestrin::maplib {

/// The picture that an image overlay shows at a zoom level.
struct ImageOverlayLevel {
    int zoomLevel = 0;
    QString imageURL;

    bool operator==(const ImageOverlayLevel&) const = default;
};

using ImageOverlayLevels = std::vector<ImageOverlayLevel>;

} // namespace kestrin::maplib
