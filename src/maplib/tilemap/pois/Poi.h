#pragma once

#include "maplib/LatLng.h"
#include "maplib/tilemap/IShape.h"
#include "maplib/tilemap/pois/PoiDeclutter.h"
#include "maplib/tilemap/pois/PoiDrag.h"
#include "maplib/tilemap/pois/PoiEvent.h"
#include "maplib/tilemap/pois/PoiIcons.h"
#include "maplib/tilemap/pois/PoiTexts.h"
#include "maplib/tilemap/pois/PoiWindows.h"

namespace kestrin::maplib {

/// A point of interest: a position on the map, drawn by an icon. It opens the map's windows, can be dragged,
/// and dispatches `PoiEvent`s as well as the `PointerEvent`s of its icons. It is a front for its
/// collaborators.
class Poi : public EventDispatcher, public IShape {
public:
    using IconMaker = PoiIcons::IconMaker;

    /// Without an icon it shows a pin, made when first needed.
    explicit Poi(const LatLng& position, std::shared_ptr<MapIcon> icon = nullptr);
    /// Calls the maker when its icon is first needed, which for a POI that stays off the view may be never.
    Poi(const LatLng& position, IconMaker makeIcon);

    EventDispatcher& dispatcher() override { return *this; }
    void draw() override;
    TileMap* map() const { return _map.get(); }
    void setMap(TileMap* map) override;

    /// Rounded to six decimals.
    LatLng latLng() const { return _latLng; }
    void setLatLng(const LatLng& position);
    const QString& key() const { return _key; }
    void setKey(const QString& key) { _key = key; }

    // Icons

    /// The icon that shows now.
    const std::shared_ptr<MapIcon>& icon() const { return made().current(); }
    /// False while the main icon is still to be made.
    bool hasIcon() const { return _icons.main != nullptr; }
    /// Whether the icon is the one that shows now; no icon is made to tell.
    bool shows(const MapIcon& icon) const { return _icons.current().get() == &icon; }
    /// Replaces the main icon, which hands on its label. Raises for null.
    void setIcon(std::shared_ptr<MapIcon> icon);
    /// The main icon when there is no alternate one.
    const std::shared_ptr<MapIcon>& altIcon() const
    {
        return _icons.alternate() ? _icons.alternate() : made().main;
    }
    void setAltIcon(std::shared_ptr<MapIcon> icon);
    bool altStateFlag() const { return _icons.alternateState; }
    void setAltStateFlag(bool state);

    /// The current icon's place in the map's POI layer. Setting it moves the icon, not the position.
    int x() const;
    int y() const;
    void setX(int x);
    void setY(int y);

    /// The label is the main icon's.
    std::optional<QString> label() const;
    void setLabel(const QString& text, const std::optional<TextFormat>& format = std::nullopt);
    TextFormat labelFormat() const;
    bool isLabelVisible() const;
    bool labelVisible() const { return isLabelVisible(); }
    void setLabelVisible(bool visible) { made().setLabelVisible(visible, *this); }

    // Visibility

    bool isVisible() const { return inZoomWindow() && isIconVisible(); }
    bool visible() const { return isVisible(); }
    /// Reaches every icon, and each icon's shadow with it. Lasts until the zoom window is next applied, as
    /// after every zoom.
    void setVisible(bool visible);
    /// The first asks the current icon, the second all of them.
    bool isIconVisible() const;
    bool iconVisible() const { return _icons.allVisible(); }
    void setIconVisible(bool visible) { _icons.setAllVisible(visible, *this); }

    /// A level out of range opens that end of the window; a highest level of 1 hides the POI for good.
    int minZoomLevel() const { return _minZoomLevel; }
    void setMinZoomLevel(int level);
    int maxZoomLevel() const { return _maxZoomLevel; }
    void setMaxZoomLevel(int level);
    bool inZoomWindow() const;

    // The info window. Titles and texts are simple HTML.

    /// Does nothing without a content or a map.
    void showInfoWindow() { windows().showInfo(); }
    const WindowContent& infoContent() const { return _texts.info(); }
    void setInfoContent(WindowContent content) { _texts.setInfo(std::move(content)); }
    /// A title without markup is cut after 25 characters, unless abbreviation was switched off before.
    const std::optional<QString>& infoWindowTitleText() const { return _texts.title(); }
    void setInfoWindowTitleText(const std::optional<QString>& title) { _texts.setTitle(title); }
    bool abbreviateInfoWindowTitle() const { return _texts.abbreviatesTitle(); }
    void setAbbreviateInfoWindowTitle(bool abbreviate) { _texts.setAbbreviatesTitle(abbreviate); }
    /// One text, never cut, as both the title and the rollover content.
    std::optional<QString> rolloverAndInfoTitleText() const;
    void setRolloverAndInfoTitleText(const QString& text) { _texts.setRolloverAndTitle(text); }

