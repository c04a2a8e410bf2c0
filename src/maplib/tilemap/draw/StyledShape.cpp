/*
 * Passes style and point changes on to the virtual `restyle()` and `setShapePoints()`, which
 * subclasses supply, and converts points to and from text through `EncodeDecode`.
 */
#include "maplib/tilemap/draw/StyledShape.h"

#include "maplib/util/EncodeDecode.h"

namespace kestrin::maplib {

void StyledShape::setAltStateFlag(bool alternate)
{
    DrawStyle changed = style();
    changed.altStateFlag = alternate;
    // Switching swaps the whole set of values in use, so it counts as showing now in either
    // direction.
    restyle(changed, true);
}

void StyledShape::setShapePointObjects(const RectLL& rect)
{
    const RectLL rounded(rect.ul(), rect.lr());
    setShapePoints({rounded.ul(), rounded.lr()});
}

QString StyledShape::getCompressedShapePoints(const QString& precision) const
{
    return EncodeDecode::doEncode(shapePoints(), precision);
}

void StyledShape::setCompressedShapePoints(const QString& encoded, const QString& precision)
{
    setShapePoints(EncodeDecode::doDecode(encoded, precision));
}

} // namespace kestrin::maplib
