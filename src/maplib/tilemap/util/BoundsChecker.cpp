/*
 * Compares latitudes and longitudes as plain numbers with a rectangle's upper left and lower right
 * corners.
 */
#include "maplib/tilemap/util/BoundsChecker.h"

namespace kestrin::maplib::BoundsChecker {

bool pointInRect(const LatLng& point, const RectLL& rect)
{
    // With `ul` at longitude 170 and `lr` at -170, no longitude can meet both conditions.
    return rect.lr().lat() <= point.lat() && point.lat() <= rect.ul().lat() &&
           rect.ul().lng() <= point.lng() && point.lng() <= rect.lr().lng();
}

bool rectInRect(const RectLL& inner, const RectLL& outer)
{
    const LatLng ul = inner.ul();
    const LatLng lr = inner.lr();
    return pointInRect(ul, outer) && pointInRect(lr, outer) && pointInRect({ul.lat(), lr.lng()}, outer) &&
           pointInRect({lr.lat(), ul.lng()}, outer);
}

} // namespace kestrin::maplib::BoundsChecker
