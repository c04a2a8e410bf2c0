/*
 * Joins a position on the map to the icons, texts, windows, dragging and decluttering that belong
 * to it, and passes calls on to the part concerned. The main icon is made through made() and the
 * other parts through their accessors, when first needed, while reads such as infoWindow() make
 * nothing. Changes to the position, the showing icon or a state end in draw(), which has the map
 * place the POI again. An icon's pointer events enter through onIconPointer(), which sorts them to
 * the handlers, and these relay them to the POI's listeners.
 */
#include "maplib/tilemap/pois/Poi.h"

#include "maplib/Config.h"
#include "maplib/tilemap/DefaultInfoWindow.h"
#include "maplib/tilemap/IDeclutter.h"
#include "maplib/tilemap/PoiLayer.h"
#include "maplib/tilemap/RolloverWindow.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/PinMapIcon.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin::maplib {

namespace {

/// What a part that is made when first needed holds, or an empty value while there is no part.
template <class Part, class Value>
const Value& partOrNone(const std::unique_ptr<Part>& part, const Value& (Part::*read)() const)
{
    // Callers get a reference, so the empty value has to be static; a local one would be gone
    // before they read it.
    static const Value none;
    return part ? (*part.*read)() : none;
}

} // namespace

Poi::Poi(const LatLng& position, std::shared_ptr<MapIcon> icon)
    : _latLng(position.lat(), position.lng()),
      _minZoomLevel(Config::MIN_MAP_ZOOM_LEVEL),
      _maxZoomLevel(Config::MAX_MAP_ZOOM_LEVEL)
{
    // The default pin is made when first needed, as many pins of a collection may never come near the view.
    if (icon) {
        adoptMainIcon(std::move(icon));
    }
}

Poi::Poi(const LatLng& position, IconMaker makeIcon)
    : _latLng(position.lat(), position.lng()),
      _minZoomLevel(Config::MIN_MAP_ZOOM_LEVEL),
      _maxZoomLevel(Config::MAX_MAP_ZOOM_LEVEL)
{
    _icons.makeMain = std::move(makeIcon);
}

void Poi::draw()
{
    if (_map) {
        _map->updatePoi(*this);
    }
}

void Poi::setMap(TileMap* map)
{
    // The former map has to be left while `_map` still names it.
    if (_map) {
        _map->removeEventListener(TileMapEvent::ZOOM_END, this, &Poi::applyZoomWindow);
    }
    _map = map;
    // The POI layer applies the zoom windows of the POIs on it; one that only knows its map listens itself.
    if (map && !map->poiLayer().holds(*this)) {
        map->addEventListener(TileMapEvent::ZOOM_END, this, &Poi::applyZoomWindow);
    }
    // Without a map no zoom level is in the window, so passing null hides the icons.
    applyZoomWindow();
}

void Poi::setLatLng(const LatLng& position)
{
    _latLng = LatLng(position.lat(), position.lng());
    draw();
}

// Icons

void Poi::setIcon(std::shared_ptr<MapIcon> icon)
{
    if (!icon) {
        throw Error("A Poi needs an icon");
    }
    // An icon that was never made has no label to hand on.
    const bool made = hasIcon();
    _icons.makeMain = nullptr;
    // Label and visibility are read from the old main icon, so this comes before the slot is
    // replaced. Without the check, asking would make the pending icon just to discard it. If none
    // was made, the new icon's label is hidden, as adoptMainIcon() would do.
    const bool labelShown = made && isLabelVisible();
    if (const auto text = made ? label() : std::nullopt) {
        icon->setLabel(*text);
    }
    icon->setLabelVisible(labelShown);
    replaceIcon(_icons.main, std::move(icon));
}

void Poi::setAltIcon(std::shared_ptr<MapIcon> icon)
{
    replaceIcon(_icons.alternateSlot(), std::move(icon));
}

void Poi::setDeclutterIcon(std::shared_ptr<MapIcon> icon)
{
    replaceIcon(_icons.declutterSlot(), std::move(icon));
}

const PoiIcons& Poi::made() const
{
    if (!_icons.main) {
        // Only the icon is made here; the POI is no different from one that was given it.
        auto& self = const_cast<Poi&>(*this);
        // The maker is taken out before it is called, so it runs at most once. If it returns null,
        // the default pin is used; if it throws, the next request makes the default pin.
        const auto maker = std::exchange(self._icons.makeMain, nullptr);
        self.adoptMainIcon(maker ? maker() : nullptr);
    }
    return _icons;
}

