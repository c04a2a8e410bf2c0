/*
 * Serializes the six kinds of search request. The shared appendXml writes the options and the data
 * sources, then calls the virtual appendOwnXml for what is particular to the kind. Writing changes
 * nothing in the request, so the same object can be edited and sent again.
 */
#include "maplib/services/search/SearchRequests.h"

#include "maplib/services/PositionXml.h"

namespace kestrin::maplib {
namespace {

QString nextRequestId()
{
    static qint64 requestCount = 0;
    return QString::number(requestCount++);
}

template <class Source>
void appendSources(XmlElement search, std::string_view name, const std::vector<Source>& sources)
{
    // An empty list adds no element at all.
    if (sources.empty()) {
        return;
    }
    const XmlElement list = search.append(name);
    for (const Source& source : sources) {
        source.appendXml(list);
    }
}

} // namespace

// The id is drawn once, at construction; a copy of a request, or a second sending, carries the
// same id.
SearchRequestCommon::SearchRequestCommon() : _requestId(nextRequestId()) {}

void SearchRequestCommon::appendXml(XmlElement search) const
{
    _options.appendXml(search);
    appendSources(search, "mapDataList", mapDataList);
    appendSources(search, "remoteDataList", remoteDataList);
    appendSources(search, "hostedDataList", hostedDataList);
    appendOwnXml(search);
}

SearchRequestRadius::SearchRequestRadius(std::optional<SearchLocation> origin, double radius)
    : origin(std::move(origin))
{
    setRadius(radius);
}

void SearchRequestRadius::appendOwnXml(XmlElement search) const
{
    if (!origin) {
        return;
    }
    // A point is written as a shape of one point under the name "origin", an address as plain text
    // under the same name.
    if (const auto* point = std::get_if<LatLng>(&*origin)) {
        appendShapePoints(search, {*point}, "origin");
    } else {
        appendIfPresent(search, "origin", std::get<QString>(*origin));
    }
}

SearchRequestRectangle::SearchRequestRectangle(std::optional<RectLL> boundingBox,
                                               std::vector<SearchLocation> locations)
    : boundingBox(boundingBox), locations(std::move(locations))
{
}

void SearchRequestRectangle::appendOwnXml(XmlElement search) const
{
    if (boundingBox) {
        appendBoundingBox(search, *boundingBox);
    }
    // Any other number of locations is left out, since two corners are needed to span a rectangle.
    // A box and two locations are both written if both are set.
    if (locations.size() == 2) {
        appendLocations(search, locations);
    }
}

SearchRequestPolygon::SearchRequestPolygon(LatLngCollection polygon, std::vector<SearchLocation> locations)
    : polygon(std::move(polygon)), locations(std::move(locations))
{
}

void SearchRequestPolygon::appendOwnXml(XmlElement search) const
{
    if (!polygon.empty()) {
        // Closes a copy, so that the caller's polygon does not grow with each sending: A, B, C
        // goes out as A, B, C, A.
        LatLngCollection ring = polygon;
        ring.add(polygon[0]);
        appendShapePoints(search, ring, "polygon");
    }
    appendLocations(search, locations);
}

SearchRequestCorridor::SearchRequestCorridor(OptionalText sessionId, LatLngCollection line)
    : sessionId(std::move(sessionId)), line(std::move(line))
{
}

void SearchRequestCorridor::appendOwnXml(XmlElement search) const
{
    // Line and session are independent; if both are set, both are written.
    if (!line.empty()) {
        appendShapePoints(search, line, "line");
    }
    appendIfPresent(search, "sessionId", sessionId);
}

SearchRequestBase::SearchRequestBase(ShapePoints shapePoints) : shapePoints(std::move(shapePoints)) {}

void SearchRequestBase::appendOwnXml(XmlElement search) const
{
    // A shape that was never set matches neither branch and writes nothing.
    if (const auto* points = std::get_if<LatLngCollection>(&shapePoints)) {
        appendShapePoints(search, *points);
    } else if (const auto* text = std::get_if<QString>(&shapePoints)) {
        search.appendText("shapePoints", *text);
    }
}

SearchRequestRecordInfo::SearchRequestRecordInfo(QStringList recordInfoIds)
    : recordInfoIds(std::move(recordInfoIds))
{
}

void SearchRequestRecordInfo::appendOwnXml(XmlElement search) const
{
    appendTextList(search, "ids", "id", recordInfoIds);
}

} // namespace kestrin::maplib
