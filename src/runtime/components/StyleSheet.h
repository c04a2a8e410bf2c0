#pragma once

#include "runtime/components/Style.h"

#include <functional>
#include <memory>

namespace kestrin {

class Skin;
class SkinnableComponent;

/// The looks of a tree of components: styles by class and by style name, and the skin of each class.
class StyleSheet {
public:
    /// Adds to the declaration of a class or of a style name.
    void declareClass(std::string_view className, const Style& style);
    void declareName(const QString& styleName, const Style& style);

    /// Gives the skin's `Host` class that skin.
    template <class SkinClass>
    void assignSkin()
    {
        using Host = typename SkinClass::Host;
        _skins[std::string(Host::STYLE_CLASS)] = [](SkinnableComponent& host) {
            return std::make_shared<SkinClass>(dynamic_cast<Host&>(host));
        };
    }

    /// Empty when nothing is declared.
    const Style& classStyle(std::string_view className) const;
    const Style& namedStyle(const QString& styleName) const;
    /// Null for a class that was assigned no skin.
    std::shared_ptr<Skin> makeSkin(SkinnableComponent& host) const;

private:
    std::map<std::string, Style, std::less<>> _classStyles;
    std::map<QString, Style> _namedStyles;
    std::map<std::string, std::function<std::shared_ptr<Skin>(SkinnableComponent&)>, std::less<>> _skins;
};

} // namespace kestrin
