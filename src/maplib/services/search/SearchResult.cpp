/*
 * Turns one hit's element into a record, passing its texts through the answer's shared pool, and
 * builds a place line from the record's fields.
 */
#include "maplib/services/search/SearchResult.h"

#include "maplib/services/search/SearchXml.h"
#include "runtime/Numbers.h"

namespace kestrin::maplib {

QString SearchResult::cityLine() const
{
    QStringList place{field("City"), field("State")};
    // Empty parts go before the join, or they would leave a stray comma: city "Kestrin" and ZIP
    // "67000" without a state give "Kestrin 67000".
    place.removeAll(QString());
    const QString zip = field("ZIP");
    return place.join(", ") + (zip.isEmpty() ? "" : " " + zip);
}

SearchResult SearchResult::fromXml(const XmlElement& element, SharedTexts& texts)
{
    SearchResult result{
        .key = readVerbatim(element, "key", texts),
        .name = readText(element, "name", texts),
        .resultNumber = toInt(element.numberAt("resultNumber").value_or(0)),
        .distance = element.child("distance") ? element.numberAt("distance") : 0,
        .distanceUnit = readVerbatim(element, "distanceUnit", texts),
        .sourceName = readVerbatim(element, "sourceName", texts),
        .shapePoints = readShapePoints(element),
    };
    if (const XmlElement fields = element.child("fields")) {
        // Created before the loop, so an empty "fields" element gives an empty table, while a
        // missing one leaves none.
        result.fields.emplace();
        for (const XmlElement& field : fields.children()) {
            // A repeated field name replaces the earlier value, so the last one counts.
            result.fields->insert(texts.share(field.name()), texts.share(serviceText(field)));
        }
    }
    return result;
}

} // namespace kestrin::maplib