    /// Null until the POI first opens the map's window.
    const std::shared_ptr<InfoWindow>& infoWindow() const;
    void setInfoWindow(std::shared_ptr<InfoWindow> window) { windows().setInfoWindow(std::move(window)); }
    /// Takes effect when the POI first opens a default window.
    void setInfoWindowTextFormat(const TextFormat& format)
    {
        ownSettings().infoFormat = std::make_shared<const TextFormat>(format);
    }
    /// 0 stands for the default.
    double maxInfoWindowWidth() const { return _maxInfoWindowWidth; }
    void setMaxInfoWindowWidth(double width) { _maxInfoWindowWidth = width; }
    QRgb infoWindowTitleBackgroundColor() const { return _settings->titleBackgroundColor; }
    void setInfoWindowTitleBackgroundColor(QRgb color) { ownSettings().titleBackgroundColor = color; }
    QRgb infoWindowBackgroundColor() const { return _settings->backgroundColor; }
    void setInfoWindowBackgroundColor(QRgb color) { ownSettings().backgroundColor = color; }

    /// Only a default window has a button to give or take.
    std::shared_ptr<CloseButton> infoWindowCloseButton() const;
    void setInfoWindowCloseButton(std::shared_ptr<CloseButton> button);
    int infoWindowCloseButtonRadius() const { return _settings->closeButton.radius; }
    void setInfoWindowCloseButtonRadius(int radius) { ownSettings().closeButton.radius = radius; }
    double infoWindowCloseButtonAlpha() const { return _settings->closeButton.alpha; }
    void setInfoWindowCloseButtonAlpha(double alpha) { ownSettings().closeButton.alpha = alpha; }
    QRgb infoWindowCloseButtonSymbolColor() const { return _settings->closeButton.normal.symbol; }
    void setInfoWindowCloseButtonSymbolColor(QRgb color) { ownSettings().closeButton.normal.symbol = color; }
    QRgb infoWindowCloseButtonBaseColor() const { return _settings->closeButton.normal.base; }
    void setInfoWindowCloseButtonBaseColor(QRgb color) { ownSettings().closeButton.normal.base = color; }
    QRgb infoWindowCloseButtonBorderColor() const { return _settings->closeButton.normal.border; }
    void setInfoWindowCloseButtonBorderColor(QRgb color) { ownSettings().closeButton.normal.border = color; }
    QRgb infoWindowCloseButtonHoverSymbolColor() const { return _settings->closeButton.hover.symbol; }
    void setInfoWindowCloseButtonHoverSymbolColor(QRgb color)
    {
        ownSettings().closeButton.hover.symbol = color;
    }
    QRgb infoWindowCloseButtonHoverBaseColor() const { return _settings->closeButton.hover.base; }
    void setInfoWindowCloseButtonHoverBaseColor(QRgb color) { ownSettings().closeButton.hover.base = color; }
    QRgb infoWindowCloseButtonHoverBorderColor() const { return _settings->closeButton.hover.border; }
    void setInfoWindowCloseButtonHoverBorderColor(QRgb color)
    {
        ownSettings().closeButton.hover.border = color;
    }

    // The rollover window

    /// Shows the rollover content or, without one, the title.
    void showRolloverWindow() { windows().showRollover(); }
    bool isRolloverShowable() const { return _windows && _windows->isRolloverShowable(); }
    const WindowContent& rolloverContent() const { return _texts.rollover(); }
    void setRolloverContent(WindowContent content) { _texts.setRollover(std::move(content)); }
    bool isRolloverEnabled() const { return _settings->rolloverEnabled; }
    bool rolloverEnable() const { return isRolloverEnabled(); }
    void setRolloverEnabled(bool enabled) { ownSettings().rolloverEnabled = enabled; }
    /// The milliseconds that the window lingers after the pointer has left; below 50 it does not.
    int rolloverTimeout() const { return _settings->rolloverTimeout; }
    void setRolloverTimeout(int timeout) { ownSettings().rolloverTimeout = timeout; }

    /// Null until the POI first shows the map's window.
    const std::shared_ptr<RolloverWindow>& rolloverWindow() const;
    void setRolloverWindow(std::shared_ptr<RolloverWindow> window)
    {
        windows().setRolloverWindow(std::move(window));
    }
    /// Takes effect when the POI first shows a default window.
    void setRollOverWindowTextFormat(const TextFormat& format)
    {
        ownSettings().rolloverFormat = std::make_shared<const TextFormat>(format);
    }

    // Dragging and decluttering

    /// Also true while the map's declutter engine makes all POIs draggable.
    bool draggable() const;
    void setDraggable(bool draggable) { _draggable = draggable; }
    bool isDragging() const { return _drag && _drag->isDragging(); }
    /// Whether a dropped POI returns to its position.
    bool snapback() const { return _snapback; }
    void setSnapback(bool snapback) { _snapback = snapback; }
    bool keepRolloverOnDrag() const { return _keepRolloverOnDrag; }
    void setKeepRolloverOnDrag(bool keep) { _keepRolloverOnDrag = keep; }
    bool rolloverDrag() const { return keepRolloverOnDrag(); }
    void setRolloverDrag(bool keep) { setKeepRolloverOnDrag(keep); }

