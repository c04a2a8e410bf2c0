/*
 * Swaps skins as child components and keeps the host in step with them. The skin's preferred size
 * becomes the host's, and the host's size goes down to the skin during layout.
 */
#include "runtime/components/SkinnableComponent.h"

#include "runtime/components/StyleSheet.h"

#include <utility>

namespace kestrin {

void SkinnableComponent::setSkin(std::shared_ptr<Skin> skin)
{
    if (_skin) {
        // Runs while the old skin is still set and still a child, so overrides can reach its
        // parts.
        detachSkin();
        removeChild(*_skin);
    }
    _skin = std::move(skin);
    if (!_skin) {
        return;
    }

    addChild(_skin);
    try {
        attachSkin();
    } catch (...) {
        // The member is emptied first, and the pointer taken from it keeps the skin alive until it
        // is removed.
        removeChild(*std::exchange(_skin, nullptr));
        throw;
    }
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void SkinnableComponent::invalidateSkinProperties()
{
    if (_skin) {
        _skin->invalidateProperties();
    }
}

void SkinnableComponent::invalidateSkinSize()
{
    if (_skin) {
        _skin->invalidateSize();
    }
}

void SkinnableComponent::invalidateSkinDisplayList()
{
    if (_skin) {
        _skin->invalidateDisplayList();
    }
}

void SkinnableComponent::addToSkin(const std::shared_ptr<DisplayObject>& object)
{
    if (_skin && object->parent() != _skin.get()) {
        _skin->addChild(object);
    }
}

void SkinnableComponent::styleChanged()
{
    // A later change of styles keeps the skin that is there.
    if (!_skin) {
        setSkin(styleSheet().makeSkin(*this));
    }
}

QSizeF SkinnableComponent::measure() const
{
    return _skin ? _skin->preferredSize() : Component::measure();
}

void SkinnableComponent::updateDisplayList()
{
    if (_skin) {
        _skin->setSize(size());
    }
}

} // namespace kestrin
