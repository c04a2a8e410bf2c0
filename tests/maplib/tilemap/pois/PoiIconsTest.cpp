/*
 * Checks that a POI whose icon is made when first needed ends up like a POI that was given its
 * icon at once. Apart from one that joins at the centre, the waiting POIs start beyond an edge of
 * the 400 by 300 view, so joining the map makes no icon yet. Scrolling then brings them near, or a
 * call to icon() asks for the icon directly. Since icon() itself makes the icon, a waiting POI is
 * first examined through hasIcon() and its own getters. Plain and waiting POIs go through the same
 * steps, and their state, pixels or hits are then compared.
 */
#include "PoiFixture.h"
#include "maplib/tilemap/pois/PinMapIcon.h"

namespace kestrin::maplib {
namespace {

/// POIs whose icons are made when first needed, beside POIs that were given theirs.
class IconsMadeLater : public PoiFixture {
public:
    // Differs from ICON_COLOR, so a single pixel tells a waiting POI from an ordinary one beside
    // it.
    static constexpr QRgb WAITING_COLOR = 0x0000CC;

    std::shared_ptr<Poi> makeWaitingPoi(QPointF pixel) const
    {
        return std::make_shared<Poi>(at(pixel), Poi::IconMaker([] { return squareIcon(WAITING_COLOR); }));
    }

    /// A POI of each of the two kinds that wait, and one given its icon at once that it should match.
    struct Kind {
        const char* name;
        // Both makers take a view pixel and convert it when called, so the POI lands there under
        // the scroll, zoom and rotation that the map has at that moment.
        std::function<std::shared_ptr<Poi>(QPointF pixel)> plain;
        std::function<std::shared_ptr<Poi>(QPointF pixel)> waiting;
    };
    // The order matters: the test of the default pin takes the second entry by its index. The
    // lambdas hold the fixture and read its map when they run, so they also work after makeMap()
    // has been called again.
    std::vector<Kind> kinds() const
    {
        return {{"square", [this](QPointF pixel) { return makePoi(pixel); },
                 [this](QPointF pixel) {
                     return std::make_shared<Poi>(at(pixel), Poi::IconMaker([] { return squareIcon(); }));
                 }},
                {"pin",
                 [this](QPointF pixel) {
                     return std::make_shared<Poi>(at(pixel), std::make_shared<PinMapIcon>());
                 },
                 [this](QPointF pixel) { return std::make_shared<Poi>(at(pixel)); }}};
    }