    /// Leads from a displaced icon back to its position: a negative offset moves it right or down.
    std::optional<QPointF> dragOffset() const { return _dragOffset; }
    void setDragOffset(std::optional<QPointF> offset);
    /// Whether the icon stands aside, at the end of a leader line.
    bool declutterStateFlag() const { return _icons.declutterState; }
    void setDeclutterStateFlag(bool state);
    const std::shared_ptr<MapIcon>& declutterIcon() const { return _icons.declutter(); }
    void setDeclutterIcon(std::shared_ptr<MapIcon> icon);
    /// Whether the POI glows while it stands aside and is hovered, and that glow.
    bool isDeclutterHighlight() const { return _declutterHighlight; }
    void setIsDeclutterHighlight(bool highlight) { _declutterHighlight = highlight; }
    GlowEffect& declutterHighlight() { return declutter().glow(); }

    // Library-internal

    /// The pointer events that an icon hands on to the POI that holds it, and their handling: without
    /// `acts`, as for an icon that stands for another POI, the POI only relays them.
    static bool relaysFromIcon(EventKey type);
    void onIconPointer(MapIcon& icon, PointerEvent& event, bool acts);
    /// An icon that this POI shows, and that stood for another POI which let go of it, now shows here as this
    /// POI's icons do.
    void takeOver(MapIcon& icon);
    /// An icon that comes to stand for this POI, which others hold too, takes the label and label visibility
    /// that this POI lends the icons of its states, and the visibility that it last gave its icons.
    void lendTo(MapIcon& icon) const;
    void applyZoomWindow() { setVisible(inZoomWindow()); }
    void onInfoWindowClose();
    void onRolloverOpen();
    void onRolloverClose();

    const std::shared_ptr<DisplayObject>& leaderLine() const;
    void setLeaderLine(std::shared_ptr<DisplayObject> line) { declutter().setLine(std::move(line)); }
    /// The engine's colour while the POI has none of its own.
    QRgb leaderLineColor() const { return declutter().lineColor(); }
    void setLeaderLineColor(QRgb color) { declutter().setLineColor(color); }
    const std::optional<QString>& leaderLineDotImageURL() const;
    void setLeaderLineDotImageURL(const std::optional<QString>& url) { declutter().setDotUrl(url); }
    const std::shared_ptr<DisplayObject>& leaderLineDotIcon() const;
    void setLeaderLineDotIcon(std::shared_ptr<DisplayObject> dot) { declutter().setDot(std::move(dot)); }
    bool leaderLineCustomDot() const { return _declutter && _declutter->hasCustomDot(); }

protected:
    /// Tells the map's POI layer of its clicks and rollovers, before the POI's listeners hear them.
    bool handlesEvent(EventKey type) const override;
    void handleEvent(Event& event) override;

private:
    /// The icons, with the main one made.
    const PoiIcons& made() const;
    void adoptMainIcon(std::shared_ptr<MapIcon> icon);
    PoiWindowSettings& ownSettings();
    /// Made when first needed, as most POIs never stand aside nor are dragged, and many never open a window.
    PoiDeclutter& declutter() const;
    PoiDrag& drag();
    PoiWindows& windows();
    /// A new icon takes the POI's visibility while it is on a map.
    void replaceIcon(std::shared_ptr<MapIcon>& slot, std::shared_ptr<MapIcon> icon);
    void holdIcon(std::shared_ptr<MapIcon>& slot, std::shared_ptr<MapIcon> icon);

    void relay(PointerEvent& event);
    /// Relays an event of an icon that stands for another POI, or for none, which the map hears of from that
    /// one.
    void relayAside(MapIcon& icon, PointerEvent& event);
    void onClick(PointerEvent& event);
    void onPress(MapIcon& icon, PointerEvent& event);
    void onRollOver(PointerEvent& event);
    void onRollOut(PointerEvent& event);

    WeakRef<TileMap> _map;
    LatLng _latLng;
    QString _key;
    int _minZoomLevel;
    int _maxZoomLevel;
    std::optional<QPointF> _dragOffset;
    bool _draggable = false;
    bool _snapback = false;
    bool _keepRolloverOnDrag = false;
    bool _declutterHighlight = false;
    bool _relayingAside = false;

    PoiIcons _icons;
    PoiTexts _texts;
    /// The defaults of its kind of device, shared with other POIs until one is changed.
    std::shared_ptr<PoiWindowSettings> _settings = PoiWindowSettings::defaults();
    std::unique_ptr<PoiWindows> _windows;
    double _maxInfoWindowWidth = _settings->maxWidth;
    mutable std::unique_ptr<PoiDeclutter> _declutter;
    std::unique_ptr<PoiDrag> _drag;
};

} // namespace kestrin::maplib
