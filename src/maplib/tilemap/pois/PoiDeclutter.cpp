/*
 * Keeps a POI's leader line, dot and glow in step, leaving the drawing of the line to the engine
 * of the POI's map. Without a map or an engine, drawing and removing do nothing. A new dot or
 * colour takes effect by redrawing the line, but only when one exists, so setting either early
 * makes no line appear.
 */
#include "maplib/tilemap/pois/PoiDeclutter.h"

#include "maplib/tilemap/ILeaderLines.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/display/Bitmap.h"

namespace kestrin::maplib {

namespace {

/// A line's dot is drawn at its own size, which marks a point no larger than a pin.
constexpr QSizeF DOT_SIZE(32, 32);

} // namespace

PoiDeclutter::PoiDeclutter(Poi& poi) : _poi(poi) {}

std::shared_ptr<ILeaderLines> PoiDeclutter::engine() const
{
    return _poi.map() ? _poi.map()->leaderLines() : nullptr;
}

void PoiDeclutter::drawLine() const
{
    if (const auto lines = engine()) {
        lines->drawLine(_poi);
    }
}

void PoiDeclutter::removeLine() const
{
    if (const auto lines = engine()) {
        lines->removeLine(_poi);
    }
}

void PoiDeclutter::redrawExistingLine() const
{
    if (_line) {
        drawLine();
    }
}

QRgb PoiDeclutter::lineColor() const
{
    // `UNSET_COLOR` marks that the engine's colour applies, so setting that value hands the choice
    // back to the engine.
    if (_lineColor != UNSET_COLOR) {
        return _lineColor;
    }
    const auto lines = engine();
    return lines ? lines->lineColor() : 0;
}

void PoiDeclutter::setLineColor(QRgb color)
{
    _lineColor = color;
    redrawExistingLine();
}

void PoiDeclutter::setDot(std::shared_ptr<DisplayObject> dot)
{
    replaceDot(std::move(dot));
    redrawExistingLine();
}

void PoiDeclutter::setDotUrl(const std::optional<QString>& url)
{
    _dotUrl = url;
    // Without a URL the present dot stays where it is and merely stops counting as custom.
    if (!url) {
        _customDot = false;
        return;
    }
    const auto picture = std::make_shared<Bitmap>();
    replaceDot(picture);
    if (!_dotLoader) {
        _dotLoader = std::make_unique<ImageLoader>(&_poi);
    }
    // The callback keeps its own bitmap, so a picture that arrives after another dot was set fills
    // the replaced bitmap, not the new dot. A null image leaves the bitmap empty and the line as
    // it was.
    _dotLoader->load(*url, ImageLoader::largestFor(DOT_SIZE), [this, picture](const QImage& image) {
        if (!image.isNull()) {
            picture->setImage(image);
            redrawExistingLine();
        }
    });
}

void PoiDeclutter::replaceDot(std::shared_ptr<DisplayObject> dot)
{
    if (const auto former = std::exchange(_dot, std::move(dot))) {
        former->removeFromParent();
    }
    _customDot = _dot != nullptr;
}

void PoiDeclutter::setVisible(bool visible) const
{
    for (DisplayObject* object : {_line.get(), _dot.get()}) {
        if (object) {
            object->setVisible(visible);
        }
    }
}

void PoiDeclutter::addGlow()
{
    // A glow still in place must go first, or the lists saved below would already hold it and
    // `removeGlow` would bring it back.
    removeGlow();
    for (DisplayObject* object :
         std::initializer_list<DisplayObject*>{_poi.icon().get(), _dot.get(), _line.get()}) {
        if (object) {
            Effects effects = object->effects();
            _effectsBeforeGlow.push_back({object, effects});
            effects.emplace_back(_glow);
            object->setEffects(std::move(effects));
        }
    }
}

void PoiDeclutter::removeGlow()
{
    // Emptying the list first makes a second call do nothing. An object destroyed since then is
    // skipped through its weak reference.
    for (auto& saved : std::exchange(_effectsBeforeGlow, {})) {
        if (saved.object) {
            saved.object->setEffects(std::move(saved.effects));
        }
    }
}

} // namespace kestrin::maplib
