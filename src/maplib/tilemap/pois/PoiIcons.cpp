/*
 * Chooses which of a POI's icons is current, and applies visibility, labels and stacking to them.
 * The two state icons and the record of a raised icon share one block that is allocated on first
 * write, so reading them costs a plain POI nothing.
 */
#include "maplib/tilemap/pois/PoiIcons.h"

#include "maplib/tilemap/pois/MapIcon.h"

#include <algorithm>
#include <utility>

namespace kestrin::maplib {

const std::shared_ptr<MapIcon>& PoiIcons::alternate() const
{
    // The getter returns a reference, so a lasting null must exist for it to refer to.
    static const std::shared_ptr<MapIcon> none;
    return _others ? _others->alternate : none;
}

const std::shared_ptr<MapIcon>& PoiIcons::declutter() const
{
    static const std::shared_ptr<MapIcon> none;
    return _others ? _others->declutter : none;
}

PoiIcons::Others& PoiIcons::others()
{
    if (!_others) {
        _others = std::make_unique<Others>();
    }
    return *_others;
}

const std::shared_ptr<MapIcon>& PoiIcons::current() const
{
    // A state counts only if its icon is set: with both states on and no alternate icon, the
    // declutter icon is current.
    if (alternateState && alternate()) {
        return alternate();
    }
    return declutterState && declutter() ? declutter() : main;
}

bool PoiIcons::holds(const MapIcon& icon) const
{
    return std::ranges::count(all(), &icon) > 0;
}

void PoiIcons::setVisible(MapIcon& icon, bool visible)
{
    icon.setVisible(visible);
    if (const auto& shadow = icon.shadow()) {
        shadow->setVisible(visible);
    }
}

bool PoiIcons::allVisible() const
{
    // A main icon not yet made is judged by `mainVisible`; the other icons are ignored while null.
    return (main || mainVisible) &&
           std::ranges::all_of(all(), [](const MapIcon* icon) { return !icon || icon->isVisible(); });
}

void PoiIcons::setAllVisible(bool visible, const Poi& holder)
{
    mainVisible = visible;
    for (MapIcon* icon : all()) {
        if (icon && !icon->standsForOtherThan(holder)) {
            setVisible(*icon, visible);
        }
    }
}

void PoiIcons::setLabelVisible(bool visible, const Poi& holder) const
{
    MapIcon* const current = alternateState   ? alternate().get()
                             : declutterState ? declutter().get()
                                              : nullptr;
    if (current && !current->standsForOtherThan(holder)) {
        current->setLabelVisible(visible);
    }
    main->setLabelVisible(visible);
}

void PoiIcons::lendLabelTo(MapIcon& icon) const
{
    const bool visible = main->isLabelVisible();
    icon.setLabel(main->label().value_or(QString()));
    icon.setLabelVisible(visible);
}

void PoiIcons::raise()
{
    // Without this, raising twice would record the top place as the one to return to.
    lower();
    const auto& icon = current();
    if (DisplayContainer* layer = icon ? icon->parent() : nullptr) {
        others().raised = icon;
        // In a layer of five, an icon at index 2 moves to 4 and 2 is remembered.
        others().depthBeforeRaise = layer->childIndex(*icon);
        layer->setChildIndex(*icon, layer->numChildren() - 1);
    }
}

void PoiIcons::lower()
{
    // Clearing the record makes a second call harmless, and the weak reference covers an icon
    // destroyed while raised.
    const MapIcon* icon = _others ? std::exchange(_others->raised, nullptr).get() : nullptr;
    if (DisplayContainer* layer = icon ? icon->parent() : nullptr) {
        // The layer may have shrunk meanwhile: with two children left, a remembered index of 2
        // becomes 1.
        layer->setChildIndex(*icon, std::min(_others->depthBeforeRaise, layer->numChildren() - 1));
    }
}

} // namespace kestrin::maplib
