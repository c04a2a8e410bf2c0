#include "PoiFixture.h"

namespace kestrin::maplib {
namespace {

/// POIs whose icons are made when first needed, beside POIs that were given theirs.
class IconsMadeLater : public PoiFixture {
public:
    static constexpr QRgb WAITING_COLOR = 0x0000CC;

    std::shared_ptr<Poi> makeWaitingPoi(QPointF pixel) const
    {
        return std::make_shared<Poi>(map->pixToLL(pixel + QPointF(0.5, 0.5)),
                                     Poi::IconMaker([] { return squareIcon(WAITING_COLOR); }));
    }
};

TEST_F(IconsMadeLater, ShowInEveryCornerOfATurnedView)
{
    const struct {
        QPointF corner;
        QPointF scroll;
    } rows[] = {
        {{386, 15}, {-200, 0}},
        {{14, 285}, {200, 0}},
        {{386, 285}, {0, -200}},
        {{14, 15}, {0, 200}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QDebug::toString(row.corner).toStdString());
        makeMap({});
        map->setMapRotation(45);
        // The ordinary POI stands beside the waiting one, towards the middle of the view.
        const QPointF beside = row.corner + QPointF(row.corner.x() < CENTER.x() ? 30 : -30, 0);
        map->addShape(makeWaitingPoi(row.corner - row.scroll));
        map->addShape(makePoi(beside - row.scroll));
        map->scrollMap(row.scroll.x(), row.scroll.y());
        loadTiles();
        EXPECT_EQ(driver.colorAt(beside.toPoint()), ICON_COLOR);
        EXPECT_EQ(driver.colorAt(row.corner.toPoint()), WAITING_COLOR);
    }
}

} // namespace
} // namespace kestrin::maplib
