#pragma once

#include "maplib/LatLng.h"
#include "maplib/services/ServiceXml.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace kestrin::maplib {

class MapIcon;
class Poi;
struct TrafficPoiConfig;

/// An incident or a construction site. A number that the record lacks is -1.
class TrafficIncident {
public:
    static constexpr int TYPE_CONSTRUCTION = 1;
    static constexpr int TYPE_INCIDENT = 4;
    static constexpr int SEVERITY_MINIMAL = 0;
    static constexpr int SEVERITY_MODERATE = 3;
    static constexpr int SEVERITY_SEVERE = 4;

    /// Reads a record of an answer, which shares its texts with the answer's other records through `texts`. A
    /// position or a time that cannot be read counts as absent.
    TrafficIncident(const XmlElement& record, SharedTexts& texts);
    explicit TrafficIncident(const XmlElement& record, SharedTexts&& texts = {})
        : TrafficIncident(record, texts)
    {
    }

    const OptionalText& id() const { return _id; }
    int type() const { return _type; }
    int severity() const { return _severity; }
    int eventCode() const { return _eventCode; }
    const std::optional<LatLng>& latLng() const { return _latLng; }
    const std::optional<QDateTime>& startTime() const { return _startTime; }
    const std::optional<QDateTime>& endTime() const { return _endTime; }
    const OptionalText& shortDesc() const { return _shortDesc; }
    const OptionalText& fullDesc() const { return _fullDesc; }
    const OptionalText& iconURL() const { return _iconURL; }

    /// Built at the first call, with the default look unless one is given. Null without a position.
    const std::shared_ptr<Poi>& poi(TrafficPoiConfig* config = nullptr);
    void clearPoi() { _poi.reset(); }

private:
    std::shared_ptr<Poi> buildPoi(const LatLng& position, TrafficPoiConfig& config) const;
    /// A POI with the icon that the configuration has for the incident's kind, else the service's picture.
    std::shared_ptr<Poi> buildIconOf(const LatLng& position, const TrafficPoiConfig& config) const;

    OptionalText _id;
    int _type;
    int _severity;
    int _eventCode;
    std::optional<LatLng> _latLng;
    std::optional<QDateTime> _startTime;
    std::optional<QDateTime> _endTime;
    OptionalText _shortDesc;
    OptionalText _fullDesc;
    OptionalText _iconURL;
    std::shared_ptr<Poi> _poi;
};

} // namespace kestrin::maplib
