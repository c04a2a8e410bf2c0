#pragma once

#include "runtime/display/DisplayContainer.h"
#include "runtime/text/TextFormat.h"

#include <memory>
#include <vector>

namespace kestrin {
class TextField;
}

namespace kestrin::maplib {

class Poi;

/// The look of a point of interest: an image, an optional label under it and an optional separate shadow,
/// with the offsets by which the map view places them. It is rendered once and then moved as a bitmap.
class MapIcon : public DisplayContainer {
public:
    /// As a width or height: the size that the object has already.
    static constexpr double OWN_SIZE = -1;

    MapIcon();

    const std::shared_ptr<DisplayObject>& image() const { return _image; }
    /// Puts the image above all the icon's children and records its size; only a bitmap is stretched to
    /// that. New anchors centre the image on the point. The POI is not redrawn. Raises for null.
    void setImage(std::shared_ptr<DisplayObject> image, double width = OWN_SIZE, double height = OWN_SIZE,
                  bool recalcAnchors = true);
    virtual void setSize(double width, double height);
    /// The recorded size of the image; 0 without one.
    double getWidth() const { return _imageSize.width(); }
    double getHeight() const { return _imageSize.height(); }

    /// No child of the icon: the map view shows it beneath all icons.
    const std::shared_ptr<DisplayObject>& shadow() const { return _shadow; }
    QPointF shadowOffset() const { return _shadowOffset; }
    void setShadow(std::shared_ptr<DisplayObject> shadow, double offsetX = 0, double offsetY = 0,
                   double width = OWN_SIZE, double height = OWN_SIZE);

    /// The icon's top-left corner, relative to the POI's pixel.
    QPointF anchorOffset() const { return _anchorOffset; }
    void setAnchorOffset(QPointF offset);
    /// Where the windows point, relative to the image's centre.
    QPointF infoWindowAnchor() const { return _infoWindowAnchor; }
    void setInfoWindowAnchor(QPointF anchor) { _infoWindowAnchor = anchor; }

    /// Puts the icon at a point of the POI layer, and its shadow along with it.
    void moveTo(QPointF position)
    {
        setPosition(position);
        if (_shadow) {
            _shadow->setPosition(position + _shadowOffset);
        }
    }

    /// The POI that took the icon last of those that hold it still, whether the others let go or ended.
    /// Several POIs may hold one icon, and each of them hears its pointer events.
    Poi* parentPoi() const;
    /// The POI takes the icon, after any others that hold it; null leaves the icon held by none.
    void setParentPoi(Poi* poi);
    /// The POI lets go of the icon, which no longer speaks for it.
    void releaseBy(const Poi& poi);
    /// Whether a POI other than this one holds the icon too.
    bool isHeldByOthersThan(const Poi& poi) const;
    using Holders = std::vector<WeakRef<Poi>>;
    /// The POIs that hold the icon, the last to take it last; one that has ended is null.
    Holders holders() const;
    /// Library-internal: the POI for which a map shows the icon, the last that had its map place it; null
    /// while the icon is on no map. Of several POIs that hold the icon only this one acts on its pointer
    /// events, with its windows and its map; the others relay them.
    Poi* standsFor() const { return parent() ? _standsFor.get() : nullptr; }
    void setStandsFor(Poi* poi);
    /// Whether the icon stands for a POI other than this one, which gives it its label and visibility.
    bool standsForOtherThan(const Poi& poi) const { return standsFor() && standsFor() != &poi; }
    /// Has the POI for which the icon stands place it again, or every POI that holds it while it stands for
    /// none. Another POI that shows it would take it from where it stands.
    void redraw();

    /// None while the icon has never had a label.
    std::optional<QString> label() const;
    /// Centres the text under the image as that is now. Without a format the label keeps its own.
    void setLabel(const QString& text, const std::optional<TextFormat>& format = {});
    TextFormat labelFormat() const;
    bool isLabelVisible() const;
    void setLabelVisible(bool visible);

    /// An icon that looks like this one and shares nothing with it.
    virtual std::shared_ptr<MapIcon> clone() const;

    /// The look given by `shareLook`, while the icon paints just as every other icon of that look: while it
    /// has no pixels of its own, such as a label, a child beyond the look's parts, a drawing, an effect, a
    /// blend, a clip or a mask. Its own place, turn, scale and alpha are applied outside the look.
    SharedLook* sharedLook() const final;

protected:
    /// Hands the pointer events that a POI relays to every POI that holds the icon, before the icon's
    /// listeners hear them: first to the one for which it stands, then to the others in the order they took
    /// it.
    bool handlesEvent(EventKey type) const override;
    void handleEvent(Event& event) override;
    /// Like `setAnchorOffset`, but the POI is not redrawn.
    void storeAnchorOffset(QPointF offset) { _anchorOffset = offset; }
    /// Lets the icon be painted from the one picture of every icon with this look, whenever it shows just
    /// what they all show. Null ends the sharing.
    void shareLook(std::shared_ptr<SharedLook> look) { _look = std::move(look); }
    /// Whether the icon's children and content are just the parts of its look, each as the look has it. By
    /// default the image alone, as it was put in, and nothing drawn by the icon itself.
    virtual bool showsOnlyItsLook() const;
    /// The effects that every icon of its look has; none by default.
    virtual const Effects& lookEffects() const;
    /// Whether a part of a look stands where and as the look has it, and nothing of its own changes how it
    /// paints.
    static bool standsAsInItsLook(const DisplayObject& part, QPointF position);
    /// Gives a clone this icon's label text and visibility, and returns it.
    std::shared_ptr<MapIcon> withSameLabel(std::shared_ptr<MapIcon> clone) const;

private:
    WeakRef<Poi> _parentPoi;
    /// The POIs that took the icon before its parent and still hold it; made when a second POI takes it, as
    /// most icons have one.
    std::unique_ptr<Holders> _earlierHolders;
    WeakRef<Poi> _standsFor;
    std::shared_ptr<DisplayObject> _image;
    std::shared_ptr<DisplayObject> _shadow;
    std::shared_ptr<TextField> _label;
    std::shared_ptr<SharedLook> _look;
    QSizeF _imageSize{0, 0};
    QPointF _shadowOffset;
    QPointF _anchorOffset;
    QPointF _infoWindowAnchor;
};

} // namespace kestrin::maplib
