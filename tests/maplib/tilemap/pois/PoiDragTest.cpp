/*
 * Moves the pointer over a draggable poi and checks where it lands, which events it sends, and how
 * leader lines and a declutter engine change the outcome. The two fakes note calls in a list, and
 * take() reads and empties it, so each check sees only what happened since the one before. A plain
 * drop changes the poi's position, while under leader lines the position stays and the shift is
 * kept as a drag offset.
 */
#include "PoiFixture.h"
#include "maplib/tilemap/IDeclutter.h"
#include "maplib/tilemap/ILeaderLines.h"
#include "maplib/tilemap/ShapeCollection.h"

namespace kestrin::maplib {
namespace {

/// Notes the calls that it gets.
class FakeDeclutter : public IDeclutter {
public:
    TileMap* map() const override { return _map; }
    void setMap(TileMap* map) override { _map = map; }
    void update() override
    {
        calls << "update";
        dispatchEvent(Event(DECLUTTER_COMPLETE));
    }
    void remove() override { calls << "remove"; }
    bool poisDraggable() const override { return draggable; }
    bool rolloverDrag() const override { return false; }
    void setRolloverDrag(bool) override {}

    QStringList calls;
    bool draggable = false;

private:
    TileMap* _map = nullptr;
};

class FakeLeaderLines : public ILeaderLines {
public:
    void drawLine(Poi& poi) override
    {
        calls << "draw";
        poi.setLeaderLine(std::make_shared<VectorShape>());
    }
    void removeLine(Poi&) override { calls << "remove"; }
    void drawAllLines() override { calls << "drawAll"; }
    void removeAllLines() override {}
    QRgb lineColor() const override { return 0x00FF00; }
    void setLineColor(QRgb) override {}
    QString dotImageURL() const override { return {}; }
    void setDotImageURL(const QString&) override {}
    DotClass dotIcon() const override { return {}; }
    void setDotIcon(DotClass) override {}
    int dotMode() const override { return 0; }
    void setDotMode(int) override {}
    void setMap(TileMap*) override {}

    QStringList calls;
};

QString take(QStringList& calls)
{
    return std::exchange(calls, {}).join(' ');
}

class PoiDragging : public PoiFixture {
public:
    // The poi exists here already, because member initializers run before the constructor's body.
    // They run in the order of declaration, so log, which binds to the poi, has to stay below it.
    PoiDragging() { poi->setDraggable(true); }

