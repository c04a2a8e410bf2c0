#pragma once

#include "maplib/tilemap/DefaultInfoWindow.h"
#include "maplib/tilemap/DefaultRolloverWindow.h"
#include "maplib/tilemap/PoiLayer.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/text/TextField.h"
#include "support/MapTest.h"

namespace kestrin::maplib {

/// A map of 400 by 300 whose POIs are plain squares, 20 pixels wide and centred on their position. It does
/// not slide to an info window unless a test asks for that.
class PoiFixture : public MapTest {
public:
    static constexpr QRgb ICON_COLOR = 0xCC2200;
    static constexpr QPointF CENTER{200, 150};
    static constexpr QPointF EMPTY_SPOT{390, 200};

    PoiFixture() { map->setMobileInfoWindowCenter(false); }

    static std::shared_ptr<VectorShape> block(QSizeF size, QRgb color = ICON_COLOR)
    {
        auto block = std::make_shared<VectorShape>();
        block->drawing().beginFill(color);
        block->drawing().drawRect({{}, size});
        block->drawing().endFill();
        return block;
    }

    /// Its shadow lies 3 to the right and 4 down.
    static std::shared_ptr<MapIcon> squareIcon(QRgb color = ICON_COLOR)
    {
        auto icon = std::make_shared<MapIcon>();
        icon->setImage(block({20, 20}, color));
        icon->setShadow(block({20, 20}, 0x000000), 3, 4);
        return icon;
    }

    std::shared_ptr<Poi> makePoi(QPointF pixel = CENTER) const
    {
        // The middle of the pixel, which no rounding of the position leaves.
        return std::make_shared<Poi>(map->pixToLL(pixel + QPointF(0.5, 0.5)), squareIcon());
    }

    std::shared_ptr<Poi> addPoi(QPointF pixel = CENTER, const std::optional<QString>& title = std::nullopt,
                                const WindowContent& content = {}) const
    {
        auto poi = makePoi(pixel);
        poi->setInfoWindowTitleText(title);
        poi->setInfoContent(content);
        map->addShape(poi);
        return poi;
    }

    /// A click that is too late to be half of a double click.
    void tap(QPointF point)
    {
        clock.advance(1000);
        driver.click(point);
    }

    /// The view pixel at which a POI's icon is centred.
    QPointF shownAt(const Poi& poi) const { return poi.icon()->localToGlobal({10, 10}); }
    bool isPlaced(const Poi& poi) const { return poi.icon()->parent() == &icons(); }
    DisplayContainer& icons() const { return map->poiLayer().iconLayer(); }
    DisplayContainer& shadows() const { return map->poiLayer().shadowLayer(); }
    DefaultInfoWindow& info() const { return dynamic_cast<DefaultInfoWindow&>(*map->infoWindow()); }
    DefaultRolloverWindow& rollover() const
    {
        return dynamic_cast<DefaultRolloverWindow&>(*map->rolloverWindow());
    }
};

} // namespace kestrin::maplib
