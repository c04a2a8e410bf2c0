#pragma once

#include "maplib/services/directions/DirectionsConstants.h"
#include "runtime/xml/XmlElement.h"

#include <QString>

#include <vector>

namespace kestrin::maplib {

/// The options that travel with every directions request. Texts are passed on unchecked.
struct DirectionsOptions {
    bool destinationManeuverDisplay = true;
    /// 0 means no limit.
    int maxLinkId = 0;
    bool stateBoundaryDisplay = true;
    bool countryBoundaryDisplay = true;
    QString locale = "en_US";
    bool sideOfStreetDisplay = true;
    int generalize = -1;
    /// Asks a route matrix for the ways from all locations to all, not only from the first.
    bool allToAll = false;
    QString distanceUnit = DirectionsConstants::UNIT_MILES;
    QString routeType = DirectionsConstants::TYPE_FASTEST;
    QString narrativeType = DirectionsConstants::NARRATIVE_TYPE__TEXT;
    QString shapeFormat = DirectionsConstants::SHAPE_FORMAT_RAW;
    std::vector<QString> avoids;
    std::vector<qint64> mustAvoidLinkIds;
    std::vector<qint64> tryAvoidLinkIds;
    /// Goes into the request's address, not into its document.
    QString ambiguities = DirectionsConstants::AMBIGUITIES_IGNORE;

    static QString projection() { return DirectionsConstants::PROJECTION_TYPE_MERCATOR; }

    /// A second name of `distanceUnit`.
    const QString& unit() const { return distanceUnit; }
    void setUnit(const QString& unit) { distanceUnit = unit; }

    /// The "options" element, without what the service assumes anyway.
    XmlElement toXML() const;
};

} // namespace kestrin::maplib
