/*
 * Turns a pixel rectangle into text, the upper-left corner's x and y coming first.
 */
#include "maplib/RectXY.h"

#include "runtime/Numbers.h"

namespace kestrin::maplib {

QString RectXY::toString() const
{
    return QString("%1, %2 - %3, %4")
        .arg(formatNumber(_ul.x()), formatNumber(_ul.y()), formatNumber(_lr.x()), formatNumber(_lr.y()));
}

} // namespace kestrin::maplib
