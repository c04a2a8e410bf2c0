#pragma once

#include "maplib/services/search/SearchResult.h"

namespace kestrin::maplib {
struct GeocoderLocation;
}

namespace kestrin::app {

/// One row of the results list: a place that a term search found, or a candidate of an address lookup. All
/// its texts are plain.
class SearchItem {
public:
    /// `unit` is the one that the search asked for.
    SearchItem(maplib::SearchResult result, maplib::DistanceUnits unit);
    explicit SearchItem(const maplib::GeocoderLocation& candidate);

    const QString& name() const { return _name; }
    /// None when the service gave no usable position.
    const std::optional<maplib::LatLng>& latLng() const { return _latLng; }
    /// Null for an address.
    const maplib::SearchResult* result() const { return _result ? &*_result : nullptr; }
    maplib::DistanceUnits unit() const { return _unit; }
    const QString& street() const { return _street; }
    QString phone() const { return field("Phone"); }

    /// A place's street and, on a second line, its city, state and ZIP code. Empty for an address.
    QString addressText() const;
    /// For example "1.25 mi"; empty without a distance.
    QString distanceText() const;
    /// A line break and then the distance in a sentence; empty without a distance.
    QString distanceLine() const;
    /// What the directions screen understands as this location; empty when nothing is known of it.
    QString directionsText() const;

    QString phoneLink() const;
    /// A message without a recipient that holds the name, the address and the distance.
    QString emailLink() const;

private:
    QString field(const QString& name) const { return _result ? _result->field(name) : QString(); }

    std::optional<maplib::SearchResult> _result;
    maplib::DistanceUnits _unit = maplib::DistanceUnits::MILES;
    QString _name;
    QString _street;
    std::optional<maplib::LatLng> _latLng;
};

} // namespace kestrin::app
