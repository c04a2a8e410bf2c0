#pragma once

#include "maplib/LatLng.h"

#include <QString>

#include <optional>

namespace kestrin::app {

/// What a text in an input of the directions screen stands for, by its first word in any case.
struct TypedLocation {
    enum class Kind {
        /// A text for the service to look up.
        Place,
        /// "current": where the device is.
        Current,
        /// "latlng 40.1,-75.2"
        Position,
    };

    static TypedLocation read(const QString& text);

    Kind kind = Kind::Place;
    /// None unless the text gives both coordinates of a position on the globe.
    std::optional<maplib::LatLng> position;
};

} // namespace kestrin::app
