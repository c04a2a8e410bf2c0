#pragma once

#include "maplib/services/ServiceXml.h"
#include "maplib/tilemap/RectLL.h"
#include "maplib/tilemap/WindowContent.h"

#include <memory>
#include <optional>

namespace kestrin::maplib {

class MapIcon;
class Poi;

/// A metropolitan area that the traffic service covers.
class TrafficMarket {
public:
    /// Reads a record of an answer, which shares its texts with the answer's other records through `texts`. A
    /// position or a rectangle that cannot be read counts as absent.
    TrafficMarket(const XmlElement& record, SharedTexts& texts);
    explicit TrafficMarket(const XmlElement& record, SharedTexts&& texts = {}) : TrafficMarket(record, texts)
    {
    }

    const OptionalText& city() const { return _city; }
    const OptionalText& state() const { return _state; }
    const std::optional<LatLng>& latLng() const { return _latLng; }
    const std::optional<RectLL>& boundingBox() const { return _boundingBox; }
    const OptionalText& iconURL() const { return _iconURL; }
    /// -1 when absent; the POI's link then does nothing.
    int zoom() const { return _zoom; }

    /// Built at the first call, with a clone of the icon or else a traffic light. Its link zooms the map to
    /// where the flow shows. Null without a position.
    const std::shared_ptr<Poi>& poi(const MapIcon* icon = nullptr);
    void clearPoi() { _poi.reset(); }

private:
    std::shared_ptr<Poi> buildPoi(const LatLng& position, const MapIcon* icon) const;
    WindowContent buildLinkText(const QString& html, Poi& poi) const;

    OptionalText _city;
    OptionalText _state;
    std::optional<LatLng> _latLng;
    std::optional<RectLL> _boundingBox;
    OptionalText _iconURL;
    int _zoom;
    std::shared_ptr<Poi> _poi;
};

} // namespace kestrin::maplib
