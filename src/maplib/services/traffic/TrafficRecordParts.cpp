/*
 * Reads the number codes of traffic records and makes the text fields for the windows of their
 * POIs.
 */
#include "maplib/services/traffic/TrafficRecordParts.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/text/TextField.h"

namespace kestrin::maplib {

int readCode(const XmlElement& record, std::string_view name)
{
    return record.child(name) ? readLeadingInt(record, name).value_or(0) : -1;
}

std::shared_ptr<DisplayObject> windowField(const QString& html, double width, Poi* poi,
                                           std::optional<int> linkZoom)
{
    auto field = std::make_shared<TextField>();
    field->setWordWrap(true);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setWidth(width);
    field->setHtmlText(html);
    if (poi && linkZoom) {
        field->addEventListener(TextEvent::LINK, poi, [poi, zoom = *linkZoom] {
            // The map is looked up at the click, since the POI may have left its map or joined
            // another after the field was made. Without a map the link does nothing.
            if (TileMap* map = poi->map()) {
                map->setCenter(poi->latLng(), zoom);
            }
        });
    }
    return field;
}

} // namespace kestrin::maplib
