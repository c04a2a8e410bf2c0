/*
 * Holds an icon's image, shadow, label and anchors, and keeps track of the POIs that hold it. The
 * latest holder is stored by itself and earlier ones in a list that exists only while it is
 * needed, so an icon with one holder takes short paths. Pointer events go to the holders that
 * still live, of which one acts. A changed shadow or anchor redraws the POI that the icon stands
 * for, or else its holders.
 */
#include "maplib/tilemap/pois/MapIcon.h"

#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Renderer.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

TextFormat defaultLabelFormat()
{
    return {.font = "Arial", .size = 9, .bold = true, .align = TextAlign::Center};
}

void stretch(DisplayObject& object, double width, double height)
{
    if (width != MapIcon::OWN_SIZE) {
        object.setWidth(width);
    }
    if (height != MapIcon::OWN_SIZE) {
        object.setHeight(height);
    }
}

/// A display object has one parent only, so a second icon needs a likeness of it.
std::shared_ptr<DisplayObject> likenessOf(const DisplayObject& object)
{
    std::shared_ptr<DisplayObject> likeness;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        likeness = std::make_shared<Bitmap>(bitmap->image());
    } else {
        // Rounds outwards to whole pixels so that no edge is cut off: a span from -0.5 to 9.5
        // becomes -1 to 10.
        const QRectF area = object.localBounds().toAlignedRect();
        auto holder = std::make_shared<DisplayContainer>();
        // The offset keeps the object's origin where it was, so the scale and rotation copied
        // below turn about the same point.
        holder->addNew<Bitmap>(capture(object, area))->setPosition(area.topLeft());
        likeness = holder;
    }
    likeness->setPosition(object.position());
    likeness->setScale(object.scaleX(), object.scaleY());
    likeness->setRotation(object.rotation());
    likeness->setAlpha(object.alpha());
    likeness->setEffects(object.effects());
    return likeness;
}

} // namespace

MapIcon::MapIcon()
{
    setCacheAsBitmap(true);
    // A tap on a fetched picture or a label is a tap on the icon.
    setPointerChildren(false);
}

void MapIcon::setImage(std::shared_ptr<DisplayObject> image, double width, double height, bool recalcAnchors)
{
    if (!image) {
        throw Error("MapIcon needs an image");
    }
    // The same image may come again, as from setSize; it then stays a child and the look is kept.
    if (image != _image) {
        if (_image) {
            removeChild(*_image);
        }
        _look.reset();
    }
    _image = std::move(image);
    addChild(_image);

    // Only bitmaps are stretched. For other images the size is merely recorded below.
    if (dynamic_cast<Bitmap*>(_image.get())) {
        stretch(*_image, width, height);
    }
    _imageSize = {width == OWN_SIZE ? _image->width() : width,
                  height == OWN_SIZE ? _image->height() : height};
    if (recalcAnchors) {
        // The size is rounded down before it is halved: 25.6 gives -12.5. The info window is
        // anchored at the middle of the top edge.
        _anchorOffset = {-std::floor(getWidth()) / 2, -std::floor(getHeight()) / 2};
        _infoWindowAnchor = {0, _anchorOffset.y()};
    }
}

void MapIcon::setSize(double width, double height)
{
    if (_image) {
        setImage(_image, width, height);
    }
}

void MapIcon::setShadow(std::shared_ptr<DisplayObject> shadow, double offsetX, double offsetY, double width,
                        double height)
{
    _shadow = std::move(shadow);
    _shadowOffset = {offsetX, offsetY};
    if (_shadow) {
        stretch(*_shadow, width, height);
    }
    redraw();
}

void MapIcon::setAnchorOffset(QPointF offset)
{
    _anchorOffset = offset;
    redraw();
}

