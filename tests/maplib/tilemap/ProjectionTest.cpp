/*
 * Checks how a map hands its work to a projection and takes it back. FlatView keeps its own centre
 * and rotation and records what the map tells it, so a test calls the map and reads the effect
 * from the view. The fixture shares one view with the map at zoom 2, where it shows from the
 * start.
 */
#include "maplib/tilemap/Projection.h"

#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

/// A flat view of one pixel a degree that shows at the two farthest levels, and hides what is over 100
/// degrees east or west of its centre.
class FlatView : public Projection {
public:
    bool isVisible(int zoom) const override { return zoom <= 3; }
    void setMap(TileMap* owner, DisplayContainer*) override { map = owner; }
    std::optional<LatLng> centerLL() const override { return center; }
    void setCenterLL(double lat, double lng) override { center = {lat, lng}; }
    double mapRotation() const override { return degrees; }
    void setMapRotation(double value) override { degrees = value; }
    void scrollMap(double dx, double dy) override { center = {center.lat() + dy, center.lng() - dx}; }
    void invalidateBounds(const std::optional<RectXY>& area) override { invalidated = area; }
    void update() override { ++updates; }

    std::optional<QPointF> llToPix(const LatLng& position) const override
    {
        const double east = position.lng() - center.lng();
        // The difference in longitude is not wrapped: with the centre at 170, a position at -170
        // is 340 degrees off and hidden, though it is 20 degrees away on the globe.
        return std::abs(east) > 100 ? HIDDEN : QPointF(200 + east, 150 + center.lat() - position.lat());
    }

    TileMap* map = nullptr;
    LatLng center;
    double degrees = 0;
    std::optional<RectXY> invalidated;
    int updates = 0;
};

class ProjectionView : public MapTest {
protected:
    ProjectionView() : MapTest({.zoom = 2, .center = {0, 0}}) { map->setProjection(view); }

    std::shared_ptr<FlatView> view = std::make_shared<FlatView>();
};

TEST_F(ProjectionView, TakesOverConversionsAndScrollingWhileItShows)
{
    EXPECT_EQ(view->map, map.get());
    // FlatView's isVisible(int) hides the overload without arguments, so the call has to name the
    // base class.
    EXPECT_TRUE(view->DisplayObject::isVisible());
    EXPECT_EQ(view->updates, 1);
    EXPECT_FALSE(map->showingProjection(4));

    // This moves the view's centre to longitude 10 and leaves no drag offset. Longitude 30 is then
    // 20 degrees east and lies at 200 + 20 = 220.
    map->scrollMap(-10, 0);
    EXPECT_EQ(map->center(), LatLng(0, 10));
    EXPECT_EQ(map->llToPix({5, 30}), QPointF(220, 145));
    EXPECT_EQ(map->dragOffset(), QPointF());

    map->refreshProjection(QRectF(1, 2, 3, 4));
    EXPECT_EQ(view->invalidated, RectXY({1, 2}, {4, 6}));
}

TEST_F(ProjectionView, ASlideSearchesForAHiddenTarget)
{
    map->panToLatLng({0, 170});
    clock.advance(SLIDE_TIME);
    // From 120 the target is only 50 degrees off, so it now has a pixel to slide to, at 200 + 50 =
    // 250.
    EXPECT_EQ(map->center(), LatLng(0, 120));
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(map->center(), LatLng(0, 170));
}

TEST_F(ProjectionView, HandsItsRotationToTheTilesWhenItStopsShowing)
{
    for (const bool byZoom : {true, false}) {
        makeMap({.zoom = 2}).setProjection(view);
        map->setMapRotation(30);
        EventLog log(*map, TileMapEvent::MAP_ROTATE, TileMapEvent::REBUILD_LAYERS);
        // Zoom 5 is past the view's limit of 3, while the other pass takes the view away. Even
        // then projection() is not null, as it is dereferenced below.
        byZoom ? map->setZoomLevel(5) : map->setProjection(nullptr);

        EXPECT_EQ(log.take(), "maprotate rebuildLayers");
        EXPECT_EQ(map->mapRotation(), 30);
        EXPECT_EQ(map->mapRows(), 6);
        EXPECT_FALSE(map->projection()->DisplayObject::isVisible());
        EXPECT_EQ(map->center(), LatLng(40, -100));
    }
    EXPECT_EQ(view->map, nullptr);
}

} // namespace
} // namespace kestrin::maplib
