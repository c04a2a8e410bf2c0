#pragma once

#include <QRgb>
#include <QString>

#include <memory>
#include <vector>

namespace kestrin::maplib {

class ImageMapIcon;
class MapIcon;

/// The look of traffic POIs. The lists are indexed by an incident's severity, `typeText` by its type.
struct TrafficPoiConfig {
    using Icons = std::vector<std::shared_ptr<MapIcon>>;

    static inline const std::vector<QString> DEFAULT_TYPE_TEXT{"UNKNOWN", "Construction", "UNKNOWN",
                                                               "UNKNOWN", "Incident"};
    static inline const std::vector<QString> DEFAULT_SEVERITY_TEXT{"Minimal", "Minimal", "Moderate",
                                                                   "Moderate", "Severe"};
    static inline const std::vector<QRgb> DEFAULT_SEVERITY_COLORS{0xFBEF69, 0xFBEF69, 0xFF9900, 0xFF9900,
                                                                  0xE40404};

    int defaultMaxInfoWindowWidth = 285;
    /// Cloned for each market. Without it a market is a drawn traffic light.
    std::shared_ptr<ImageMapIcon> marketIcon;
    /// Cloned for each incident. Where a list has no icon, the picture that the service names is shown.
    Icons incidentIcons;
    Icons constructionIcons;
    /// These two are only held for callers.
    std::vector<QString> severityText = DEFAULT_SEVERITY_TEXT;
    std::vector<QRgb> severityColors = DEFAULT_SEVERITY_COLORS;
    std::vector<QString> typeText = DEFAULT_TYPE_TEXT;
    /// The width of an incident's window on a desktop build. A mobile build overwrites it.
    double maxInfoWindowWidth = defaultMaxInfoWindowWidth;
};

} // namespace kestrin::maplib
