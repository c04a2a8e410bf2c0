#include "maplib/services/directions/RouteAnswer.h"

#include "maplib/services/PositionXml.h"
#include "maplib/services/directions/DirectionsConstants.h"
#include "maplib/util/EncodeDecode.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

bool isCompressed(const QString& format)
{
    return format == DirectionsConstants::SHAPE_FORMAT_COMPRESSED_PRECISION_5 ||
           format == DirectionsConstants::SHAPE_FORMAT_COMPRESSED_PRECISION_6;
}

/// `toPosition` is `LatLng::checked` or `LatLng::checkedExact`.
std::optional<LatLngCollection> readRawPoints(const XmlElement& shapePoints, auto toPosition)
{
    const std::vector<std::optional<double>> numbers = shapePoints.numbersAt("latLng", {"lat", "lng"});
    std::vector<LatLng> points;
    points.reserve(numbers.size() / 2);
    for (size_t lat = 0; lat < numbers.size(); lat += 2) {
        const std::optional<LatLng> point = toPosition(numbers[lat], numbers[lat + 1]);
        if (!point) {
            return std::nullopt;
        }
        points.push_back(*point);
    }
    return LatLngCollection(std::move(points));
}

std::optional<LatLngCollection> readCompressedPoints(const XmlElement& shapePoints, const QString& format)
{
    // A format that names no precision of the codec is read at the five decimals of the common polyline.
    const QString precision = format == EncodeDecode::PRECISION_6 ? format : EncodeDecode::PRECISION_5;
    LatLngCollection points = EncodeDecode::doDecode(shapePoints.text(), precision);
    const auto isOnGlobe = [](const LatLng& point) {
        return LatLng::checkedExact(point.lat(), point.lng()).has_value();
    };
    return std::ranges::all_of(points, isOnGlobe) ? std::optional(std::move(points)) : std::nullopt;
}

std::vector<int> readLegIndexes(const XmlElement& shape)
{
    std::vector<int> indexes;
    for (const XmlElement& index : shape.children("legIndexes/index")) {
        indexes.push_back(toInt(index.number().value_or(0)));
    }
    return indexes;
}

bool hasPosition(const XmlElement& location)
{
    return readPosition(location.child("latLng")).has_value();
}

} // namespace

std::vector<LatLngCollection> RouteShape::legs() const
{
    std::vector<LatLngCollection> legs;
    // A leg that reached back behind the one before it would copy the points again, so falling indexes
    // could cost the square of the points. And each leg becomes a line with an indicator of its own, far
    // larger than its index: no more legs than points are worth making.
    const size_t count = std::min(legIndexes.size(), size_t(points.size()));
    int earliest = 0;
    for (size_t leg = 0; leg < count; ++leg) {
        const int next = leg + 1 < count ? legIndexes[leg + 1] : 0;
        const int begin = std::clamp(legIndexes[leg], earliest, points.size());
        const int end = next == 0 || next >= points.size() ? points.size() : std::max(next + 1, begin);
        earliest = std::max(earliest, end - 1);
        legs.emplace_back(std::vector(points.begin() + begin, points.begin() + end));
    }
    return legs;
}

std::optional<RouteAnswer> RouteAnswer::read(const XmlElement& xml)
{
    RouteAnswer answer{.xml = xml, .locations = xml.child("route/locations")};
    if (!std::ranges::all_of(answer.locations.children("location"), hasPosition)) {
        return std::nullopt;
    }
    const XmlElement shape = xml.child("route/shape");
    if (const XmlElement shapePoints = shape.child("shapePoints")) {
        auto points = readRawPoints(shapePoints, LatLng::checkedExact);
        if (!points) {
            return std::nullopt;
        }
        answer.shape = RouteShape{std::move(*points), readLegIndexes(shape)};
    }
    return answer;
}

bool isRouteFound(const XmlElement& answer)
{
    return answer.textAt("info/statusCode") == "0";
}

std::optional<LatLngCollection> readShapePoints(const XmlElement& shapePoints, const QString& format)
{
    if (format == DirectionsConstants::SHAPE_FORMAT_RAW) {
        return readRawPoints(shapePoints, LatLng::checked);
    }
    return readCompressedPoints(shapePoints, format);
}

XmlElement decompress(const XmlElement& answer)
{
    if (!answer.child("route")) {
        return {};
    }
    const QString format = answer.textAt("route/options/shapeFormat");
    XmlElement shapePoints = answer.child("route/shape/shapePoints");
    // A shape that was decompressed before has raw points under the old format's name.
    if (isRouteFound(answer) && isCompressed(format) && shapePoints && !shapePoints.child("latLng")) {
        const LatLngCollection points = EncodeDecode::doDecode(shapePoints.text(), format);
        shapePoints.setText({});
        for (const LatLng& point : points) {
            appendLatLng(shapePoints, point);
        }
    }
    return answer;
}

} // namespace kestrin::maplib
