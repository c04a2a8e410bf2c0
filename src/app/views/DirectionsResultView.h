#pragma once

#include "app/directions/Maneuver.h"
#include "app/navigation/View.h"
#include "runtime/net/ImageLoader.h"

#include <map>

namespace kestrin::app {

class ItemList;

/// A route's answer with what was asked for, so that later routes and settings cannot mislabel it.
struct RouteResult {
    XmlElement xml;
    QString from;
    QString to;
    maplib::DistanceUnits unit = maplib::DistanceUnits::MILES;
};

/// The summary of a route and the list of its maneuvers.
class DirectionsResultView : public View {
public:
    DirectionsResultView(KestrinMobileApp& app, const RouteResult& route);

private:
    void makeDirectionsList(QVBoxLayout& column);
    void loadIcon(const QString& url);

    std::vector<Maneuver> _maneuvers;
    ItemList* _lstDirections = nullptr;
    /// Many maneuvers share an icon, which is fetched once.
    std::map<QString, ImageLoader> _iconLoaders;
};

} // namespace kestrin::app
