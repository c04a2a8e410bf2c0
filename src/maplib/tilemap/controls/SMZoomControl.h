#pragma once

#include "maplib/tilemap/controls/Control.h"
#include "maplib/tilemap/controls/ZoomControlStyle.h"

namespace kestrin {
class PointerEvent;
}

namespace kestrin::maplib {

class Tooltip;

/// A round plus button above a round minus button, each of which zooms the map by one level.
/// The control is twice as high as it is wide.
class SMZoomControl : public Control {
public:
    explicit SMZoomControl(int width = 28);

    void initialize(TileMap& map) override;

    /// Draws everything for the map's current type, with both buttons at rest. Does nothing without a map.
    void redrawControl();

    int controlWidth() const { return _width; }
    void setControlWidth(int width);

    const ZoomControlStyle& style() const { return _style; }
    void setStyle(const ZoomControlStyle& style);

    /// Only desktop builds have tooltips.
    bool useTooltip() const { return _useTooltip; }
    void setUseTooltip(bool use) { _useTooltip = use; }
    /// For derived controls; the tooltips of this one have fixed texts.
    const QString& inTooltipText() const { return _inTooltipText; }
    void setInTooltipText(const QString& text) { _inTooltipText = text; }

protected:
    /// A button is fresh after a full drawing; over satellite pictures its border is then a little darker.
    enum class Look { Fresh, Hovered, Pressed, Released };

    struct Button {
        std::shared_ptr<DisplayContainer> face;
        std::shared_ptr<VectorShape> symbol;
        bool zoomsIn;
    };

    virtual void drawButtons();
    virtual void drawBackground();
    virtual void drawButton(const Button& button, Look look);
    virtual void drawSymbol(const Button& button, Look look);

    // Desktop builds zoom on a click; mobile builds zoom when a press is released over its button.
    virtual void onMouseClick(const PointerEvent& event);
    virtual void onMouseOver(const PointerEvent& event);
    virtual void onMouseOut(const PointerEvent& event);
    virtual void onRollOverOut(const PointerEvent& event);
    virtual void onMobileMouseUpDown(const PointerEvent& event);

    /// Moves the minus button down, to leave room for a derived control's bar of zoom levels.
    void setHasZoomBar(bool hasZoomBar) { _hasZoomBar = hasZoomBar; }

private:
    Button makeButton(const QString& name, bool zoomsIn);
    void listenTo(DisplayContainer& face, bool mobile);
    const Button& buttonOf(const PointerEvent& event) const;
    void zoomBy(const Button& button);

    bool isHighContrast() const;
    QPointF centerOf(const Button& button) const;
    LineStyle borderOf(Look look) const;
    Gradient hoverGradientOf(const Button& button) const;

    int _width;
    ZoomControlStyle _style;
    QString _inTooltipText = "Zoom In";
    bool _useTooltip = true;
    bool _hasZoomBar = false;
    std::shared_ptr<DisplayContainer> _background;
    Button _inButton;
    Button _outButton;
    std::shared_ptr<Tooltip> _tooltip;
};

} // namespace kestrin::maplib
