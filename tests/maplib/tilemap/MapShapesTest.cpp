/*
 * Checks how points of interest, their windows and named shape collections behave as they are
 * added to the map, replaced and taken off. Shapes go in either directly or through a collection,
 * and the results are read from the icon order, the event log and lookups by key or name. Several
 * cases repeat or misplace a call on purpose, since adding twice or removing a stranger must not
 * disturb what is on the map.
 */
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/pois/PoiFixture.h"

namespace kestrin::maplib {
namespace {

using testing::ElementsAre;

using MapShapes = PoiFixture;

TEST_F(MapShapes, APoiAddedAgainKeepsItsDepthAndAPoiNotOnTheMapIsLeftAlone)
{
    const auto stranger = makePoi();
    map->internalRemovePoi(*stranger);
    map->updatePoi(*stranger);
    EXPECT_EQ(icons().numChildren(), 0);

    const auto south = addPoi({100, 250});
    const auto north = addPoi({300, 50});
    EventLog log(*map, TileMapEvent::CLICK, TileMapEvent::SHAPE_REMOVED);
    map->internalAddPoi(south, PoiDepthType::SORT_BY_LAT);
    EXPECT_THAT(map->poiLayer().pois(), ElementsAre(south, north));
    // South was added first and stays at index 0, although it is given again with a sorting depth
    // type.
    EXPECT_EQ(icons().childIndex(*south->icon()), 0);
    tap({100, 250});
    // One tap gives one event, so the second add did not attach a second set of listeners.
    EXPECT_EQ(log.take(), "tilemapclick");

    map->internalRemovePoi(*stranger);
    EXPECT_EQ(log.take(), "");
    std::shared_ptr<IShape> removed;
    map->addEventListener(TileMapEvent::SHAPE_REMOVED, this,
                          [&](const TileMapEvent& event) { removed = event.shape(); });
    map->internalRemovePoi(*south);
    EXPECT_EQ(log.take(), "shaperemoved");
    // The removal event carries the shape itself, so a listener can still use it after it has left
    // the map.
    EXPECT_EQ(removed, south);
    EXPECT_FALSE(south->isVisible() || south->map());
    // A removed point can still be clicked by whoever holds it, but the map no longer passes that
    // on.
    south->dispatchEvent(PointerEvent(PointerEvent::CLICK));
    EXPECT_EQ(log.take(), "");
}

TEST_F(MapShapes, OnlyAnInfoWindowThatAPoiOpensSlidesTheMapAndEveryRebuildClosesBothWindows)
{
    const auto poi = addPoi({100, 200}, "Title", QString("Text"));
    const LatLng start = map->center();
    poi->showInfoWindow();
    clock.advance(SLIDE_TIME);
    // Centring is off until it is switched on below, so opening the window leaves the view where
    // it was.
    EXPECT_EQ(map->center(), start);

    map->setMobileInfoWindowCenter(true);
    poi->showInfoWindow();
    clock.advance(SLIDE_TIME);
    EXPECT_EQ(shownAt(*poi), CENTER);
    const LatLng atPoi = map->center();

    EventLog log(*map, TileMapEvent::MOVE_START, TileMapEvent::INFOWINDOW_OPEN,
                 TileMapEvent::INFOWINDOW_CLOSE);
    map->setMapType(Constants::MAP_TYPE_SAT);
    clock.advance(SLIDE_TIME);
    // The change of type rebuilds the map, which closes the window and opens it again. There is no
    // movestart, because this reopening does not slide the map even though centring is on.
    EXPECT_EQ(log.take(), "infowindowclose infowindowopen");
    EXPECT_FALSE(info().isHidden());
    EXPECT_EQ(map->center(), atPoi);

    poi->showRolloverWindow();
    // Without this the check for hidden windows below would also pass if the rollover had never
    // opened.
    ASSERT_FALSE(rollover().isHidden());
    // The centre is the same as before, yet setting it rebuilds the map and closes both windows,
    // this time without reopening.
    map->setCenter(atPoi);
    EXPECT_TRUE(info().isHidden() && rollover().isHidden());
    EXPECT_EQ(log.take(), "infowindowclose");
}

TEST_F(MapShapes, ATakenNameIsRefusedWithALogLineAndKeysAreLookedUpInAttachOrder)
{
    const auto keyed = [this] {
        auto poi = makePoi();
        poi->setKey("k");
        return poi;
    };
    // Both points carry the same key, so a lookup shows which collection is searched first.
    const auto first = keyed();
    const auto later = keyed();
    const auto named = [](const QString& name, const std::shared_ptr<Poi>& poi) {
        auto collection = std::make_shared<ShapeCollection>(name);
        collection->add(poi);
        return collection;
    };
    const auto c = named("c", first);
    const auto twin = named("c", later);
    map->addShapeCollection(c);
    map->addShapeCollection(twin);
    EXPECT_EQ(logLines.last(), "A shape collection named c already exists on the map.");
    EXPECT_THAT(map->getShapeCollections(), ElementsAre(c));
    EXPECT_FALSE(twin->isOnMap() || isPlaced(*later));

    map->addShapeCollection(named("d", later));
    // The key now occurs in c and in d, and c was attached earlier.
    EXPECT_EQ(map->getShapeByKey("k"), first);
    // Taking a shape off looks for other collections that show it, and that makes the default one.
    map->replaceShapeCollection(c, twin);
    EXPECT_THAT(map->shapeCollectionNames(), ElementsAre("d", "default", "c"));
    // The replacement is attached last instead of taking over the place of c, and the point that
    // only c held is off the map.
    EXPECT_FALSE(c->isOnMap() || isPlaced(*first));
    EXPECT_EQ(map->getShapeByKey("k"), later);
    EXPECT_EQ(map->getShapeByKey("none"), nullptr);
}

} // namespace
} // namespace kestrin::maplib