Poi* MapIcon::parentPoi() const
{
    if (Poi* poi = _parentPoi.get(); poi || !_earlierHolders) {
        return poi;
    }
    // The POI that took the icon last may have ended while others hold it still.
    for (auto holder = _earlierHolders->rbegin(); holder != _earlierHolders->rend(); ++holder) {
        if (Poi* poi = holder->get()) {
            return poi;
        }
    }
    return nullptr;
}

// Null lets go of all holders at once; releaseBy lets go of one.
void MapIcon::setParentPoi(Poi* poi)
{
    if (!poi) {
        _parentPoi = nullptr;
        _earlierHolders.reset();
        return;
    }
    if (_parentPoi == poi) {
        return;
    }
    // Keeps a POI from being listed twice. With the first and second in the list and the third
    // latest, handing the icon to the first again leaves second and third in the list and the
    // first latest.
    releaseBy(*poi);
    if (_parentPoi) {
        if (!_earlierHolders) {
            _earlierHolders = std::make_unique<Holders>();
        }
        _earlierHolders->push_back(_parentPoi);
    }
    _parentPoi = poi;
}

void MapIcon::releaseBy(const Poi& poi)
{
    if (_earlierHolders) {
        std::erase_if(*_earlierHolders,
                      [&poi](const WeakRef<Poi>& holder) { return !holder || holder == &poi; });
    }
    // A latest holder that has ended is replaced too. The sweep above left only living ones in the
    // list, so its last entry can move up.
    if (_parentPoi == &poi || !_parentPoi) {
        _parentPoi = nullptr;
        if (_earlierHolders && !_earlierHolders->empty()) {
            _parentPoi = _earlierHolders->back();
            _earlierHolders->pop_back();
        }
    }
    // An empty list must not stay, as its mere presence means several holders to the other
    // methods.
    if (_earlierHolders && _earlierHolders->empty()) {
        _earlierHolders.reset();
    }
}

// Expects a POI that holds the icon: without a list the answer is false, whoever the latest holder
// is.
bool MapIcon::isHeldByOthersThan(const Poi& poi) const
{
    const auto other = [&poi](const WeakRef<Poi>& holder) { return holder && holder != &poi; };
    return _earlierHolders && (other(_parentPoi) || std::ranges::any_of(*_earlierHolders, other));
}

// Oldest first and the latest last; entries may be empty where a POI has ended.
MapIcon::Holders MapIcon::holders() const
{
    Holders holders = _earlierHolders ? *_earlierHolders : Holders();
    holders.push_back(_parentPoi);
    return holders;
}

bool MapIcon::handlesEvent(EventKey type) const
{
    return (_parentPoi || _earlierHolders) && Poi::relaysFromIcon(type);
}

void MapIcon::handleEvent(Event& event)
{
    // The cast relies on handlesEvent, which admits only the types that a POI relays from its
    // icon.
    auto& pointer = static_cast<PointerEvent&>(event);
    if (!_earlierHolders) {
        if (Poi* poi = _parentPoi.get()) {
            // A listener may drop the last other reference to the POI while its method still runs.
            const auto held = poi->keepAlive();
            poi->onIconPointer(*this, pointer, true);
        }
        return;
    }
    // Only the POI for which the icon stands acts on the event, and it hears first, as it would alone, before
    // the others' listeners can change what shows. A listener may also pass the icon on, so the POI that
    // acts and those that hear are the ones of the moment when the event came.
    const Poi* acting = standsFor();
    Holders holders = this->holders();
    // Moves the acting POI to the front and keeps the order of the rest: with the second of three
    // acting, they hear as second, first, third.
    std::stable_partition(holders.begin(), holders.end(),
                          [acting](const WeakRef<Poi>& holder) { return acting && holder == acting; });
    for (const auto& holder : holders) {
        // Asked for each in turn, because an earlier listener may have ended this POI.
        if (Poi* poi = holder.get()) {
            const auto held = poi->keepAlive();
            poi->onIconPointer(*this, pointer, poi == acting);
        }
    }
}

void MapIcon::setStandsFor(Poi* poi)
{
    _standsFor = poi;
}