    std::shared_ptr<Poi> poi = addPoi(CENTER, "Title", "Text");
    EventLog log{*poi, PoiEvent::DRAGGING, PoiEvent::DRAG_END, PoiEvent::INFOWINDOW_OPEN};
    std::shared_ptr<FakeDeclutter> declutter = std::make_shared<FakeDeclutter>();
    std::shared_ptr<FakeLeaderLines> lines = std::make_shared<FakeLeaderLines>();
};

TEST_F(PoiDragging, ADropMovesThePoiToThePointUnderItsAnchor)
{
    map->scrollMap(-40, 25);
    poi->showInfoWindow();
    log.take();

    // The press lies (5, 5) off the poi, which the scroll has moved to (160, 175). That distance
    // is kept while dragging, so the pointer at (265, 200) puts the poi at (260, 195).
    driver.press({165, 180});
    driver.move({265, 200});
    EXPECT_EQ(shownAt(*poi), QPointF(260, 195));
    EXPECT_TRUE(poi->isDragging() && info().isHidden() && rollover().isHidden());

    driver.release({265, 200});
    driver.move(EMPTY_SPOT);
    EXPECT_EQ(log.take(), "dragging dragend");
    EXPECT_EQ(poi->latLng(), map->pixToLL({260, 195}));
    EXPECT_EQ(map->dragOffset(), QPointF(-40, 25));
}

TEST_F(PoiDragging, ADropAcrossTheDateLineTakesTheWrappedLongitudeAndStandsAWorldAway)
{
    makeMap({.center = LatLng(0, 179.9)});
    const auto dropped = addPoi(CENTER);
    dropped->setDraggable(true);
    const QPointF east = CENTER + QPointF(150, 0);
    // 150 pixels at 262144 per world are about 0.206 degrees, so the drop is near 180.106 and
    // wraps to -179.894. The map shows that longitude one world width, 262144 pixels, further
    // west.
    const double unwrapped = map->pixToLL(east, false).lng();
    ASSERT_GT(unwrapped, 180);

    drag(CENTER, east);
    EXPECT_NEAR(dropped->latLng().lng(), unwrapped - 360, 1e-6);
    const double worldWidth = 256 << 10;
    EXPECT_NEAR(shownAt(*dropped).x(), east.x() - worldWidth, 1);
    EXPECT_EQ(shownAt(*dropped).y(), east.y());
}

TEST_F(PoiDragging, WithSnapbackThePoiReturnsAndOpensNothing)
{
    poi->setSnapback(true);
    drag(CENTER, CENTER + QPointF(4, 0));
    EXPECT_EQ(log.take(), "dragging dragend");
    EXPECT_EQ(shownAt(*poi), CENTER);
}

TEST_F(PoiDragging, AShakyTapLeavesThePoiWhereItWasAndOpensIt)
{
    const LatLng position = poi->latLng();
    // Three pixels each way still count as a tap: the drag is announced and ended, then undone,
    // and the position must be the very same value rather than one computed back from pixels.
    drag(CENTER, CENTER + QPointF(3, -3));
    EXPECT_EQ(log.take(), "dragging dragend infowindowopen");
    EXPECT_EQ(poi->latLng(), position);
    EXPECT_EQ(shownAt(*poi), CENTER);
}

TEST_F(PoiDragging, TheRolloverCanFollowTheIcon)
{
    poi->setKeepRolloverOnDrag(true);
    driver.press(CENTER);
    driver.move({100, 200});
    EXPECT_FALSE(rollover().isHidden());
    EXPECT_EQ(rollover().pointXY(), QPointF(100, 200));
}

TEST_F(PoiDragging, EndsAtTheReleaseEvenOffTheMap)
{
    log.watch(*poi, PointerEvent::UP);
    driver.press(CENTER);
    // Taken off the map in mid-press, the poi gets no release of its own and sends nothing, yet it
    // must not be left dragging when it comes back.
    map->removeShape(poi);
    driver.release(CENTER);
    EXPECT_FALSE(poi->isDragging());

    map->addShape(poi);
    tap(EMPTY_SPOT);
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(shownAt(*poi), CENTER);
}

TEST_F(PoiDragging, UnderLeaderLinesTheIconStandsAsideAndThePositionStays)
{
    const LatLng position = poi->latLng();
    map->setLeaderLines(lines);
    EXPECT_EQ(map->movingLayer().childIndex(*lines), map->movingLayer().childIndex(map->shapeLayer()) + 1);

    drag(CENTER, CENTER + QPointF(10, 0));
    // drawAll comes from setLeaderLines(); the drag itself takes the old line away and draws a new
    // one.
    EXPECT_EQ(take(lines->calls), "drawAll remove draw");
    EXPECT_TRUE(poi->declutterStateFlag());
    drag(CENTER + QPointF(10, 0), CENTER + QPointF(10, 30));
    map->rebuildLayers();
    map->removeShape(poi);
    EXPECT_EQ(take(lines->calls), "remove draw drawAll remove");
    // The offset runs from the icon back to its position, so moves of (10, 0) and (0, 30) add up
    // to (-10, -30).
    EXPECT_EQ(poi->dragOffset(), QPointF(-10, -30));
    EXPECT_EQ(poi->latLng(), position);

    map->setLeaderLines(nullptr);
    EXPECT_EQ(lines->parent(), nullptr);
}

TEST_F(PoiDragging, ALineIsDrawnAgainWhenItsColourOrDotChanges)
{
    EXPECT_EQ(poi->leaderLineColor(), 0U);
    map->setLeaderLines(lines);
    EXPECT_EQ(poi->leaderLineColor(), 0x00FF00U);
    poi->setDeclutterStateFlag(true);
    take(lines->calls);

    poi->setLeaderLineColor(0x123456);
    // A new dot is drawn not when its URL is set but when the image arrives, so the two setters
    // together cause one draw and the response another.
    poi->setLeaderLineDotImageURL("http://maps.test/dot.png");
    EXPECT_EQ(take(lines->calls), "draw");
    http.last("dot.png").respondWithImage(solidImage({7, 7}, Qt::red));
    EXPECT_EQ(take(lines->calls), "draw");
    EXPECT_EQ(poi->leaderLineColor(), 0x123456U);
    EXPECT_EQ(poi->leaderLineDotIcon()->width(), 7);
    EXPECT_TRUE(poi->leaderLineCustomDot());
}

TEST_F(PoiDragging, ADeclutterEngineDecidesWhatAPressDoes)
{
    map->setDeclutter(declutter);
    // The engine's answer overrules the poi's own flag both ways: here the poi is draggable and
    // the engine says no, below it is the reverse.
    tap(CENTER);
    EXPECT_EQ(log.take(), "infowindowopen");

    declutter->draggable = true;
    poi->setDraggable(false);
    drag(CENTER, CENTER + QPointF(0, 20));
    EXPECT_EQ(log.take(), "dragging dragend");
    EXPECT_EQ(poi->dragOffset(), QPointF(0, -20));
}

TEST_F(PoiDragging, TheDeclutterEngineRunsOncePerChange)
{
    map->setDeclutter(declutter);
    log.watch(*declutter, IDeclutter::DECLUTTER_COMPLETE);
    EXPECT_EQ(take(declutter->calls), "remove update");

    const auto collection = std::make_shared<ShapeCollection>();
    collection->add({makePoi(), makePoi()});
    const std::function<void()> changes[] = {
        [&] { map->addShapeCollection(collection); },
        [&] { collection->setDeclutter(false); },
        [&] { addPoi(); },
        [&] { map->setCenter(LatLng(41, -100)); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(take(declutter->calls), "remove update");
    }
    // One poi from the fixture, two from the collection and one added make four; the collection
    // has opted out of decluttering, which leaves two.
    EXPECT_EQ(map->displayedPois().size(), 4U);
    EXPECT_EQ(map->declutterPois().size(), 2U);
    EXPECT_EQ(log.take(), "");

    map->removeShapeCollection(collection);
    map->setDeclutter(nullptr);
    EXPECT_EQ(take(declutter->calls), "remove update remove");
    EXPECT_EQ(declutter->map(), nullptr);
}

TEST_F(PoiDragging, EachHighlightedPoiGetsItsOwnEffectsBack)
{
    const auto other = addPoi({50, 50});
    const Effects blurred{BlurEffect{}};
    poi->icon()->setEffects(blurred);
    // Both are highlighted before either is left, so effects saved in one common place would come
    // back on the wrong icon.
    for (const auto& each : {poi, other}) {
        each->setIsDeclutterHighlight(true);
        each->setDeclutterStateFlag(true);
        each->icon()->dispatchEvent(PointerEvent(PointerEvent::ROLL_OVER));
    }
    EXPECT_EQ(poi->icon()->effects(), (Effects{BlurEffect{}, GlowEffect{}}));

    for (const auto& each : {poi, other}) {
        each->icon()->dispatchEvent(PointerEvent(PointerEvent::ROLL_OUT));
    }
    EXPECT_EQ(poi->icon()->effects(), blurred);
    EXPECT_TRUE(other->icon()->effects().empty());
}

} // namespace
} // namespace kestrin::maplib
