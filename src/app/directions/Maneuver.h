#pragma once

#include "maplib/DistanceUnits.h"
#include "runtime/xml/XmlElement.h"

#include <QSize>

#include <vector>

namespace kestrin::app {

/// One step of a route, ready to be shown. Its pictures are those that suit the screen's density class.
struct Maneuver {
    /// The maneuvers of all legs of a directions answer whose distances are in that unit.
    static std::vector<Maneuver> readAll(const XmlElement& answer, maplib::DistanceUnits unit);

    /// False for a step that goes nowhere, such as the arrival.
    bool hasDistance() const { return !distance.startsWith("0.00 "); }
    bool takesTime() const { return time != "00:00:00"; }
    /// The size of the map picture that the address asks for, or of the one asked for at this density when
    /// the address names none.
    QSize mapSize() const;

    /// Counts from 1 across all legs.
    int number = 0;
    QString text;
    QString iconUrl;
    QString mapUrl;
    /// With its unit.
    QString distance;
    QString time;
};

} // namespace kestrin::app
