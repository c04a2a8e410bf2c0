/*
 * Accumulates style declarations in maps keyed by class name or style name, and looks them up
 * along with the function that makes a skin for a host's class. Repeated declarations for one key
 * are overlaid, not replaced.
 */
#include "runtime/components/StyleSheet.h"

#include "runtime/components/SkinnableComponent.h"

namespace kestrin {

namespace {

template <class Declarations, class Key>
const Style& declared(const Declarations& declarations, const Key& key)
{
    // One shared default style outlives the call, so that a miss can be returned by reference just
    // as a hit is.
    static const Style none;
    const auto found = declarations.find(key);
    return found == declarations.end() ? none : found->second;
}

} // namespace

void StyleSheet::declareClass(std::string_view className, const Style& style)
{
    _classStyles[std::string(className)].overlay(style);
}

void StyleSheet::declareName(const QString& styleName, const Style& style)
{
    _namedStyles[styleName].overlay(style);
}

const Style& StyleSheet::classStyle(std::string_view className) const
{
    return declared(_classStyles, className);
}

const Style& StyleSheet::namedStyle(const QString& styleName) const
{
    return declared(_namedStyles, styleName);
}

std::shared_ptr<Skin> StyleSheet::makeSkin(SkinnableComponent& host) const
{
    const auto found = _skins.find(host.styleClass());
    return found == _skins.end() ? nullptr : found->second(host);
}

} // namespace kestrin
