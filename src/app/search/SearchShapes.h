#pragma once

#include "maplib/LatLng.h"

#include <memory>
#include <vector>

namespace kestrin::maplib {
class IShape;
}

// What the search screens put on the map.
namespace kestrin::app {

class KestrinMobileApp;
class SearchItem;
struct Settings;

using Shapes = std::vector<std::shared_ptr<maplib::IShape>>;

/// The star and the circle around a search's origin, as far as the settings ask for them.
Shapes makeOriginShapes(const maplib::LatLng& origin, double radius, const Settings& settings);
/// A pin with all that is known of the item, for each item that has a position.
Shapes makeResultPins(const std::vector<SearchItem>& items);
/// The pin of an item that is shown on its own; none without a position.
Shapes makeLocationPin(const SearchItem& item);

/// Clears the map, puts the shapes on it as the search's collection, and fits it to their pins.
void showOnMap(KestrinMobileApp& app, const Shapes& shapes);

} // namespace kestrin::app
