#pragma once

#include "maplib/tilemap/pois/Poi.h"
#include "runtime/xml/XmlElement.h"

namespace kestrin::maplib {

class MapIconText;

/// One location of a drawn route: a stop is a pin whose window shows its address, a via point a small circle.
class DirectionsPoint : public Poi {
public:
    /// `location` is the answer's element. A stop that is given an icon keeps it and gets no texts.
    DirectionsPoint(const LatLng& position, const XmlElement& location, const QString& label = {},
                    const std::shared_ptr<MapIcon>& icon = nullptr);

    /// "s" for a stop and "v" for a via point.
    const QString& type() const { return _type; }
    void setType(const QString& type) { _type = type; }

    /// The label on the icon; null without one. Setting it does not change the icon.
    const std::shared_ptr<MapIconText>& mapIconText() const { return _mapIconText; }
    void setMapIconText(std::shared_ptr<MapIconText> text) { _mapIconText = std::move(text); }

private:
    void showAsStop(const XmlElement& location, const QString& label);

    QString _type;
    std::shared_ptr<MapIconText> _mapIconText;
};

/// The label of the stop with that index, counted from 0, in one of the stop text modes. It is empty for
/// "none", for an unknown mode and beyond the last of the letters.
QString stopLabel(const QString& stopTextType, int stopIndex);

} // namespace kestrin::maplib
