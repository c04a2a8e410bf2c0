#pragma once

#include "runtime/Error.h"
#include "runtime/components/Skin.h"

namespace kestrin {

/// A component that holds state and behaviour and leaves its look to a skin. Unless it was given one, it
/// takes the skin of its class from the style sheet just before its first commit.
class SkinnableComponent : public Component {
public:
    /// Null until one is attached.
    const std::shared_ptr<Skin>& skin() const { return _skin; }
    /// Raises for a skin that lacks a required part, and is then left without a skin.
    void setSkin(std::shared_ptr<Skin> skin);

    // These pass the request on to the skin, where there is one.
    void invalidateSkinProperties();
    void invalidateSkinSize();
    void invalidateSkinDisplayList();

protected:
    using Component::Component;

    /// Finds the parts of the skin that was just added.
    virtual void attachSkin() {}
    /// Lets go of the skin that is about to be removed.
    virtual void detachSkin() {}

    template <class Part>
    std::shared_ptr<Part> requiredPart(const QString& name) const
    {
        auto part = _skin->part<Part>(name);
        if (!part) {
            throw Error("Required skin part " + name + " cannot be found.");
        }
        return part;
    }

    /// Adds an object to the skin, unless it is there already or there is no skin.
    void addToSkin(const std::shared_ptr<DisplayObject>& object);

    void styleChanged() override;
    QSizeF measure() const override;
    void updateDisplayList() override;

private:
    std::shared_ptr<Skin> _skin;
};

} // namespace kestrin
