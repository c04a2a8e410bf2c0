#pragma once

#include "runtime/display/DisplayObject.h"

#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>

namespace kestrin::maplib {

/// What a window of the map shows: a text in simple HTML, a display object, or nothing.
class WindowContent {
public:
    using Maker = std::function<std::shared_ptr<DisplayObject>()>;

    WindowContent() = default;
    WindowContent(QString text) : _text(std::move(text)) {}
    WindowContent(const char* text) : _text(text) {}
    template <std::derived_from<DisplayObject> Object>
    WindowContent(std::shared_ptr<Object> object)
        : _object(std::make_shared<Made>(Made{{}, std::move(object)}))
    {
    }
    /// A display object that is made when it is first asked for, as its window opens, and then kept: many
    /// points of interest cost no window text until one is opened. Copies share it.
    static WindowContent madeWhenShown(Maker make);

    bool isText() const { return _text.has_value(); }
    /// Empty unless the content is a text.
    QString text() const { return _text.value_or(QString()); }
    /// Null unless the content is a display object.
    const std::shared_ptr<DisplayObject>& object() const;

    /// An empty text is set, but it is not present.
    bool isSet() const { return _object || _text; }
    bool isPresent() const { return _object || !text().isEmpty(); }

    /// Contents that are made when shown are equal only to their copies, so that comparing makes nothing.
    bool operator==(const WindowContent& other) const;

private:
    struct Made {
        Maker make;
        std::shared_ptr<DisplayObject> object;
    };

    std::optional<QString> _text;
    std::shared_ptr<Made> _object;
};

} // namespace kestrin::maplib
