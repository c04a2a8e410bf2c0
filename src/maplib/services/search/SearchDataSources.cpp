/*
 * Converts the three kinds of data source to XML for a request and back from an answer's echo.
 * Each appendXml adds one element of its own to the list it is given, and the matching fromXml
 * reads the same names.
 */
#include "maplib/services/search/SearchDataSources.h"

#include "maplib/services/search/SearchXml.h"

namespace kestrin::maplib {

// Doubling the inner quotes keeps them from ending the literal: O'Hare becomes 'O''Hare'.
QString SearchHostedData::quoted(QString text)
{
    return "'" + text.replace("'", "''") + "'";
}

void SearchHostedData::appendXml(XmlElement list) const
{
    const XmlElement element = list.append("hostedData");
    appendIfPresent(element, "name", name);
    appendIfPresent(element, "extraCriteria", extraCriteria);
    appendTextList(element, "fields", "field", fieldNames);
}

SearchHostedData SearchHostedData::fromXml(const XmlElement& element)
{
    // The values follow the declaration order of the fields; swapping name and extraCriteria there
    // would still compile and mix them up here.
    return {readVerbatim(element, "name"), readVerbatim(element, "extraCriteria"),
            textsOf(element.children("fields/field"))};
}

void SearchMapData::appendXml(XmlElement list) const
{
    QStringList codes;
    for (const auto& category : categories) {
        // Codes that could not be read are left out, so 3, none, 7 is written as 3 and 7.
        if (category) {
            codes << QString::number(*category);
        }
    }
    const XmlElement element = list.append("mapData");
    appendIfPresent(element, "name", name);
    appendTextList(element, "dts", "dt", codes);
}

SearchMapData SearchMapData::fromXml(const XmlElement& element)
{
    SearchMapData source{.name = readVerbatim(element, "name")};
    for (const XmlElement& code : element.child("dts").children()) {
        source.categories.push_back(leadingInt(code.text()));
    }
    return source;
}

void SearchRemoteData::appendXml(XmlElement list) const
{
    const XmlElement element = list.append("remoteData");
    appendIfPresent(element, "key", key);
    appendIfPresent(element, "name", name);
    // Without points the shape is left out altogether.
    if (!shapePoints.empty()) {
        appendShapePoints(element, shapePoints);
    }
}

SearchRemoteData SearchRemoteData::fromXml(const XmlElement& element)
{
    return {readVerbatim(element, "key"), readVerbatim(element, "name"), readShapePoints(element)};
}

} // namespace kestrin::maplib