PoiWindowSettings& Poi::ownSettings()
{
    // Settings that others hold too are copied before the first change, so those others keep their
    // values. Once this POI is the sole holder, they are changed in place.
    if (_settings.use_count() > 1) {
        _settings = std::make_shared<PoiWindowSettings>(*_settings);
    }
    return *_settings;
}

void Poi::adoptMainIcon(std::shared_ptr<MapIcon> icon)
{
    if (!icon) {
        icon = std::make_shared<PinMapIcon>();
    }
    // The icon is set up before holdIcon() puts it in the slot, as that may have the map place it
    // at once.
    icon->setLabelVisible(false);
    icon->setDoubleClickEnabled(true);
    // Made late, the icon shows as it would had it been there all along; a replacing icon takes the POI's
    // visibility instead.
    PoiIcons::setVisible(*icon, _icons.mainVisible);
    holdIcon(_icons.main, std::move(icon));
}

void Poi::replaceIcon(std::shared_ptr<MapIcon>& slot, std::shared_ptr<MapIcon> icon)
{
    // The visibility is asked for while the slot still has its former icon, so the new one takes
    // over what held until now. A null icon just empties the slot.
    if (icon && _map && !icon->standsForOtherThan(*this)) {
        PoiIcons::setVisible(*icon, isVisible());
    }
    holdIcon(slot, std::move(icon));
}

void Poi::holdIcon(std::shared_ptr<MapIcon>& slot, std::shared_ptr<MapIcon> icon)
{
    if (icon) {
        icon->setParentPoi(this);
    }
    // Filling or emptying a slot can change which one current() picks, so the slot is compared by
    // address both before and after the exchange. The POI is drawn again if it was the showing
    // slot at either time.
    const bool wasShowing = &slot == &_icons.current();
    const auto former = std::exchange(slot, std::move(icon));
    // One icon may fill several slots, and the same icon may be put back into its own. It is
    // released only once no slot has it.
    if (former && !_icons.holds(*former)) {
        former->releaseBy(*this);
    }
    if (wasShowing || &slot == &_icons.current()) {
        draw();
    }
}

void Poi::takeOver(MapIcon& icon)
{
    lendTo(icon);
    draw();
}

void Poi::lendTo(MapIcon& icon) const
{
    // The main icon owns the label, so only the other icons have to borrow it.
    if (&icon != _icons.main.get()) {
        made().lendLabelTo(icon);
    }
    PoiIcons::setVisible(icon, _icons.mainVisible);
}

void Poi::setAltStateFlag(bool state)
{
    // The flag is stored in any case; the rest happens only when it really changed and there is an
    // alternate icon.
    if (std::exchange(_icons.alternateState, state) != state && _icons.alternate()) {
        // An icon that stands for another POI is that one's to label; it takes this POI's as it comes here.
        if (!_icons.alternate()->standsForOtherThan(*this)) {
            made().lendLabelTo(*_icons.alternate());
            PoiIcons::setVisible(*_icons.alternate(), isVisible());
        }
        draw();
    }
}

int Poi::x() const
{
    return toInt(icon()->x());
}

int Poi::y() const
{
    return toInt(icon()->y());
}

void Poi::setX(int x)
{
    // The other coordinate comes from the icon itself, not from y(), whose int would lose a
    // fraction: an icon at 10.4 stays there when only x is set.
    icon()->moveTo(QPointF(x, icon()->y()));
}

void Poi::setY(int y)
{
    icon()->moveTo(QPointF(icon()->x(), y));
}

std::optional<QString> Poi::label() const
{
    return made().main->label();
}

void Poi::setLabel(const QString& text, const std::optional<TextFormat>& format)
{
    made().main->setLabel(text, format);
}

TextFormat Poi::labelFormat() const
{
    return made().main->labelFormat();
}

bool Poi::isLabelVisible() const
{
    return made().main->isLabelVisible();
}

// Visibility

void Poi::setVisible(bool visible)
{
    _icons.setAllVisible(visible, *this);
    // The declutter part follows only while the POI stands aside, and it is not made here just to
    // be shown or hidden.
    if (_icons.declutterState) {
        if (_declutter) {
            _declutter->setVisible(visible);
        }
    }
}

bool Poi::isIconVisible() const
{
    const auto& shown = _icons.current();
    // Before the main icon is made, the remembered visibility answers, so asking does not make
    // one.
    return shown ? shown->isVisible() : _icons.mainVisible;
}

void Poi::setMinZoomLevel(int level)
{
    const bool valid = level >= Config::MIN_MAP_ZOOM_LEVEL && level <= Config::MAX_MAP_ZOOM_LEVEL;
    // A level out of range is not moved to the nearest limit: one above the highest zoom also
    // falls back to the lowest.
    _minZoomLevel = valid ? level : Config::MIN_MAP_ZOOM_LEVEL;
    applyZoomWindow();
}

