/*
 * Holds an object's placement, look and mask, and works out bounds and coordinates from them. A
 * setter that changes something drops cached bounds and pixels, and the notice climbs from parent
 * to parent towards the stage, ending early at a hidden ancestor or at one whose bounds are
 * dropped already. Asking for the paint bounds fills the cache again from the children up, which
 * also readies the object to pass on the next change.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace kestrin {
namespace {

QRectF boundsUnder(const DisplayObject& object, const QTransform& transform)
{
    const QRectF content = object.contentBounds();
    QRectF bounds = content.isNull() ? QRectF() : transform.mapRect(content);
    for (const auto& child : object.children()) {
        // Each content rectangle is mapped straight into the target space. Mapping a child's
        // finished bounds once more at every level would enlarge the box with each turn.
        bounds |= boundsUnder(*child, child->transform() * transform);
    }
    return bounds;
}

} // namespace

const DisplayObject::Rare DisplayObject::NONE;

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    // The mask may outlive this object, so its raw pointer back is cleared.
    if (const auto& shown = mask()) {
        shown->rare().masked = nullptr;
    }
}

DisplayObject::Rare& DisplayObject::rare()
{
    if (!_rare) {
        _rare = std::make_unique<Rare>();
    }
    return *_rare;
}

Stage* DisplayObject::stage() const
{
    return _parent ? _parent->stage() : ownStage();
}

const DisplayList& DisplayObject::children() const
{
    static const DisplayList none;
    return none;
}

void DisplayObject::removeFromParent()
{
    if (_parent) {
        _parent->removeChild(*this);
    }
}

void DisplayObject::setPosition(QPointF position)
{
    // The coordinates are compared one by one because QPointF compares with a tolerance, which
    // would swallow very small moves.
    if (isFinite(position) && (position.x() != x() || position.y() != y())) {
        _position = position;
        invalidatePlacement();
    }
}

void DisplayObject::setScale(double scaleX, double scaleY)
{
    if (isFinite(QPointF(scaleX, scaleY)) && (scaleX != _scaleX || scaleY != _scaleY)) {
        _scaleX = scaleX;
        _scaleY = scaleY;
        invalidatePlacement();
    }
}

void DisplayObject::setRotation(double degrees)
{
    if (std::isfinite(degrees) && degrees != _rotation) {
        _rotation = degrees;
        invalidatePlacement();
    }
}

QTransform DisplayObject::transform() const
{
    // Each further call takes effect before the earlier ones, hence the reversed order. With a
    // scale of 2 and a position of 10, a point at x = 3 lands at 16.
    return QTransform::fromTranslate(x(), y()).rotate(_rotation).scale(_scaleX, _scaleY);
}

double DisplayObject::width() const
{
    return boundsUnder(*this, transform()).width();
}

double DisplayObject::height() const
{
    return boundsUnder(*this, transform()).height();
}

void DisplayObject::setWidth(double width)
{
    // A natural width of 50 and a requested 100 give a scale of 2. Without a natural width there
    // is nothing to divide by, and the scale stays.
    if (const double natural = localBounds().width(); natural > 0) {
        setScale(width / natural, _scaleY);
    }
}

void DisplayObject::setHeight(double height)
{
    if (const double natural = localBounds().height(); natural > 0) {
        setScale(_scaleX, height / natural);
    }
}

QRectF DisplayObject::localBounds() const
{
    return boundsUnder(*this, {});
}

QRectF DisplayObject::boundsIn(const DisplayObject* space) const
{
    QTransform toSpace;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->_parent) {
        toSpace *= object->transform();
    }
    // The climb passed the root without meeting the space, so the transform is a global one by
    // now, and the space's own has to be undone. For null the climb ends on null, and this is
    // skipped.
    if (object != space) {
        toSpace *= space->globalTransform().inverted();
    }
    return boundsUnder(*this, toSpace);
}

QTransform DisplayObject::globalTransform() const
{
    return _parent ? transform() * _parent->globalTransform() : transform();
}

QPointF DisplayObject::localToGlobal(QPointF point) const
{
    return globalTransform().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const
{
    return globalTransform().inverted().map(point);
}

QPointF DisplayObject::pointerPosition() const
{
    const Stage* shownOn = stage();
    return shownOn ? globalToLocal(shownOn->pointerPosition()) : QPointF();
}

void DisplayObject::setVisible(bool visible)
{
    if (visible != _visible) {
        _visible = visible;
        // A hidden object may stay so for good, as a tile's panel does once its picture is in.
        if (!visible) {
            _layer.reset();
        }
        if (_parent) {
            // The parent is told directly, because `invalidatePlacement` does not reach it from an
            // object that has just been hidden.
            _parent->invalidate();
        }
    }
}

void DisplayObject::setAlpha(double alpha)
{
    // Clamping comes before the comparison, so 1.5 on an object at 1 changes nothing. NaN would
    // pass through the clamp and is refused first.
    if (!std::isnan(alpha) && std::clamp(alpha, 0.0, 1.0) != _alpha) {
        _alpha = std::clamp(alpha, 0.0, 1.0);
        invalidatePlacement();
    }
}

void DisplayObject::setEffects(Effects effects)
{
    if (effects != _effects) {
        _effects = std::move(effects);
        invalidate();
    }
}

void DisplayObject::setBlendMode(BlendMode mode)
{
    if (std::exchange(_blendMode, mode) != mode) {
        invalidate();
    }
}

void DisplayObject::setCacheAsBitmap(bool cache)
{
    if (std::exchange(_cacheAsBitmap, cache) != cache) {
        invalidate();
    }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    // Clearing a mask that was never set must not allocate the rare fields.
    if (!mask && !_rare) {
        invalidate();
        return;
    }
    // A mask points back to a single object, so one in use is first taken from its present holder.
    if (mask && mask->isMask()) {
        mask->_rare->masked->setMask(nullptr);
    }
    // After the swap `mask` holds the former mask. The loop clears that one's pointer back, sets
    // the new one's, and has both noticed where they lie, since being a mask decides whether they
    // are painted.
    std::swap(rare().mask, mask);
    for (DisplayObject* changed : {mask.get(), _rare->mask.get()}) {
        if (changed) {
            changed->rare().masked = changed == _rare->mask.get() ? this : nullptr;
            changed->invalidatePlacement();
        }
    }
    invalidate();
}

void DisplayObject::setClipRect(std::optional<QRectF> rect)
{
    if ((_rare || rect) && std::exchange(rare().clipRect, rect) != rect) {
        invalidate();
    }
}

bool DisplayObject::hitTestPoint(QPointF globalPoint) const
{
    return drawnObjectAt(*this, globalToLocal(globalPoint)) != nullptr;
}

std::optional<QRectF> DisplayObject::clipArea() const
{
    if (!_rare) {
        return std::nullopt;
    }
    const auto& mask = _rare->mask;
    const auto& clipRect = _rare->clipRect;
    if (!mask) {
        return clipRect;
    }
    // The transform of a child leads into this object's coordinates already. Any other mask goes
    // through the shared parent and back through this object's own placement.
    const QTransform toLocal =
        mask->_parent == this ? mask->transform() : mask->transform() * transform().inverted();
    const QRectF area = toLocal.mapRect(mask->paintBounds());
    return clipRect ? area & *clipRect : area;
}

const QRectF& DisplayObject::paintBounds() const
{
    if (!_paintBounds) {
        QRectF bounds = contentBounds();
        for (const auto& child : children()) {
            if (child->_visible && !child->isMask() && !child->paintBounds().isNull()) {
                // The reach of the effects is added after mapping, so the child's scale does not
                // change it.
                bounds |=
                    grown(child->transform().mapRect(child->paintBounds()), effectReach(child->_effects));
            }
        }
        const auto clip = clipArea();
        _paintBounds = clip ? bounds & *clip : bounds;
    }
    return *_paintBounds;
}

void DisplayObject::invalidate()
{
    // Painting an ancestor works out these bounds, so without them the ancestors have been told already.
    if (_paintBounds) {
        // The bounds go first: for an object with a mask, `invalidatePlacement` calls back here,
        // and the missing bounds end that call at once.
        _paintBounds.reset();
        _layer.reset();
        invalidatePlacement();
    }
}

// Serves changes in how the object sits in its parent, for which its own bounds and layer can
// stay.
void DisplayObject::invalidatePlacement()
{
    // The area left by a sibling mask depends on this object's own placement, so here a move
    // changes the bounds and pixels too.
    if (mask()) {
        invalidate();
    }
    if (isMask()) {
        _rare->masked->invalidate();
    }
    // A hidden object has no part in its parent's paint bounds, so its changes need not climb.
    if (_parent && _visible) {
        _parent->invalidate();
    } else if (Stage* shownOn = ownStage()) {
        shownOn->update();
    }
}

EventDispatcher* DisplayObject::bubbleParent() const
{
    if (_parent) {
        return _parent;
    }
    return ownStage();
}

} // namespace kestrin
