#pragma once

#include "runtime/display/DisplayObject.h"

#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <variant>

namespace kestrin::maplib {

/// What a window of the map shows: a text in simple HTML, a display object, or nothing.
class WindowContent {
public:
    using Maker = std::function<std::shared_ptr<DisplayObject>()>;

    WindowContent() = default;
    WindowContent(QString text) : _content(std::move(text)) {}
    WindowContent(const char* text) : _content(QString(text)) {}
    template <std::derived_from<DisplayObject> Object>
    WindowContent(std::shared_ptr<Object> object)
        : _content(std::make_shared<Made>(Made{{}, std::move(object)}))
    {
    }
    /// A display object that is made when it is first asked for, as its window opens, and then kept: many
    /// points of interest cost no window text until one is opened. Copies share it.
    static WindowContent madeWhenShown(Maker make);

    bool isText() const { return std::holds_alternative<QString>(_content); }
    /// Empty unless the content is a text.
    QString text() const
    {
        const auto* text = std::get_if<QString>(&_content);
        return text ? *text : QString();
    }
    /// Null unless the content is a display object.
    const std::shared_ptr<DisplayObject>& object() const;

    /// An empty text is set, but it is not present.
    bool isSet() const { return !std::holds_alternative<std::monostate>(_content); }
    bool isPresent() const
    {
        return std::holds_alternative<std::shared_ptr<Made>>(_content) || !text().isEmpty();
    }

    /// Contents that are made when shown are equal only to their copies, so that comparing makes nothing.
    bool operator==(const WindowContent& other) const;

private:
    struct Made {
        Maker make;
        std::shared_ptr<DisplayObject> object;
    };

    std::variant<std::monostate, QString, std::shared_ptr<Made>> _content;
};

} // namespace kestrin::maplib
