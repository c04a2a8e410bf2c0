#pragma once

#include "runtime/display/DisplayObject.h"

#include <QString>

#include <concepts>
#include <memory>
#include <optional>

namespace kestrin::maplib {

/// What a window of the map shows: a text in simple HTML, a display object, or nothing.
class WindowContent {
public:
    WindowContent() = default;
    WindowContent(QString text) : _text(std::move(text)) {}
    WindowContent(const char* text) : _text(text) {}
    template <std::derived_from<DisplayObject> Object>
    WindowContent(std::shared_ptr<Object> object) : _object(std::move(object))
    {
    }

    bool isText() const { return _text.has_value(); }
    /// Empty unless the content is a text.
    QString text() const { return _text.value_or(QString()); }
    /// Null unless the content is a display object.
    const std::shared_ptr<DisplayObject>& object() const { return _object; }

    /// An empty text is set, but it is not present.
    bool isSet() const { return _object || _text; }
    bool isPresent() const { return _object || !text().isEmpty(); }

    bool operator==(const WindowContent&) const = default;

private:
    std::optional<QString> _text;
    std::shared_ptr<DisplayObject> _object;
};

} // namespace kestrin::maplib
