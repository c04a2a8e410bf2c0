#pragma once

#include "maplib/LatLng.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace kestrin {
class XmlElement;
}

namespace kestrin::maplib {

/// An ordered list of geographic points, such as the shape of a route.
class LatLngCollection {
public:
    using value_type = LatLng;
    using const_iterator = std::vector<LatLng>::const_iterator;

    LatLngCollection() = default;
    LatLngCollection(std::initializer_list<LatLng> points) : _points(points) {}
    explicit LatLngCollection(std::vector<LatLng> points) : _points(std::move(points)) {}

    /// Reads pairs of numbers parted as in LatLng::fromString(). A pair with an empty part and a last
    /// part without a partner are dropped. Raises for fewer than two parts.
    static LatLngCollection fromString(const QString& text);

    /// Appends the point of each `latLng` child that holds one.
    void addFromXml(const XmlElement& element);

    /// Appends the point and returns the new count.
    int add(const LatLng& point);
    void addLatLng(const LatLng& point) { add(point); }
    void push(const LatLng& point) { add(point); }
    void append(const LatLngCollection& other);

    /// Does nothing for an index outside the list.
    void remove(int index);
    void removeAll() { _points.clear(); }

    int size() const { return static_cast<int>(_points.size()); }
    int length() const { return size(); }
    bool empty() const { return _points.empty(); }

    /// None for an index outside the list.
    std::optional<LatLng> get(int index) const;
    std::optional<LatLng> getAt(int index) const { return get(index); }
    std::optional<LatLng> getLatLng(int index) const { return get(index); }

    /// The index must lie inside the list.
    const LatLng& operator[](int index) const { return _points[index]; }
    const std::vector<LatLng>& points() const { return _points; }
    const_iterator begin() const { return _points.begin(); }
    const_iterator end() const { return _points.end(); }

    bool containsLatLng(const LatLng& point) const;

    /// The middle of the points' bounding box; none for an empty list.
    std::optional<LatLng> center() const;

    /// The length of the line through all points.
    double arcDistance(DistanceUnits units = DistanceUnits::MILES) const;

    /// Drops the points that the line can do without while straying at most that far from them.
    void generalize(double deviationMiles);

    /// Whether all points between the two indices lie that near the straight line through those two.
    static bool isEverybodyWithinDeviation(const std::vector<LatLng>& points, int anchor, int end,
                                           double deviationMiles);

    QString toString() const;

    bool operator==(const LatLngCollection&) const = default;

    // Library-internal

    /// The point in the element's `lat` and `lng` children, or else in its first `latLng` child.
    /// Raises when a coordinate is not a number.
    static std::optional<LatLng> readLatLng(const XmlElement& element);

private:
    std::vector<LatLng> _points;
};

} // namespace kestrin::maplib
