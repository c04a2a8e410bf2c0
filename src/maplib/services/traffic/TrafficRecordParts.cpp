#include "maplib/services/traffic/TrafficRecordParts.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/text/TextField.h"

namespace kestrin::maplib {

int readCode(const XmlElement& record, std::string_view name)
{
    return record.child(name) ? readLeadingInt(record, name).value_or(0) : -1;
}

std::shared_ptr<TextField> makeWindowText(const QString& html, double width)
{
    auto field = std::make_shared<TextField>();
    field->setWordWrap(true);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setWidth(width);
    field->setHtmlText(html);
    return field;
}

void zoomOnLink(TextField& field, Poi& poi, int zoom)
{
    field.addEventListener(TextEvent::LINK, &poi, [&poi, zoom] {
        if (TileMap* map = poi.map()) {
            map->setCenter(poi.latLng(), zoom);
        }
    });
}

} // namespace kestrin::maplib
