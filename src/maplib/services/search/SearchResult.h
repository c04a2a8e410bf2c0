#pragma once

#include "maplib/LatLngCollection.h"
#include "maplib/services/ServiceXml.h"

#include <QHash>

namespace kestrin::maplib {

/// One hit of a search.
struct SearchResult {
    static constexpr const char* DISTANCE_MILES = "m";
    static constexpr const char* DISTANCE_KILOMETERS = "k";

    OptionalText key;
    OptionalText name;
    int resultNumber = 0;
    /// 0 when the hit gives none, and none when what it gives is not a number.
    std::optional<double> distance = 0;
    OptionalText distanceUnit;
    OptionalText sourceName;
    LatLngCollection shapePoints;
    /// The record's fields by their exact names.
    std::optional<QHash<QString, QString>> fields;

    std::optional<LatLng> center() const { return shapePoints.center(); }
    /// Empty when the record lacks the field.
    QString field(const QString& fieldName) const { return fields ? fields->value(fieldName) : QString(); }
    /// "Kestrin, KS 67000" from the fields "City", "State" and "ZIP", without those that are missing.
    QString cityLine() const;

    // Library-internal
    /// Shares the texts with the other hits of the answer through `texts`.
    static SearchResult fromXml(const XmlElement& element, SharedTexts& texts);
};

} // namespace kestrin::maplib
