#pragma once

#include "runtime/display/Effect.h"
#include "runtime/events/EventDispatcher.h"

#include <QList>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

class QPainter;

namespace kestrin {

class DisplayContainer;
class DisplayObject;
class Stage;
struct ContextMenu;
struct Layer;
struct SharedLook;

using DisplayList = QList<std::shared_ptr<DisplayObject>>;

enum class BlendMode {
    Normal,
    /// The object and all inside it are composed first and then painted as one.
    Group,
    /// Makes what lies beneath transparent, within the nearest `Group` around it.
    Erase,
};

/// A node of the display tree. Its events bubble to its ancestors and then to the stage.
class DisplayObject : public EventDispatcher {
public:
    /// Sent to every object of a subtree that comes onto a stage or is about to leave it.
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};

    DisplayObject();
    ~DisplayObject() override;

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    DisplayContainer* parent() const { return _parent; }
    /// Null while the object is on no stage.
    Stage* stage() const;
    /// Bottom first; only a container has any.
    virtual const DisplayList& children() const;
    void removeFromParent();

    // Placement in the parent: scaled, then turned about the object's origin, then moved. A value that is
    // not finite is ignored.
    double x() const { return _position.x(); }
    double y() const { return _position.y(); }
    QPointF position() const { return _position; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(QPointF position);
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScale(double scaleX, double scaleY);
    /// In degrees, clockwise.
    virtual double rotation() const { return _rotation; }
    virtual void setRotation(double degrees);
    QTransform transform() const;

    /// The size of the object's bounds in its parent. Setting it scales the object, unless that is empty.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The extent of the object and all inside it, hidden or not, without effects, in its own coordinates.
    QRectF localBounds() const;
    /// The same in the coordinates of another object of the tree, or of the stage for null.
    QRectF boundsIn(const DisplayObject* space) const;

    /// "Global" is the stage or, for a tree on no stage, the space that its root is placed in.
    QTransform globalTransform() const;
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;
    /// Where the pointer was last seen, in this object's coordinates; the origin while on no stage.
    QPointF pointerPosition() const;

    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible);
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    const Effects& effects() const { return _effects; }
    void setEffects(Effects effects);
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode);
    /// Renders the object once, and again only when something inside it changes; moving it is then a blit.
    /// The pixels kept never reach further than a margin beyond the view, and are let go when it is hidden.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cache);

    /// Shows and hits only what lies within the bounds of the mask, which is itself neither painted nor hit.
    /// A mask is a sibling or a child of this object; one without a parent counts as a sibling.
    const std::shared_ptr<DisplayObject>& mask() const { return _rare ? _rare->mask : NONE.mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    /// The same for a rectangle in the object's own coordinates.
    void setClipRect(std::optional<QRectF> rect);

    /// Whether the object can be the target of pointer and gesture events. Containers and text fields can;
    /// a hit on a vector shape or a bitmap goes to the container around it.
    bool pointerEnabled() const { return _pointerEnabled; }
    void setPointerEnabled(bool enabled) { _pointerEnabled = enabled; }
    /// When set on the target itself, the second of two quick clicks comes as a double click instead.
    bool doubleClickEnabled() const { return _doubleClickEnabled; }
    void setDoubleClickEnabled(bool enabled) { _doubleClickEnabled = enabled; }
    const std::shared_ptr<ContextMenu>& contextMenu() const
    {
        return _rare ? _rare->contextMenu : NONE.contextMenu;
    }
    void setContextMenu(std::shared_ptr<ContextMenu> menu) { rare().contextMenu = std::move(menu); }

    /// Whether a global point lies on what the object and its visible children have drawn.
    bool hitTestPoint(QPointF globalPoint) const;

    // What a kind of object shows by itself, beneath its children and in its own coordinates.
    virtual QRectF contentBounds() const { return {}; }
    virtual bool contentContains(QPointF point) const { return contentBounds().contains(point); }
    virtual void paintContent(QPainter&) const {}
    /// True when the content covers all of `contentBounds` opaquely, so that nothing beneath need be painted.
    virtual bool isContentOpaque() const { return false; }
    /// The content when it is just a picture at the origin, which the renderer can then blit.
    virtual const QImage* contentImage() const { return nullptr; }
    /// To be called whenever the content changes.
    void invalidate();

    // Library-internal
    bool isMask() const { return _rare && _rare->masked; }
    /// What the mask and the clip rectangle leave, in the object's own coordinates.
    std::optional<QRectF> clipArea() const;
    /// Everything that can be painted or hit, without the object's own effects, in its own coordinates.
    const QRectF& paintBounds() const;
    /// The pixels that the renderer keeps of this object, until it changes.
    std::unique_ptr<Layer>& layer() const { return _layer; }
    /// Objects that give the same look show just the same, so that one picture rendered of any of them serves
    /// them all in place of their own layers; null for an object that looks like no other.
    virtual SharedLook* sharedLook() const { return nullptr; }
    void setParent(DisplayContainer* parent) { _parent = parent; }

protected:
    EventDispatcher* bubbleParent() const override;
    /// The stage whose root this object is.
    virtual Stage* ownStage() const { return nullptr; }

private:
    void invalidatePlacement();

    QString _name;
    DisplayContainer* _parent = nullptr;
    QPointF _position;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    Effects _effects;
    BlendMode _blendMode = BlendMode::Normal;
    /// What few objects have, apart, since a map can hold a great many objects.
    struct Rare {
        std::shared_ptr<DisplayObject> mask;
        /// The object whose mask this one is.
        DisplayObject* masked = nullptr;
        std::optional<QRectF> clipRect;
        std::shared_ptr<ContextMenu> contextMenu;
    };
    static const Rare NONE;
    Rare& rare();
    std::unique_ptr<Rare> _rare;
    bool _visible = true;
    bool _cacheAsBitmap = false;
    bool _pointerEnabled = false;
    bool _doubleClickEnabled = false;
    mutable std::optional<QRectF> _paintBounds;
    mutable std::unique_ptr<Layer> _layer;
};

} // namespace kestrin
