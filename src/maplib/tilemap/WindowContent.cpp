/*
 * Holds a window's content and delays making a display object until object() is called. Copies
 * point to one shared record, so the object made through one copy is seen by all, and comparison
 * reads that record without running a maker.
 */
#include "maplib/tilemap/WindowContent.h"

namespace kestrin::maplib {

WindowContent WindowContent::madeWhenShown(Maker make)
{
    WindowContent content;
    content._content = std::make_shared<Made>(Made{std::move(make), nullptr});
    return content;
}

const std::shared_ptr<DisplayObject>& WindowContent::object() const
{
    // The method returns a reference, so the null result needs storage that outlives the call.
    static const std::shared_ptr<DisplayObject> NONE;
    const auto* made = std::get_if<std::shared_ptr<Made>>(&_content);
    if (!made) {
        return NONE;
    }
    Made& object = **made;
    if (object.make) {
        // The maker is taken out before it runs, so it runs at most once, even if it returns null
        // or asks for this object again. An empty maker is also the sign that the object is final.
        object.object = std::exchange(object.make, nullptr)();
    }
    return object.object;
}

bool WindowContent::operator==(const WindowContent& other) const
{
    if (_content.index() != other._content.index()) {
        return false;
    }
    if (const auto* text = std::get_if<QString>(&_content)) {
        return *text == std::get<QString>(other._content);
    }
    const auto* mine = std::get_if<std::shared_ptr<Made>>(&_content);
    if (!mine) {
        return true;
    }
    const auto& theirs = std::get<std::shared_ptr<Made>>(other._content);
    // Gives null while the maker is still waiting, so comparing never triggers it.
    const auto madeObject = [](const std::shared_ptr<Made>& made) {
        return !made->make ? made->object : nullptr;
    };
    // Separate records are equal only if both hold the same existing object. Two that hold null
    // are unequal, as null says nothing about what they show.
    return *mine == theirs || (madeObject(*mine) && madeObject(*mine) == madeObject(theirs));
}

} // namespace kestrin::maplib
