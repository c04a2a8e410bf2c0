/*
 * Checks which tile layers a map holds, in what order, and how that stack relates to the map type.
 * Switching the type changes the stack, and the type is in turn read back from the layers present,
 * so the tests look at both sides. Layers are compared by their ids from bottom to top, and the
 * event log shows the order in which removals, rebuilds and type changes are told. An empty stack
 * is covered by a placeholder layer.
 */
#include "maplib/tilemap/ProviderLayer.h"
#include "maplib/tilemap/TileLayerCollection.h"
#include "maplib/tilemap/view/MapTypes.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

class Layers : public MapTest {
protected:
    QString stack() const
    {
        QStringList ids;
        for (const auto& child : map->tileContainer().children()) {
            // The cast to a reference throws if a child of the container is not a tile layer, so a
            // foreign child fails the test.
            ids << dynamic_cast<const TileLayer&>(*child).layerId();
        }
        return ids.join(' ');
    }

    /// A built-in layer that wishes to be seen or not.
    template <class Layer>
    std::shared_ptr<TileLayer> builtIn(bool wished = true) const
    {
        auto layer = std::make_shared<Layer>(*map);
        layer->setVisible(wished);
        return layer;
    }

    std::shared_ptr<TileLayer> customLayer(const QString& id, int zindex) const
    {
        // The class is that of the built-in map layer, only id and depth differ. That is why such
        // a layer alone still reads back as type "map".
        auto layer = std::make_shared<ZVMapLayer>(*map, TileLayerSettings{.layerId = id});
        layer->setZindex(zindex);
        return layer;
    }
};

TEST_F(Layers, EachSwitchLeavesItsStackAndTellsOfIt)
{
    struct Case {
        QString from;
        QString to;
        QString stack;
        QString events;
    };
    // One removal is told per layer that goes, so leaving "hyb" for "map" or "none" tells two.
    // Between "sat" and "hyb" the satellite layer stays, and the type change is told twice, before
    // and after the rebuild. Choosing the current type again still rebuilds.
    const std::vector<Case> cases{
        {"map", "sat", "sat_layer", "tileLayerremoved rebuildLayers maptypechanged"},
        {"sat", "map", "map_layer", "tileLayerremoved rebuildLayers maptypechanged"},
        {"map", "hyb", "sat_layer hyb_layer", "tileLayerremoved rebuildLayers maptypechanged"},
        {"hyb", "map", "map_layer", "tileLayerremoved tileLayerremoved rebuildLayers maptypechanged"},
        {"sat", "hyb", "sat_layer hyb_layer", "maptypechanged rebuildLayers maptypechanged"},
        {"hyb", "sat", "sat_layer", "maptypechanged tileLayerremoved rebuildLayers maptypechanged"},
        {"map", "map", "map_layer", "rebuildLayers maptypechanged"},
        {"hyb", "none", "none_layer", "tileLayerremoved tileLayerremoved rebuildLayers maptypechanged"},
        {"none", "hyb", "sat_layer hyb_layer", "tileLayerremoved rebuildLayers maptypechanged"}};
    for (const QString& provider : {Constants::TILE_PROVIDER_ZV, Constants::TILE_PROVIDER_OSM}) {
        for (const Case& row : cases) {
            SCOPED_TRACE((provider + ' ' + row.from + " to " + row.to).toStdString());
            makeMap({.type = row.from, .provider = provider});
            // Created after the map, so that events from building it stay out of the log.
            EventLog log(*map, TileMapEvent::MAP_TYPE_CHANGED, TileMapEvent::TILE_LAYER_REMOVED,
                         TileMapEvent::REBUILD_LAYERS);
            map->addEventListener(TileMapEvent::MAP_TYPE_CHANGED, this, [&](TileMapEvent& event) {
                // Runs for both type events of a switch between "sat" and "hyb", so the earlier
                // one must already carry the final types.
                EXPECT_EQ(std::pair(event.prevMapType(), event.mapType()), std::pair(row.from, row.to));
            });
            map->setMapType(row.to);
            EXPECT_EQ(log.take(), row.events);
            EXPECT_EQ(stack(), row.stack);
            EXPECT_EQ(map->mapType(), row.to);
        }
    }
}

