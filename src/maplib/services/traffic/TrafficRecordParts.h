#pragma once

#include "maplib/services/ServiceXml.h"
#include "maplib/tilemap/WindowContent.h"

#include <memory>
#include <optional>

// What the records of markets and incidents, and their POIs, are both made of.

namespace kestrin::maplib {

class Poi;

/// A whole number of a record: -1 when the child is absent, and 0 when its text begins with none.
int readCode(const XmlElement& record, std::string_view name);

/// The field of a window of a traffic POI: its simple HTML wrapped at the width, taking the text's height.
/// With a zoom level its links centre the POI's map on the POI at that level, for as long as the POI lives.
std::shared_ptr<DisplayObject> windowField(const QString& html, double width, Poi* poi,
                                           std::optional<int> linkZoom);

/// That field, made when the window first shows it of the HTML that `html` then gives and at the width that
/// `width` gives. Both are kept in the content itself, as every traffic POI holds one.
template <class Html, class Width>
WindowContent windowText(Html html, Width width, Poi& poi, std::optional<int> linkZoom)
{
    return WindowContent::madeWhenShown(
        [html = std::move(html), width = std::move(width), opener = WeakRef<Poi>(&poi), linkZoom] {
            const double shownWidth = width();
            return windowField(html(), shownWidth, opener.get(), linkZoom);
        });
}

} // namespace kestrin::maplib
