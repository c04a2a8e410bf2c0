#pragma once

#include "demo/world/World.h"

#include <QStringList>

namespace kestrin::demo {

/// A point with its address.
struct Location {
    QPointF point;
    QString street;             ///< With the house number, if there is one; empty for a town as a whole.
    const Town* town = nullptr; ///< None far from all towns.
};

/// A record of the table that place searches run over.
struct Place {
    int id = 0;
    QString name;
    Location location;
    QString phone; ///< Ten digits, or empty.
};

const std::vector<Place>& places();

/// A text in small letters and without accents, for comparing names as people type them.
QString folded(const QString& text);

/// What a text may mean, the likeliest first: "lat,lng", a town, or a street, an address or a place's name,
/// each with or without a town behind it.
std::vector<Location> geocode(const QString& text);

/// The point itself, with the address next to it.
Location reverseGeocode(QPointF point);

} // namespace kestrin::demo
