/*
 * Collects points from text or XML, measures the line through them and thins it out. Both ways of
 * reading end in add(), which keeps order and duplicates. Thinning compares squared distances on a
 * flat plane, while arcDistance() adds up great-circle arcs.
 */
#include "maplib/LatLngCollection.h"

#include "maplib/DistanceApproximation.h"
#include "maplib/tilemap/RectLL.h"
#include "runtime/Error.h"
#include "runtime/xml/XmlElement.h"

#include <algorithm>

namespace kestrin::maplib {

LatLngCollection LatLngCollection::fromString(const QString& text)
{
    const QStringList parts = LatLng::splitCoordinates(text);
    if (parts.size() < 2) {
        throw Error("LatLngCollection must have at least two numbers separated by commas or line returns");
    }
    LatLngCollection points;
    // An empty part still takes its place in a pair. "1,2,,4,5" gives the point 1,2; the empty
    // part takes the 4 with it, and the 5 has no partner.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty() && !parts[i + 1].isEmpty()) {
            points.add(LatLng::fromTexts(parts[i], parts[i + 1]));
        }
    }
    return points;
}

std::optional<LatLng> LatLngCollection::readLatLng(const XmlElement& element)
{
    // Goes down through nested "latLng" children until an element has both coordinates, and gives
    // up when there is no further child.
    for (XmlElement holder = element; holder; holder = holder.child("latLng")) {
        if (holder.child("lat") && holder.child("lng")) {
            return LatLng::fromTexts(holder.textAt("lat"), holder.textAt("lng"));
        }
    }
    return std::nullopt;
}

void LatLngCollection::addFromXml(const XmlElement& element)
{
    for (const XmlElement& child : element.children("latLng")) {
        if (const auto point = readLatLng(child)) {
            add(*point);
        }
    }
}

int LatLngCollection::add(const LatLng& point)
{
    _points.push_back(point);
    return size();
}

void LatLngCollection::append(const LatLngCollection& other)
{
    // By index, since the other list may be this one.
    const int count = other.size();
    for (int i = 0; i < count; ++i) {
        add(other[i]);
    }
}

void LatLngCollection::remove(int index)
{
    if (get(index)) {
        _points.erase(_points.begin() + index);
    }
}

std::optional<LatLng> LatLngCollection::get(int index) const
{
    return index >= 0 && index < size() ? std::optional(_points[index]) : std::nullopt;
}

bool LatLngCollection::containsLatLng(const LatLng& point) const
{
    // The comparison is exact, so a point set with more than six decimals does not match its
    // rounded twin.
    return std::ranges::find(_points, point) != _points.end();
}

std::optional<LatLng> LatLngCollection::center() const
{
    const auto bounds = RectLL::around(_points);
    if (!bounds) {
        return std::nullopt;
    }
    // Not std::midpoint: its other sum lands on another millionth for about one list in eleven.
    const auto halfway = [](double smallest, double largest) { return smallest + (largest - smallest) / 2; };
    return LatLng(halfway(bounds->lr().lat(), bounds->ul().lat()),
                  halfway(bounds->ul().lng(), bounds->lr().lng()));
}

double LatLngCollection::arcDistance(DistanceUnits units) const
{
    double distance = 0;
    for (int i = 1; i < size(); ++i) {
        distance += _points[i - 1].arcDistance(_points[i], units);
    }
    return distance;
}

// The first and last points stay. For A, B, C, D the first test is whether B lies near the line
// A–C. If not, B is kept as the new anchor, and C is tested against B–D; if it does, B and C are
// both tested against A–D.
void LatLngCollection::generalize(double deviationMiles)
{
    // Without this, an empty list would have no front to read, and a single point would be kept
    // twice.
    if (size() < 2) {
        return;
    }
    std::vector<LatLng> kept{_points.front()};
    int anchor = 0;
    for (int end = 2; end < size(); ++end) {
        if (!isEverybodyWithinDeviation(_points, anchor, end, deviationMiles)) {
            anchor = end - 1;
            kept.push_back(_points[anchor]);
        }
    }
    kept.push_back(_points.back());
    _points = std::move(kept);
}

bool LatLngCollection::isEverybodyWithinDeviation(const std::vector<LatLng>& points, int anchor, int end,
                                                  double deviationMiles)
{
    // The checked access to both ends, here and below, guarantees that the unchecked indices
    // between them are inside the list.
    const LatLng& origin = points.at(anchor);
    const double milesPerLng = DistanceApproximation::milesPerLngDegree(origin.lat());
    const auto inMiles = [&](const LatLng& point) {
        return QPointF((point.lng() - origin.lng()) * milesPerLng,
                       (point.lat() - origin.lat()) * DistanceApproximation::MILES_PER_LATITUDE);
    };

    const QPointF line = inMiles(points.at(end));
    const double lineSquared = QPointF::dotProduct(line, line);
    for (int i = anchor + 1; i < end; ++i) {
        const QPointF point = inMiles(points[i]);
        // The share of the line at which the point's perpendicular meets it, not limited to 0 to
        // 1, so the distance is to the endless line. When both ends coincide it is 0, which avoids
        // a division by zero and measures from the anchor.
        const double along = lineSquared == 0 ? 0 : QPointF::dotProduct(line, point) / lineSquared;
        // Pythagoras without a root: for the line (4, 0) and the point (1, 3), along is 0.25 and
        // the result 10 - 1 = 9. A deviation of exactly 3 still passes.
        const double distanceSquared = QPointF::dotProduct(point, point) - along * along * lineSquared;
        if (distanceSquared > deviationMiles * deviationMiles) {
            return false;
        }
    }
    return true;
}

QString LatLngCollection::toString() const
{
    QString text = "LatLngCollection: ";
    for (const LatLng& point : _points) {
        text += ',' + point.toString();
    }
    return text;
}

} // namespace kestrin::maplib
