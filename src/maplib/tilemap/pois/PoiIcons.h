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

    /// Null while it is still to be made.
    std::shared_ptr<MapIcon> main;
    /// Holds the main icon's recipe until the icon is first needed; without one the icon is a default pin.
    IconMaker makeMain;
    bool alternateState = false;
    bool declutterState = false;
    /// Whether the main icon and its shadow are to be visible when it is made.
    bool mainVisible = true;
    bool mainShadowVisible = true;

    /// Null until they are set, through the places that their setters fill.
    const std::shared_ptr<MapIcon>& alternate() const;
    const std::shared_ptr<MapIcon>& declutter() const;
    std::shared_ptr<MapIcon>& alternateSlot() { return others().alternate; }
    std::shared_ptr<MapIcon>& declutterSlot() { return others().declutter; }

    /// The icon of the alternate state, else that of the declutter state, else the main one, which is null
    /// while it is still to be made.
    const std::shared_ptr<MapIcon>& current() const;
    bool holds(const MapIcon& icon) const;

    bool allVisible() const;
    void setAllVisible(bool visible);
    /// Reaches the shadow of the icon that shows, or of the main icon that is still to be made.
    void setCurrentShadowVisible(bool visible);
    /// Reaches the main icon, which must be made, and that of the state which is on.
    void setLabelVisible(bool visible) const;
    /// Gives an icon that is about to show in place of the main one its label.
    void lendLabelTo(MapIcon& icon) const;

    /// Lifts the current icon above its neighbours, until `lower` puts it back.
    void raise();
    void lower();

private:
    /// What few POIs have, kept apart: the icons of the two states, and the icon raised under the pointer.
    struct Others {
        std::shared_ptr<MapIcon> alternate;
        std::shared_ptr<MapIcon> declutter;
        WeakRef<MapIcon> raised;
        int depthBeforeRaise = 0;
    };

    Others& others();
    std::array<MapIcon*, 3> all() const { return {main.get(), alternate().get(), declutter().get()}; }

    std::unique_ptr<Others> _others;
};

} // namespace kestrin::maplib