void MapIcon::redraw()
{
    if (Poi* standing = standsFor()) {
        standing->draw();
        return;
    }
    if (!_earlierHolders) {
        if (_parentPoi) {
            _parentPoi->draw();
        }
        return;
    }
    // Goes through a copy, so the holders may change while they draw.
    for (const auto& holder : holders()) {
        if (Poi* poi = holder.get()) {
            poi->draw();
        }
    }
}

std::optional<QString> MapIcon::label() const
{
    return _label ? std::optional(_label->text()) : std::nullopt;
}

void MapIcon::setLabel(const QString& text, const std::optional<TextFormat>& format)
{
    if (!_label) {
        _label = addNew<TextField>();
        _label->setWordWrap(true);
        _label->setAutoSize(TextField::AutoSize::Center);
        _label->setDefaultTextFormat(format.value_or(defaultLabelFormat()));
    } else if (format) {
        _label->setDefaultTextFormat(*format);
    }
    _label->setText(text);
    // Measured once the text is set. A label 25 wide under an icon 40 wide starts at 7.5, which
    // becomes 8.
    _label->setPosition({roundHalfUp((getWidth() - _label->width()) / 2), getHeight()});
}

TextFormat MapIcon::labelFormat() const
{
    return _label ? _label->defaultTextFormat() : defaultLabelFormat();
}

bool MapIcon::isLabelVisible() const
{
    return _label && _label->isVisible();
}

void MapIcon::setLabelVisible(bool visible)
{
    if (_label) {
        _label->setVisible(visible);
    } else if (visible) {
        // Showing a label that does not exist makes an empty one, while hiding it makes nothing.
        setLabel("");
    }
}

std::shared_ptr<MapIcon> MapIcon::clone() const
{
    auto clone = std::make_shared<MapIcon>();
    if (_image) {
        clone->setImage(likenessOf(*_image));
        // setImage recorded the size of the likeness, which can differ from a size that was given
        // explicitly.
        clone->_imageSize = _imageSize;
    }
    clone->setShadow(_shadow ? likenessOf(*_shadow) : nullptr, _shadowOffset.x(), _shadowOffset.y());
    // Set last and directly, since setImage may have computed anchors of its own.
    clone->_anchorOffset = _anchorOffset;
    clone->_infoWindowAnchor = _infoWindowAnchor;
    return withSameLabel(clone);
}

SharedLook* MapIcon::sharedLook() const
{
    if (!_look) {
        return nullptr;
    }
    // Anything that changes the icon's pixels from those of the look rules out sharing, and the
    // result is null.
    const bool ownPixels = effects() != lookEffects() || blendMode() != BlendMode::Normal || clipArea() ||
                           isMask() || !showsOnlyItsLook();
    return ownPixels ? nullptr : _look.get();
}

bool MapIcon::showsOnlyItsLook() const
{
    // A label is a child as well, so even an empty or hidden one ends the sharing.
    return !hasDrawing() && children().size() == 1 && children().front() == _image &&
           standsAsInItsLook(*_image, {});
}

const Effects& MapIcon::lookEffects() const
{
    static const Effects none;
    return none;
}

bool MapIcon::standsAsInItsLook(const DisplayObject& part, QPointF position)
{
    return part.isVisible() && part.position() == position && part.scaleX() == 1 && part.scaleY() == 1 &&
           part.rotation() == 0 && part.alpha() == 1 && part.effects().empty() &&
           part.blendMode() == BlendMode::Normal && !part.clipArea() && !part.isMask();
}

std::shared_ptr<MapIcon> MapIcon::withSameLabel(std::shared_ptr<MapIcon> clone) const
{
    if (const QString text = label().value_or(""); !text.isEmpty()) {
        clone->setLabel(text);
    }
    // Comes after the text, so that a hidden label is copied hidden and a visible empty one is
    // still made.
    clone->setLabelVisible(isLabelVisible());
    return clone;
}

} // namespace kestrin::maplib
