#pragma once

#include "maplib/LatLngCollection.h"
#include "maplib/services/ServiceXml.h"

// What a search runs over. Each record is written into a request's list and read from an answer's echo.

namespace kestrin::maplib {

/// A table that the platform hosts.
struct SearchHostedData {
    OptionalText name;
    /// A filter like the condition of an SQL query, sent as it stands: put typed text in with `quoted`.
    OptionalText extraCriteria;
    /// The fields to return.
    QStringList fieldNames;

    /// The text as one literal of a criterion, whatever it holds.
    static QString quoted(QString text);

    // Library-internal
    void appendXml(XmlElement list) const;
    static SearchHostedData fromXml(const XmlElement& element);
};

/// The platform's own map data.
struct SearchMapData {
    OptionalText name;
    /// None stands for an echoed code that is not a number.
    std::vector<std::optional<int>> categories;

    // Library-internal
    void appendXml(XmlElement list) const;
    static SearchMapData fromXml(const XmlElement& element);
};

/// A shape that the caller supplies.
struct SearchRemoteData {
    /// Unrelated to the platform key.
    OptionalText key;
    OptionalText name;
    LatLngCollection shapePoints;

    // Library-internal
    void appendXml(XmlElement list) const;
    static SearchRemoteData fromXml(const XmlElement& element);
};

} // namespace kestrin::maplib