void Poi::setMaxZoomLevel(int level)
{
    _maxZoomLevel = level >= 1 && level <= Config::MAX_MAP_ZOOM_LEVEL ? level : Config::MAX_MAP_ZOOM_LEVEL;
    applyZoomWindow();
}

bool Poi::inZoomWindow() const
{
    // Both ends count: a window from 5 to 5 shows the POI at zoom 5 alone.
    return _map && _map->zoom() >= _minZoomLevel && _map->zoom() <= _maxZoomLevel;
}

// Windows

std::optional<QString> Poi::rolloverAndInfoTitleText() const
{
    return rolloverContent().isText() ? std::optional(rolloverContent().text()) : std::nullopt;
}

std::shared_ptr<CloseButton> Poi::infoWindowCloseButton() const
{
    // Casting a null pointer gives null, so a POI without a window and one with a window of
    // another kind both end up without a button.
    const auto* window = dynamic_cast<DefaultInfoWindow*>(infoWindow().get());
    return window ? window->closeButton() : nullptr;
}

void Poi::setInfoWindowCloseButton(std::shared_ptr<CloseButton> button)
{
    if (auto* window = dynamic_cast<DefaultInfoWindow*>(infoWindow().get())) {
        window->setCloseButton(std::move(button));
    }
}

void Poi::onInfoWindowClose()
{
    dispatchEvent(PoiEvent(PoiEvent::INFOWINDOW_CLOSE));
}

void Poi::onRolloverOpen()
{
    if (const auto& window = rolloverWindow()) {
        // Leaving or clicking the window counts as leaving or clicking the POI. onRolloverClose()
        // takes these listeners off again.
        window->addEventListener(PointerEvent::ROLL_OUT, this, &Poi::onRollOut);
        window->addEventListener(PointerEvent::CLICK, this, &Poi::onClick);
    }
    dispatchEvent(PoiEvent(PoiEvent::ROLLOVER_OPEN));
}

void Poi::onRolloverClose()
{
    if (const auto& window = rolloverWindow()) {
        window->removeEventListeners(this);
    }
    dispatchEvent(PoiEvent(PoiEvent::ROLLOVER_CLOSE));
}

// Dragging and decluttering

PoiDeclutter& Poi::declutter() const
{
    if (!_declutter) {
        // The part needs a POI it can change, yet const reads such as leaderLineColor() may be the
        // first to need the part; hence the cast and the mutable member.
        _declutter = std::make_unique<PoiDeclutter>(const_cast<Poi&>(*this));
    }
    return *_declutter;
}

PoiDrag& Poi::drag()
{
    if (!_drag) {
        // The first use makes the windows and the declutter part too, as the drag is given both.
        // Being declared after them, the drag is destroyed before them.
        _drag = std::make_unique<PoiDrag>(*this, windows(), declutter());
    }
    return *_drag;
}

PoiWindows& Poi::windows()
{
    if (!_windows) {
        _windows = std::make_unique<PoiWindows>(*this, _texts, _settings);
    }
    return *_windows;
}

const std::shared_ptr<InfoWindow>& Poi::infoWindow() const
{
    return partOrNone(_windows, &PoiWindows::infoWindow);
}

const std::shared_ptr<RolloverWindow>& Poi::rolloverWindow() const
{
    return partOrNone(_windows, &PoiWindows::rolloverWindow);
}

const std::shared_ptr<DisplayObject>& Poi::leaderLine() const
{
    return partOrNone(_declutter, &PoiDeclutter::line);
}

const std::optional<QString>& Poi::leaderLineDotImageURL() const
{
    return partOrNone(_declutter, &PoiDeclutter::dotUrl);
}

const std::shared_ptr<DisplayObject>& Poi::leaderLineDotIcon() const
{
    return partOrNone(_declutter, &PoiDeclutter::dot);
}

bool Poi::draggable() const
{
    return _draggable || (_map && _map->declutter() && _map->declutter()->poisDraggable());
}

void Poi::setDragOffset(std::optional<QPointF> offset)
{
    _dragOffset = offset;
    // Only a POI that stands aside has a line to follow the offset; for others the declutter part
    // is not made.
    if (_icons.declutterState) {
        declutter().drawLine();
    }
}

