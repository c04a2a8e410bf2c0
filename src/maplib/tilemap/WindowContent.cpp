#include "maplib/tilemap/WindowContent.h"

namespace kestrin::maplib {

WindowContent WindowContent::madeWhenShown(Maker make)
{
    WindowContent content;
    content._object = std::make_shared<Made>(Made{std::move(make), nullptr});
    return content;
}

const std::shared_ptr<DisplayObject>& WindowContent::object() const
{
    static const std::shared_ptr<DisplayObject> NONE;
    if (!_object) {
        return NONE;
    }
    if (_object->make) {
        _object->object = std::exchange(_object->make, nullptr)();
    }
    return _object->object;
}

bool WindowContent::operator==(const WindowContent& other) const
{
    const auto madeObject = [](const std::shared_ptr<Made>& made) {
        return made && !made->make ? made->object : nullptr;
    };
    return _text == other._text &&
           (_object == other._object ||
            (madeObject(_object) && madeObject(_object) == madeObject(other._object)));
}

} // namespace kestrin::maplib
