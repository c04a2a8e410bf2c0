/*
 * Shows a column's label, centred and cut to fit, on a background in the column's colour.
 */
#include "calendarlib/calendarmobile/skins/ColumnHeaderMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"

namespace kestrin::calendarlib {

void ColumnHeaderMobileSkin::commitProperties()
{
    const ColumnHeaderData& data = hostComponent().data();
    // The text styles give the base format, and the colour from the column's data is laid over it.
    columnLabel->setFormat(style().textFormat().overlaidWith({.color = data.fontColor}));
    columnLabel->setCaption(data.label);
    // Needed even if the label is unchanged, since drawBackground reads its colour from the same
    // data.
    invalidateDisplayList();
}

void ColumnHeaderMobileSkin::layoutContents()
{
    columnLabel->centerIn(area());
    columnLabel->truncateToFit();
}

void ColumnHeaderMobileSkin::drawBackground()
{
    const Fill fill{hostComponent().data().backgroundColor, style().number("backgroundAlpha")};
    fillRect(drawing(), area(), fill, opaque(style().line("border")));
}

} // namespace kestrin::calendarlib
