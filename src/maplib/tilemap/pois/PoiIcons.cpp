#include "maplib/tilemap/pois/PoiIcons.h"

#include "maplib/tilemap/pois/MapIcon.h"

#include <algorithm>
#include <utility>

namespace kestrin::maplib {

const std::shared_ptr<MapIcon>& PoiIcons::current() const
{
    if (alternateState && alternate) {
        return alternate;
    }
    return declutterState && declutter ? declutter : main;
}

bool PoiIcons::holds(const MapIcon& icon) const
{
    return std::ranges::count(all(), &icon) > 0;
}

bool PoiIcons::allVisible() const
{
    return (main || mainVisible) &&
           std::ranges::all_of(all(), [](const MapIcon* icon) { return !icon || icon->isVisible(); });
}

void PoiIcons::setAllVisible(bool visible)
{
    mainVisible = visible;
    for (MapIcon* icon : all()) {
        if (icon) {
            icon->setVisible(visible);
        }
    }
}

void PoiIcons::setLabelVisible(bool visible) const
{
    if (alternateState && alternate) {
        alternate->setLabelVisible(visible);
    } else if (!alternateState && declutterState && declutter) {
        declutter->setLabelVisible(visible);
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
    lower();
    const auto& icon = current();
    if (DisplayContainer* layer = icon ? icon->parent() : nullptr) {
        _raised = icon;
        _depthBeforeRaise = layer->childIndex(*icon);
        layer->setChildIndex(*icon, layer->numChildren() - 1);
    }
}

void PoiIcons::lower()
{
    const MapIcon* icon = std::exchange(_raised, nullptr).get();
    if (DisplayContainer* layer = icon ? icon->parent() : nullptr) {
        layer->setChildIndex(*icon, std::min(_depthBeforeRaise, layer->numChildren() - 1));
    }
}

} // namespace kestrin::maplib
