#pragma once

#include "maplib/LatLng.h"
#include "runtime/display/DisplayContainer.h"

#include <memory>
#include <optional>

namespace kestrin {
class TextField;
struct TextFormat;
} // namespace kestrin

namespace kestrin::maplib {

class Poi;
class PointerBoxStyle;
class TileMap;

/// What the info window and the rollover window share: each belongs to a map view, is opened by a POI and
/// points at an anchor in the map's POI layer.
class MapWindow : public DisplayContainer {
public:
    static constexpr int NO_ORIENTATION = -1;
    /// The box lies above the anchor or below the icon. "Left" says that it passes the map's right edge.
    static constexpr int ORIENTATION_TOP_LEFT = 0;
    static constexpr int ORIENTATION_TOP_RIGHT = 1;
    static constexpr int ORIENTATION_BOTTOM_LEFT = 2;
    static constexpr int ORIENTATION_BOTTOM_RIGHT = 3;

    TileMap* map() const { return _map.get(); }
    void setMap(TileMap* map);

    bool isHidden() const { return !isVisible(); }
    virtual int orientation() const { return NO_ORIENTATION; }
    /// Where `show` puts the window's origin.
    virtual QPointF getPosition() const { return anchor(); }

    /// Null while the window is hidden, and when it was shown without a POI.
    Poi* opener() const { return _opener.get(); }
    /// The centre of the opener's icon in the POI layer, and the position there; none before the first use.
    std::optional<QPointF> pointXY() const { return _point; }
    std::optional<LatLng> latLng() const;
    /// Leads from that centre to where the window points.
    QPointF pixelOffset() const { return _offset; }

    // Library-internal
    void setPointXY(QPointF point) { _point = point; }

protected:
    explicit MapWindow(TileMap& map);

    /// Without a point the former one stays.
    void aimAt(std::optional<QPointF> point, std::optional<QPointF> offset, double iconHeight);
    void setOpener(Poi* opener);
    /// Forgets the opener and returns it.
    std::shared_ptr<Poi> takeOpener();

    /// The side and the place of a pointer box of that size.
    int orientationOf(const PointerBoxStyle& style, QSizeF box) const;
    QPointF positionOf(const PointerBoxStyle& style, double boxHeight) const;
    bool hangsBelow() const;

    /// Puts a text into a field of the window. A text with markup takes no format of the window's: only the
    /// markup decides its look. A plain text takes the window's format.
    static void setWindowText(TextField& field, const QString& html, const TextFormat& plainFormat);

    /// The display object shown as content. Null once another window has taken it.
    DisplayObject* displayContent() const;
    void setDisplayContent(std::shared_ptr<DisplayObject> content);

private:
    QPointF anchor() const { return _point ? *_point + _offset : QPointF(); }

    WeakRef<TileMap> _map;
    WeakRef<Poi> _opener;
    std::optional<QPointF> _point;
    QPointF _offset;
    double _iconHeight = 0;
    WeakRef<DisplayObject> _displayContent;
};

} // namespace kestrin::maplib
