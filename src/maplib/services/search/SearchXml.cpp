/*
 * Writes and reads the lists of points and locations that search documents hold. Points are
 * written as structured elements, whereas locations go out as plain texts, whether they are
 * addresses or points.
 */
#include "maplib/services/search/SearchXml.h"

#include "maplib/services/PositionXml.h"

namespace kestrin::maplib {

void appendShapePoints(XmlElement parent, const LatLngCollection& points, std::string_view name)
{
    const XmlElement list = parent.append(name);
    for (const LatLng& point : points) {
        appendLatLng(list, point);
    }
}

void appendLocations(XmlElement parent, const std::vector<SearchLocation>& locations)
{
    QStringList texts;
    for (const SearchLocation& location : locations) {
        const auto* point = std::get_if<LatLng>(&location);
        // An address is passed on as it stands and a point in its text form, in the order given.
        texts << (point ? point->toString() : std::get<QString>(location));
    }
    appendTextList(std::move(parent), "locations", "location", texts);
}

LatLngCollection readShapePoints(const XmlElement& parent, std::string_view name)
{
    LatLngCollection points;
    for (const XmlElement& element : parent.child(name).children()) {
        // An element without a readable position adds nothing, so indexes here need not match
        // those of the elements.
        if (const auto point = readLatLng(element)) {
            points.add(*point);
        }
    }
    return points;
}

} // namespace kestrin::maplib
