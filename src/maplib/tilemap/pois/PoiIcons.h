#pragma once

#include "runtime/Trackable.h"

#include <array>
#include <functional>
#include <memory>

namespace kestrin::maplib {

class MapIcon;

/// The three icons that a POI can have, and which of them shows.
class PoiIcons {
public:
    using IconMaker = std::function<std::shared_ptr<MapIcon>()>;

    /// Null while the maker has not yet been asked for it.
    std::shared_ptr<MapIcon> main;
    std::shared_ptr<MapIcon> alternate;
    std::shared_ptr<MapIcon> declutter;
    /// Holds the main icon's recipe until the icon is first needed.
    IconMaker makeMain;
    bool alternateState = false;
    bool declutterState = false;
    /// Whether the main icon is to be visible when it is made.
    bool mainVisible = true;

    /// The icon of the alternate state, else that of the declutter state, else the main one, which is null
    /// while it is still to be made.
    const std::shared_ptr<MapIcon>& current() const;
    bool holds(const MapIcon& icon) const;

    bool allVisible() const;
    void setAllVisible(bool visible);
    /// Reaches the main icon, which must be made, and that of the state which is on.
    void setLabelVisible(bool visible) const;
    /// Gives an icon that is about to show in place of the main one its label.
    void lendLabelTo(MapIcon& icon) const;

    /// Lifts the current icon above its neighbours, until `lower` puts it back.
    void raise();
    void lower();

private:
    std::array<MapIcon*, 3> all() const { return {main.get(), alternate.get(), declutter.get()}; }

    WeakRef<MapIcon> _raised;
    int _depthBeforeRaise = 0;
};

} // namespace kestrin::maplib