void Poi::setDeclutterStateFlag(bool state)
{
    if (std::exchange(_icons.declutterState, state) == state) {
        return;
    }
    if (_icons.declutter() && !_icons.declutter()->standsForOtherThan(*this)) {
        made().lendLabelTo(*_icons.declutter());
        PoiIcons::setVisible(*_icons.declutter(), isVisible());
    }
    draw();
    // On entering the state a line is drawn only if there is none yet, as setLeaderLine() may have
    // given one. On leaving it drawLine() is called in any case, with the flag already cleared.
    if (!state || !leaderLine()) {
        declutter().drawLine();
    }
}

// The pointer

bool Poi::relaysFromIcon(EventKey type)
{
    return type == PointerEvent::CLICK || type == PointerEvent::DOUBLE_CLICK || type == PointerEvent::DOWN ||
           type == PointerEvent::ROLL_OVER || type == PointerEvent::ROLL_OUT;
}

void Poi::onIconPointer(MapIcon& icon, PointerEvent& event, bool acts)
{
    // An icon that the POI has let go of no longer speaks for it.
    if (!_icons.holds(icon)) {
        return;
    }
    if (!acts) {
        relayAside(icon, event);
        return;
    }
    if (event.is(PointerEvent::CLICK)) {
        onClick(event);
    } else if (event.is(PointerEvent::DOUBLE_CLICK)) {
        relay(event);
    } else if (event.is(PointerEvent::DOWN)) {
        onPress(icon, event);
    } else if (event.is(PointerEvent::ROLL_OVER)) {
        onRollOver(event);
    } else if (event.is(PointerEvent::ROLL_OUT)) {
        onRollOut(event);
    }
}

bool Poi::handlesEvent(EventKey type) const
{
    // Presses are not in this list, so they reach the POI's listeners without the layer being
    // told.
    return _map && !_relayingAside &&
           (type == PointerEvent::CLICK || type == PointerEvent::DOUBLE_CLICK ||
            type == PointerEvent::ROLL_OVER || type == PointerEvent::ROLL_OUT);
}

void Poi::handleEvent(Event& event)
{
    TileMap* map = _map.get();
    if (map && map->poiLayer().holds(*this)) {
        // A listener of the map's own event may let go of the map.
        const auto held = map->keepAlive();
        // The cast relies on handlesEvent() accepting pointer events alone; a type added there has
        // to be a `PointerEvent` as well.
        map->poiLayer().onPoiPointer(static_cast<PointerEvent&>(event));
    }
}

void Poi::relay(PointerEvent& event)
{
    dispatchEvent(event);
}

void Poi::relayAside(MapIcon& icon, PointerEvent& event)
{
    // A press that the POI relays has its release relayed too, though the POI drags nothing.
    if (event.is(PointerEvent::DOWN)) {
        drag().press(icon, event, false);
    }
    // The icon's handling keeps the POI alive, so the flag outlives the listeners.
    _relayingAside = true;
    relay(event);
    _relayingAside = false;
}

void Poi::onClick(PointerEvent& event)
{
    relay(event);
    // The listeners have run by now, so one that sets the info content on a click has it shown by
    // that same click. No window opens for a click that ends a drag, while the info window shows,
    // or without content.
    if (!(_drag && _drag->takeWasDragged()) && !(_windows && _windows->isShowingInfo()) &&
        infoContent().isPresent()) {
        showInfoWindow();
    }
}

void Poi::onPress(MapIcon& icon, PointerEvent& event)
{
    drag().press(icon, event, true);
    relay(event);
}

void Poi::onRollOver(PointerEvent& event)
{
    // A glow is added only while the POI stands aside and is not being dragged; otherwise one left
    // over is removed, without making the part for it.
    if (_declutterHighlight && _icons.declutterState && !isDragging()) {
        declutter().addGlow();
    } else if (_declutter) {
        _declutter->removeGlow();
    }
    if (_texts.fillGaps()) {
        _icons.raise();
        if (isDragging() && !_keepRolloverOnDrag) {
            // During a drag that does not keep the rollover, the icon is raised, but no window
            // opens and the POI's listeners do not hear the event.
            return;
        }
        if (_windows) {
            _windows->pointerReturned();
        }
        showRolloverWindow();
    }
    relay(event);
}

void Poi::onRollOut(PointerEvent& event)
{
    if (_declutter) {
        _declutter->removeGlow();
    }
    _icons.lower();
    // The glow and the raised icon are undone even during a drag, but the windows and the
    // listeners are not told then, as the pointer may slip off an icon that is still being
    // dragged.
    if (!isDragging()) {
        if (_windows) {
            _windows->pointerLeft();
        }
        relay(event);
    }
}

} // namespace kestrin::maplib
