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

TEST_F(IconsMadeLater, AreShownOrHiddenAsIconsMadeAtOnce)
{
    using Steps = std::function<void(const std::shared_ptr<Poi>&)>;
    const struct {
        const char* name;
        Steps steps;
    } rows[] = {
        {"shown outside its zoom window",
         [&](const std::shared_ptr<Poi>& poi) {
             map->addShape(poi);
             poi->setMinZoomLevel(11);
             poi->setIconVisible(true);
         }},
        {"hidden inside its zoom window",
         [&](const std::shared_ptr<Poi>& poi) {
             map->addShape(poi);
             poi->setIconVisible(false);
         }},
        {"hidden and then shown",
         [&](const std::shared_ptr<Poi>& poi) {
             map->addShape(poi);
             poi->setVisible(false);
             poi->setIconVisible(true);
         }},
        {"made visible outside its zoom window",
         [&](const std::shared_ptr<Poi>& poi) {
             map->addShape(poi);
             poi->setMaxZoomLevel(9);
             poi->setVisible(true);
         }},
        {"hidden before it is on the map",
         [&](const std::shared_ptr<Poi>& poi) {
             poi->setIconVisible(false);
             map->addShape(poi);
         }},
        {"taken off the map",
         [&](const std::shared_ptr<Poi>& poi) {
             map->addShape(poi);
             map->removeShape(poi);
         }},
        {"taken off, hidden and put back",
         [&](const std::shared_ptr<Poi>& poi) {
             map->addShape(poi);
             map->removeShape(poi);
             poi->setIconVisible(false);
             map->addShape(poi);
         }},
        {"with an alternate icon that it does not show",
         [&](const std::shared_ptr<Poi>& poi) {
             map->addShape(poi);
             poi->setAltIcon(squareIcon());
             poi->setIconVisible(false);
         }},
        {"in the alternate state without an alternate icon",
         [&](const std::shared_ptr<Poi>& poi) {
             map->addShape(poi);
             poi->setAltStateFlag(true);
             poi->setVisible(false);
         }},
    };
    const auto before = [](const Poi& poi) {
        return std::tuple(poi.isVisible(), poi.iconVisible(), poi.isIconVisible());
    };
    const auto after = [](const Poi& poi) {
        return std::tuple(poi.isVisible(), poi.iconVisible(), poi.icon()->isVisible(),
                          poi.icon()->shadow()->isVisible());
    };
    for (const bool nearTheView : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) +
                         (nearTheView ? ", made near the view" : ", made when asked"));
            makeMap({});
            const auto plain = makePoi({700, 100});
            const auto waiting = makeWaitingPoi({700, 200});
            row.steps(plain);
            row.steps(waiting);
            ASSERT_FALSE(waiting->hasIcon());
            EXPECT_EQ(before(*waiting), before(*plain));

            if (nearTheView) {
                map->scrollMap(-400, 0);
            }
            EXPECT_EQ(after(*waiting), after(*plain));
            map->setZoomLevel(11);
            EXPECT_EQ(after(*waiting), after(*plain));
        }
    }
}

} // namespace
} // namespace kestrin::maplib