TEST_F(Layers, TheTypeIsReadBackFromTheStack)
{
    // "hyb" needs satellite below and hybrid above, both wished visible and from the same
    // provider. A hidden hybrid layer leaves "sat"; a hidden satellite layer, the reverse order or
    // mixed providers give "custom".
    const std::vector<std::pair<TileLayers, QString>> cases{
        {{builtIn<OSMMapLayer>()}, "map"},
        {{builtIn<ZVSatLayer>()}, "sat"},
        {{builtIn<OSMNoneLayer>()}, "none"},
        {{builtIn<ZVHybLayer>()}, "custom"},
        {{builtIn<ZVSatLayer>(), builtIn<ZVHybLayer>()}, "hyb"},
        {{builtIn<ZVSatLayer>(), builtIn<ZVHybLayer>(false)}, "sat"},
        {{builtIn<ZVSatLayer>(false), builtIn<ZVHybLayer>()}, "custom"},
        {{builtIn<ZVSatLayer>(), builtIn<OSMHybLayer>()}, "custom"},
        {{builtIn<ZVHybLayer>(), builtIn<ZVSatLayer>()}, "custom"},
        {{builtIn<ZVMapLayer>(), builtIn<ZVSatLayer>(), builtIn<ZVHybLayer>()}, "custom"},
        {{customLayer("streets", 1)}, "map"},
        {{builtIn<ZVMapLayer>(), customLayer("streets", 1)}, "custom"}};
    for (size_t row = 0; row < cases.size(); ++row) {
        EXPECT_EQ(mapTypeOf(TileLayerCollection(cases[row].first)), cases[row].second) << "row " << row;
    }
}

TEST_F(Layers, AnInvalidTypeDoesNothingAndCustomKeepsTheLayers)
{
    EventLog log(*map, TileMapEvent::MAP_TYPE_CHANGED);
    map->setMapType("satellite");
    EXPECT_EQ(log.take(), "");

    map->setMapType("custom");
    EXPECT_EQ(log.take(), "maptypechanged");
    // The type comes from the layers present, and "custom" has not touched them, so it still reads
    // "map" although a change was told.
    EXPECT_EQ(map->mapType(), "map");
    EXPECT_FALSE(map->showMap());
}

TEST_F(Layers, AReturningLayerIsReusedAndFillsAViewThatHasGrown)
{
    const auto streets = map->mapLayer();
    // Moves the layer before it is put aside, so that it returns with an offset as well as to a
    // larger view.
    map->scrollMap(40, 0);
    const LatLng center = map->center();
    map->setMapType("sat");
    driver.stage().resize(1200, 900);
    map->setSize({1200, 900});
    map->setMapType("map");
    loadTiles();

    EXPECT_EQ(map->getLayerById("map_layer"), streets);
    EXPECT_EQ(map->getLayerById("sat_layer"), nullptr);
    EXPECT_EQ(map->center(), center);
    // The last pixel of the 1200 by 900 view: tiles made for the old size alone would not reach
    // it.
    EXPECT_EQ(driver.colorAt({1199, 899}), TILE_COLOR);
}

TEST_F(Layers, AnAddedLayerGoesAboveThoseOfNoHigherDepth)
{
    EventLog log(*map, TileMapEvent::REBUILD_LAYERS, TileMapEvent::TILE_LAYER_ADDED);
    const auto top = customLayer("top", 2);
    top->hide();
    map->addTileLayer(top);
    EXPECT_EQ(log.take(), "rebuildLayers tileLayeradded");
    // Adding a layer does not override its wish to be hidden.
    EXPECT_FALSE(top->isVisible());

    map->addTileLayer(customLayer("bottom", 0));
    map->addTileLayer(customLayer("equal", 1));
    // Adding the same layer again does not double it, so the collection holds four. "equal" comes
    // after "bottom", yet lands above the map layer, which has no higher depth.
    map->addTileLayer(top);
    EXPECT_EQ(stack(), "bottom map_layer equal top");
    EXPECT_EQ(map->tileLayerCollection().length(), 4);
    EXPECT_EQ(map->mapType(), "custom");
}

TEST_F(Layers, ThePlaceholderStandsInForAnEmptyStack)
{
    EventLog log(*map, TileMapEvent::REBUILD_LAYERS, TileMapEvent::TILE_LAYER_REMOVED);
    map->removeTileLayer(customLayer("stranger", 1));
    EXPECT_EQ(log.take(), "");

    map->removeTileLayer(map->mapLayer());
    EXPECT_EQ(log.take(), "rebuildLayers tileLayerremoved");
    EXPECT_EQ(map->mapType(), "none");
    // The placeholder is on the screen but not counted as a layer, so the collection is empty.
    EXPECT_EQ(map->tileLayerCollection().length(), 0);

    // Handed over with the upper one first, yet stacked by depth: 8 below 9, and both above the
    // placeholder.
    map->replaceTileLayers(TileLayerCollection({customLayer("upper", 9), customLayer("lower", 8)}));
    EXPECT_EQ(stack(), "none_layer lower upper");

    makeMap({}).removeTileLayers();
    // Even without real layers the map can be dragged: 350 - 50 = 300 across and 250 - 50 = 200
    // down.
    drag({50, 50}, {350, 250});
    EXPECT_EQ(stack(), "none_layer");
    EXPECT_EQ(map->dragOffset(), QPointF(300, 200));
}

} // namespace
} // namespace kestrin::maplib
