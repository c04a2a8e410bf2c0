#pragma once

#include "maplib/tilemap/MapCornerPlacement.h"
#include "runtime/display/DisplayContainer.h"

#include <any>
#include <optional>

namespace kestrin::maplib {

class TileMap;

/// The base of everything that is pinned to a corner of the map view.
class Control : public DisplayContainer {
public:
    static constexpr int PAN_NORTH = 0;
    static constexpr int PAN_SOUTH = 1;
    static constexpr int PAN_EAST = 2;
    static constexpr int PAN_WEST = 3;

    /// Called each time a map adds the control.
    virtual void initialize(TileMap& map);

    /// The corner and offset. A new one shows only when the map next places its controls.
    const std::optional<MapCornerPlacement>& placement() const { return _placement; }
    void setPlacement(std::optional<MapCornerPlacement> placement) { _placement = placement; }

    /// The size that counts for placing. Unless a kind of control knows better, it is the offset.
    virtual int getWidth() const;
    virtual int getHeight() const;
    /// The size of one part of the control; -1 where the control does not tell.
    virtual int getWidthInternal(const std::any& /*part*/) const { return -1; }
    virtual int getHeightInternal(const std::any& /*part*/) const { return -1; }

    bool isPrintable() const { return _printable; }
    void setPrintable(bool printable) { _printable = printable; }

    /// One of the `Constants::CONTROL_...` codes.
    int type() const { return _type; }
    void setType(int type) { _type = type; }

    // Library-internal

    /// Moves the control to its corner of a view. Without a placement it stays where it is.
    void placeIn(const DisplayObject& view);

protected:
    /// Null before the control was first added and after that map has ended.
    TileMap* map() const { return _map.get(); }

private:
    WeakRef<TileMap> _map;
    std::optional<MapCornerPlacement> _placement;
    int _type = 0;
    bool _printable = false;
};

} // namespace kestrin::maplib
