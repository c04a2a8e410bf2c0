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

    OptionalText id() const { return partOf(ID, _id); }
    int type() const { return _type; }
    int severity() const { return _severity; }
    int eventCode() const { return _eventCode; }
    std::optional<LatLng> latLng() const { return partOf(POSITION, _latLng); }
    std::optional<QDateTime> startTime() const { return partOf(START_TIME, _startTime); }
    std::optional<QDateTime> endTime() const { return partOf(END_TIME, _endTime); }
    OptionalText shortDesc() const { return partOf(SHORT_DESC, _shortDesc); }
    OptionalText fullDesc() const { return partOf(FULL_DESC, _fullDesc); }
    OptionalText iconURL() const { return partOf(ICON_URL, _iconURL); }

    /// Built at the first call, with the default look unless one is given. Null without a position.
    const std::shared_ptr<Poi>& poi(TrafficPoiConfig* config = nullptr);
    void clearPoi() { _poi.reset(); }

private:
    std::shared_ptr<Poi> buildPoi(const LatLng& position, TrafficPoiConfig& config) const;
    /// A POI with the icon that the configuration has for the incident's kind, else the service's picture.
    std::shared_ptr<Poi> buildIconOf(const LatLng& position, const TrafficPoiConfig& config) const;

    /// The parts that a record may lack, one bit each in `_present`, as an answer can hold many records.
    enum Part : quint8 {
        ID = 1,
        POSITION = 2,
        START_TIME = 4,
        END_TIME = 8,
        SHORT_DESC = 16,
        FULL_DESC = 32,
        ICON_URL = 64,
    };

    template <class Value>
    std::optional<Value> partOf(Part part, const Value& value) const
    {
        return (_present & part) != 0 ? std::optional(value) : std::nullopt;
    }
    template <class Value>
    void keep(Part part, std::optional<Value> read, Value& slot)
    {
        if (read) {
            slot = std::move(*read);
            _present |= part;
        }
    }

    quint8 _present = 0;
    int _type;
    int _severity;
    int _eventCode;
    LatLng _latLng;
    QDateTime _startTime;
    QDateTime _endTime;
    QString _id;
    QString _shortDesc;
    QString _fullDesc;
    QString _iconURL;
    std::shared_ptr<Poi> _poi;
};

} // namespace kestrin::maplib
