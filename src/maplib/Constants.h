#pragma once

#include <QString>

#include <cstdint>

/// The code values that the parts of the map library share.
namespace kestrin::maplib::Constants {

inline const QString UNITS_TYPE_METRIC = "metric";
inline const QString UNITS_TYPE_IMPERIAL = "imperial";
inline const QString UNITS_FEET = "ft";
inline const QString UNITS_MILES = "mi";
inline const QString UNITS_METERS = "m";
inline const QString UNITS_KILOMETERS = "km";

/// The platform's own commercial tiles.
inline const QString TILE_PROVIDER_ZV = "zv";
/// The open-data tiles.
inline const QString TILE_PROVIDER_OSM = "osm";

inline const QString MAP_TYPE_MAP = "map";
inline const QString MAP_TYPE_SAT = "sat";
/// Satellite pictures under a transparent layer of streets and names.
inline const QString MAP_TYPE_HYB = "hyb";
inline const QString MAP_TYPE_NONE = "none";
/// Any other stack of tile layers.
inline const QString MAP_TYPE_CUSTOM = "custom";

inline const QString COVERAGE_PROJECTION = "sm";
inline const QString COVERAGE_FORMAT = "xml";

inline constexpr std::uint32_t COLORSTYLE_INVALID = 0xFFFFFFFF;

inline constexpr int CONTROL_PANZOOM = 0;
inline constexpr int CONTROL_PAN = 1;
inline constexpr int CONTROL_ZOOM = 2;
inline constexpr int CONTROL_TYPE = 3;
inline constexpr int CONTROL_LOGO = 4;
inline constexpr int CONTROL_TRAFFIC = 5;
inline constexpr int CONTROL_CAROUSEL = 6;
inline constexpr int CONTROL_DOCK = 7;
inline constexpr int CONTROL_SCALE = 8;

} // namespace kestrin::maplib::Constants
