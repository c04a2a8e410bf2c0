/*
 * Lays out the contents before drawing, so that a background can follow where the parts ended up.
 */
#include "runtime/components/Skin.h"

#include "runtime/components/SkinnableComponent.h"

namespace kestrin {

Skin::Skin(SkinnableComponent& host) : _host(&host) {}

const Style& Skin::style() const
{
    return _host ? _host->style() : Component::style();
}

void Skin::updateDisplayList()
{
    layoutContents();
    drawing().clear();
    drawBackground();
}

} // namespace kestrin
