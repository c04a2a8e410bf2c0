#pragma once

#include "runtime/components/Component.h"

#include <map>

namespace kestrin {

class SkinnableComponent;

/// The look of a skinnable component. It fills the component, reads the component's styles and offers the
/// parts that the component works with by name.
class Skin : public Component {
public:
    const Style& style() const override;

    /// Null when the skin offers no part of that name and class.
    template <class Part>
    std::shared_ptr<Part> part(const QString& name) const
    {
        const auto found = _parts.find(name);
        return found == _parts.end() ? nullptr : std::dynamic_pointer_cast<Part>(found->second);
    }

protected:
    explicit Skin(SkinnableComponent& host);

    template <class Part>
    std::shared_ptr<Part> offerPart(const QString& name, std::shared_ptr<Part> part)
    {
        _parts[name] = part;
        return part;
    }

    virtual void layoutContents() {}
    /// Draws on a drawing that was just cleared.
    virtual void drawBackground() {}
    /// The whole of the skin in its own coordinates.
    QRectF area() const { return {{}, size()}; }
    SkinnableComponent* host() const { return _host.get(); }

private:
    void updateDisplayList() final;

    WeakRef<SkinnableComponent> _host;
    std::map<QString, std::shared_ptr<Trackable>> _parts;
};

/// A skin for one class of component, ready for `StyleSheet::assignSkin`.
template <class HostClass>
class SkinOf : public Skin {
public:
    using Host = HostClass;

    Host& hostComponent() const { return static_cast<Host&>(*host()); }

protected:
    explicit SkinOf(Host& host) : Skin(host) {}
};

} // namespace kestrin