    /// The middle of the pixel, which no rounding of the position leaves.
    LatLng at(QPointF pixel) const { return map->pixToLL(pixel + QPointF(0.5, 0.5)); }
};

TEST_F(IconsMadeLater, ShowInEveryCornerOfATurnedView)
{
    // Each corner is where the waiting POI must appear after the scroll. It is created at the
    // corner minus the scroll, outside the view: {386, 15} with {-200, 0} gives {586, 15}, past
    // the right edge at 400, and {14, 15} with {0, 200} gives {14, -185}, above the top.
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
        // The turn comes before the POIs are made, because their positions are computed from view
        // pixels and must take the rotation into account.
        map->setMapRotation(45);
        // The ordinary POI stands beside the waiting one, towards the middle of the view.
        const QPointF beside = row.corner + QPointF(row.corner.x() < CENTER.x() ? 30 : -30, 0);
        map->addShape(makeWaitingPoi(row.corner - row.scroll));
        map->addShape(makePoi(beside - row.scroll));
        map->scrollMap(row.scroll.x(), row.scroll.y());
        loadTiles();
        // The ordinary POI checks the arithmetic of scroll and rotation by itself. If this holds
        // and the next line fails, the fault lies with the icon that was made late.
        EXPECT_EQ(driver.colorAt(beside.toPoint()), ICON_COLOR);
        EXPECT_EQ(driver.colorAt(row.corner.toPoint()), WAITING_COLOR);
    }
}

TEST_F(IconsMadeLater, ComeNearTheViewAfterAPoiThatKnewItsMapMadeItsIconOnJoiningIt)
{
    const auto knowing = makeWaitingPoi(CENTER);
    // The POI learns its map before it joins it. Its icon is then made on joining, as it stands at
    // the centre, and this must not keep the POI added after it from getting its icon when the
    // scroll brings it near.
    knowing->setMap(map.get());
    map->addShape(knowing);
    const QPointF corner{386, 15};
    const QPointF scroll{-200, 0};
    map->addShape(makeWaitingPoi(corner - scroll));
    map->scrollMap(scroll.x(), scroll.y());
    loadTiles();
    EXPECT_TRUE(isPlaced(*knowing));
    EXPECT_EQ(driver.colorAt(corner.toPoint()), WAITING_COLOR);
}

TEST_F(IconsMadeLater, AreShownOrHiddenAsIconsMadeAtOnce)
{
    using Steps = std::function<void(const std::shared_ptr<Poi>&)>;
    // The steps start at zoom 10, so a minimum of 11 or a maximum of 9 puts the POI outside its
    // zoom window. No step may ask for the icon of the POI, since that would make it too early.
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
    // Reads the POI's own getters and leaves icon() alone, which would end the waiting that is
    // being tested.
    const auto before = [](const Poi& poi) {
        return std::tuple(poi.isVisible(), poi.iconVisible(), poi.isIconVisible());
    };
    // Goes through icon(), so it makes the icon if nothing has done so yet. An icon without a
    // shadow yields an empty optional, which keeps it apart from one whose shadow is hidden.
    const auto after = [](const Poi& poi) {
        const auto& shadow = poi.icon()->shadow();
        return std::tuple(poi.isVisible(), poi.iconVisible(), poi.icon()->isVisible(),
                          shadow ? std::optional(shadow->isVisible()) : std::nullopt);
    };
    // Covers both ways in which an icon comes to be made. With true the scroll moves the POIs from
    // x 700 to x 300, inside the view; with false they stay far off and the call to icon() in the
    // comparison makes it.
    for (const bool nearTheView : {true, false}) {
        for (const auto& row : rows) {
            for (const Kind& kind : kinds()) {
                SCOPED_TRACE(std::string(row.name) +
                             (nearTheView ? ", made near the view, " : ", made when asked, ") + kind.name);
                makeMap({});
                const auto plain = kind.plain({700, 100});
                const auto waiting = kind.waiting({700, 200});
                row.steps(plain);
                row.steps(waiting);
                // Shows that the steps left the icon unmade. Without this the comparisons below
                // could pass on an icon that had been there all along.
                ASSERT_FALSE(waiting->hasIcon());
                EXPECT_EQ(before(*waiting), before(*plain));

                if (nearTheView) {
                    map->scrollMap(-400, 0);
                }
                EXPECT_EQ(after(*waiting), after(*plain));
                // A change of zoom applies the zoom windows anew, so a late icon must also follow
                // the next change and not just start out in the right state.
                map->setZoomLevel(11);
                EXPECT_EQ(after(*waiting), after(*plain));
            }
        }
    }
}

TEST_F(IconsMadeLater, ShowEachShadowExactlyWhenItsIconShowsAsIconsMadeAtOnceDo)
{
    // Each of the three icons has a colour of its own, so the pixel at the POI's position tells
    // which one shows.
    constexpr QRgb ALTERNATE_COLOR = 0x00CC00;
    constexpr QRgb DECLUTTER_COLOR = 0xCCCC00;
    using Steps = std::function<void(Poi&)>;
    const struct {
        const char* name;
        Steps steps;
        /// The colour of the icon that shows, or none when nothing shows.
        std::optional<QRgb> shown;
    } rows[] = {
        {"its icons hidden", [](Poi& poi) { poi.setIconVisible(false); }, std::nullopt},
        {"hidden and then its icons shown",
         [](Poi& poi) {
             poi.setVisible(false);
             poi.setIconVisible(true);
         },
         WAITING_COLOR},
        {"its icons hidden and then it shown",
         [](Poi& poi) {
             // The later call decides: setVisible(true) brings the icons back after
             // setIconVisible(false), although the POI itself had not been hidden.
             poi.setIconVisible(false);
             poi.setVisible(true);
         },
         WAITING_COLOR},
        {"its icons hidden in the alternate state",
         [](Poi& poi) {
             poi.setAltStateFlag(true);
             poi.setIconVisible(false);
         },
         std::nullopt},
        {"hidden, put in the alternate state and its icons shown",
         [](Poi& poi) {
             poi.setVisible(false);
             poi.setAltStateFlag(true);
             poi.setIconVisible(true);
         },
         ALTERNATE_COLOR},
        {"its icons hidden and out of the alternate state again",
         [](Poi& poi) {
             poi.setAltStateFlag(true);
             poi.setIconVisible(false);
             poi.setAltStateFlag(false);
         },
         std::nullopt},
        {"standing aside, hidden and its icons shown",
         [](Poi& poi) {
             poi.setDeclutterStateFlag(true);
             poi.setVisible(false);
             poi.setIconVisible(true);
         },
         DECLUTTER_COLOR},
        {"its icons shown outside its zoom window and given a new shadow",
         [](Poi& poi) {
             poi.setMinZoomLevel(11);
             poi.setIconVisible(true);
             // Asking for icon() here makes the waiting POI's icon during the steps, so this test
             // cannot assert that it is still unmade. The new shadow must show at once, because
             // the icon shows despite the zoom window.
             poi.icon()->setShadow(block({20, 20}, 0x000000), 3, 4);
         },
         WAITING_COLOR},
    };
    // Lists the pair of icon and shadow visibility for the main, alternate and declutter icon in
    // turn. The icons that are not in use count too: their shadows must agree with them as well.
    const auto shownAndShadowed = [](const Poi& poi) {
        std::vector<std::pair<bool, bool>> shown;
        for (const auto& icon : {poi.icon(), poi.altIcon(), poi.declutterIcon()}) {
            shown.emplace_back(icon->isVisible(), icon->shadow()->isVisible());
        }
        return shown;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        makeMap({});
        const auto plain = std::make_shared<Poi>(at({700, 100}), squareIcon(WAITING_COLOR));
        const auto waiting = makeWaitingPoi({700, 200});
        for (const auto& poi : {plain, waiting}) {
            poi->setAltIcon(squareIcon(ALTERNATE_COLOR));
            poi->setDeclutterIcon(squareIcon(DECLUTTER_COLOR));
            map->addShape(poi);
            row.steps(*poi);
        }
        // Moves both POIs to x 300, where their pixels can be read.
        map->scrollMap(-400, 0);
        loadTiles();
        for (const auto& poi : {plain, waiting}) {
            for (const auto& [icon, shadow] : shownAndShadowed(*poi)) {
                EXPECT_EQ(shadow, icon);
            }
            const QPoint spot = map->llToPix(poi->latLng()).toPoint();
            EXPECT_EQ(driver.colorAt(spot), row.shown.value_or(TILE_COLOR));
            // The icon covers offsets -10 to 9 from the spot, and the shadow, shifted by 3 and 4,
            // reaches 12 across and 13 down. The offset (11, 12) therefore hits the shadow where
            // the icon does not cover it.
            EXPECT_EQ(driver.colorAt(spot + QPoint(11, 12)), row.shown ? 0x000000U : TILE_COLOR);
        }
        EXPECT_EQ(shownAndShadowed(*waiting), shownAndShadowed(*plain));
        EXPECT_EQ(waiting->iconVisible(), plain->iconVisible());
    }
}

TEST_F(IconsMadeLater, ADefaultPinWaitsAndThenLooksAndAnswersAsAPinMadeAtOnce)
{
    // A copy, because kinds() returns a temporary vector and a reference to its element would
    // outlive it.
    const Kind pins = kinds().at(1);
    const auto plain = pins.plain({700, 100});
    const auto waiting = pins.waiting({700, 200});
    map->addShape(plain);
    map->addShape(waiting);
    EXPECT_FALSE(waiting->hasIcon());

    map->scrollMap(-400, 0);
    loadTiles();
    ASSERT_TRUE(waiting->hasIcon());
    const auto made = std::dynamic_pointer_cast<PinMapIcon>(waiting->icon());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->doubleClickEnabled());
    EXPECT_EQ(made->label(), std::nullopt);
    const QImage frame = driver.frame();
    // A pin hangs from its tip, and its shadow reaches to its right.
    const auto area = [&](const Poi& poi) {
        // Cuts out 16 pixels to the left of the tip, 43 to its right, 45 above and 6 below. The
        // two POIs stand 100 pixels apart vertically and the cut is 52 high, so neither picture
        // contains the other's pin.
        return frame.copy(QRect(map->llToPix(poi.latLng()).toPoint() - QPoint(16, 45), QSize(60, 52)));
    };
    EXPECT_EQ(area(*waiting), area(*plain));
    const auto hits = [&](const Poi& poi) {
        std::vector<bool> hits;
        for (const QPointF spot : {QPointF(0, -2), QPointF(0, -30), QPointF(6, -30), QPointF(-17, -30),
                                   QPointF(20, 0), QPointF(30, -4), QPointF(0, 4), QPointF(45, 0)}) {
            hits.push_back(poi.icon()->hitTestPoint(map->localToGlobal(map->llToPix(poi.latLng()) + spot)));
        }
        return hits;
    };
    EXPECT_EQ(hits(*waiting), hits(*plain));
    // Two lists of nothing but misses, or nothing but hits, would also be equal. The spots must
    // include both for the comparison to mean something.
    EXPECT_TRUE(std::ranges::count(hits(*plain), true) > 0 && std::ranges::count(hits(*plain), false) > 0);

    // Its label goes over to an icon that takes its place, as a pin's does.
    for (const auto& poi : {plain, waiting}) {
        poi->setLabel("A");
        poi->setIcon(squareIcon());
    }
    EXPECT_EQ(waiting->label(), plain->label());
    EXPECT_EQ(waiting->isLabelVisible(), plain->isLabelVisible());

    // A window opened far off the view points where a pin's would.
    const auto pointedAt = [&](const std::shared_ptr<Poi>& poi) {
        // Returns the pointed spot relative to the POI, so that two POIs at different heights can
        // be compared. The window is shared by the map and must be read right after it opens,
        // before the other POI takes it over.
        map->addShape(poi);
        poi->setInfoContent("Text");
        poi->showInfoWindow();
        return info().pointXY().value_or(QPointF()) - map->llToPixWithDragOffset(poi->latLng());
    };
    const auto farPlain = pins.plain({1500, 100});
    const auto farWaiting = pins.waiting({1500, 200});
    EXPECT_EQ(pointedAt(farWaiting), pointedAt(farPlain));
}

} // namespace
} // namespace kestrin::maplib
