#pragma once

#include "runtime/Trackable.h"

#include <array>
#include <functional>
#include <memory>

namespace kestrin::maplib {

class MapIcon;
class Poi;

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
    /// What the POI last said of the visibility of all its icons, which the main icon takes when it is made.
    bool mainVisible = true;

    /// Null until they are set, through the places that their setters fill.
    const std::shared_ptr<MapIcon>& alternate() const;
    const std::shared_ptr<MapIcon>& declutter() const;
    std::shared_ptr<MapIcon>& alternateSlot() { return others().alternate; }
    std::shared_ptr<MapIcon>& declutterSlot() { return others().declutter; }

    /// The icon of the alternate state, else that of the declutter state, else the main one, which is null
    /// while it is still to be made.
    const std::shared_ptr<MapIcon>& current() const;
    bool holds(const MapIcon& icon) const;

    /// Shows or hides an icon with its shadow, as a shadow shows exactly when its icon does.
    static void setVisible(MapIcon& icon, bool visible);
    bool allVisible() const;
    /// Reaches the main icon also while it is still to be made, but no icon that stands for a POI other than
    /// the holder.
    void setAllVisible(bool visible, const Poi& holder);
    /// Reaches the main icon, which must be made, and that of the state which is on, unless that one stands
    /// for a POI other than the holder.
    void setLabelVisible(bool visible, const Poi& holder) const;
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
