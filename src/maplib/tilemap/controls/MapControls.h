#pragma once

#include "maplib/tilemap/MapCornerPlacement.h"
#include "runtime/Trackable.h"

#include <memory>
#include <optional>
#include <vector>

namespace kestrin::maplib {

class Control;
class TileMap;
struct DefaultControlSet;

/// The controls that callers have added to a map, which lie directly below its cursor layer.
/// The map's own logos are in MapLogos.
class MapControls : public Trackable {
public:
    using List = std::vector<std::shared_ptr<Control>>;

    explicit MapControls(TileMap& map) : _map(map) {}

    /// A placement replaces the control's own. Null, and a control that is listed already, are ignored.
    void add(std::shared_ptr<Control> control, std::optional<MapCornerPlacement> placement = {});
    /// Does nothing on a mobile build.
    void addDefaultSet(const DefaultControlSet& set);

    /// The control keeps its placement, so it can be added again.
    void remove(std::shared_ptr<Control> control);
    void removeAll();

    /// In the order of adding.
    const List& list() const { return _controls; }

    /// Moves every control to its corner.
    void refreshLayout();

private:
    void onControlOver();
    void onControlOut();

    TileMap& _map;
    List _controls;
};

} // namespace kestrin::maplib
