/*
 * Sorts a typed text by its first word and, for "latlng", reads the two coordinates after it.
 */
#include "app/directions/TypedLocation.h"

#include "runtime/Numbers.h"

namespace kestrin::app {

TypedLocation TypedLocation::read(const QString& text)
{
    const QString keyword = text.section(' ', 0, 0).toLower();
    if (keyword == "current") {
        return {Kind::Current};
    }
    if (keyword != "latlng") {
        return {Kind::Place};
    }
    const auto coordinate = [numbers = text.section(' ', 1)](int index) {
        // Words after a number are dropped: "latlng 40.1, -75.2 home" still gives -75.2.
        return parseNumber(numbers.section(',', index, index).trimmed().section(' ', 0, 0));
    };
    return {Kind::Position, maplib::LatLng::checked(coordinate(0), coordinate(1))};
}

} // namespace kestrin::app
