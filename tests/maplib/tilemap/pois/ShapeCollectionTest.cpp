/*
 * Checks how collections hold shapes, share them, show them on a map within a range of zoom levels
 * and survive changes made by listeners while shapes are being removed. Collections are mostly
 * filled first and attached to the map afterwards, so holding a shape and showing it can be told
 * apart. A second fixture builds on the first and fills its collection from simulated downloads,
 * which a test answers or fails by hand. Events of the map, the shapes and the collections run
 * into one log, which is emptied whenever it is taken.
 */
#include "maplib/tilemap/ShapeCollection.h"

#include "PoiFixture.h"
#include "maplib/tilemap/RemoteCollection.h"
#include "maplib/tilemap/overlays/LineOverlay.h"
#include "maplib/tilemap/overlays/OverlayEvent.h"
#include "runtime/Error.h"

namespace kestrin::maplib {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::StrEq;
using testing::ThrowsMessage;

class Collections : public PoiFixture {
public:
    // The collection is not on a map yet. The levels are passed on unchecked, which the test of
    // levels out of range relies on.
    static std::shared_ptr<ShapeCollection>
    holding(const QString& name, const ShapeCollection::Shapes& shapes, int minZoom = 2, int maxZoom = 18)
    {
        auto collection = std::make_shared<ShapeCollection>(name);
        collection->setMinZoomLevel(minZoom);
        collection->setMaxZoomLevel(maxZoom);
        collection->add(shapes);
        return collection;
    }

    // Each call makes a new overlay from latitude 39 to 41 and longitude -101 to -99.5; the test
    // of bounds counts on these numbers.
    static std::shared_ptr<LineOverlay> line()
    {
        auto overlay = std::make_shared<LineOverlay>();
        overlay->setShapePoints({LatLng(39, -101), LatLng(41, -99.5)});
        return overlay;
    }

    // The map belongs to a base class, which is built before this member, so it exists when the
    // log subscribes to it.
    EventLog log{*map, TileMapEvent::SHAPE_ADDED, TileMapEvent::SHAPE_REMOVED, TileMapEvent::MAP_CLEARED};
};

TEST_F(Collections, HoldEachShapeOnceAndInOrder)
{
    const auto first = makePoi();
    const auto second = makePoi();
    const auto overlay = line();
    overlay->setKey("road");
    // The repeated shape and the null are dropped, so five entries leave three shapes and the
    // second POI gets index 2.
    const auto collection = holding("c", {first, overlay, first, nullptr, second});

    EXPECT_THAT(collection->getAll(), ElementsAre(first, overlay, second));
    EXPECT_THAT(collection->getAll<Poi>(), ElementsAre(first, second));
    EXPECT_EQ(collection->indexOf(*second), 2);
    EXPECT_EQ(collection->getShapeAtIndex(3), nullptr);
    EXPECT_EQ(collection->getShapeByKey("road"), overlay);
    // Shapes without a key answer to the empty one, and the earliest of them is returned.
    EXPECT_EQ(collection->getShapeByKey(""), first);

    // Limited to POIs, the call passes over both overlays, so the one that is held stays and the
    // one that is not does not spoil the result.
    EXPECT_TRUE(collection->remove<Poi>({overlay, line(), first}));
    // The second POI is removed here, but the result is false because the first had already gone.
    EXPECT_FALSE(collection->remove({first, second}));
    EXPECT_THAT(collection->getAll(), ElementsAre(overlay));
    EXPECT_TRUE(first->parentCollections().empty());

    // Replaces the POIs alone; the overlay keeps its place in front.
    collection->replace<Poi>({first});
    EXPECT_THAT(collection->getAll(), ElementsAre(overlay, first));
}

TEST_F(Collections, BoundPoisAndOverlaysTogether)
{
    EXPECT_FALSE(holding("c", {std::make_shared<LineOverlay>()})->boundingRect());
    // The line reaches north to 41 and the POI lies at 42, so the POI sets the top edge and the
    // line the other three.
    EXPECT_EQ(holding("c", {line(), std::make_shared<Poi>(LatLng(42, -100))})->boundingRect(),
              RectLL(LatLng(42, -101), LatLng(39, -99.5)));
}

TEST_F(Collections, ACloneSharesTheShapesButNotTheMap)
{
    const auto poi = makePoi();
    const auto original = holding("c", {poi}, 3, 8);
    original->setDeclutter(false);
    // The original has to be on the map before it is cloned, or the check that the copy is not
    // would prove nothing.
    original->setMap(map.get());

    auto copy = original->clone();
    EXPECT_EQ(std::tuple(copy->name(), copy->minZoomLevel(), copy->maxZoomLevel(), copy->declutter()),
              std::tuple("c", 3, 8, false));
    EXPECT_FALSE(copy->isOnMap());
    EXPECT_THAT(poi->parentCollections(), ElementsAre(Eq(original.get()), Eq(copy.get())));
    // A collection that ends takes itself off the list its shapes keep of their parents.
    copy.reset();
    EXPECT_THAT(poi->parentCollections(), ElementsAre(Eq(original.get())));
}

TEST_F(Collections, ALevelOutOfRangeOpensThatEndOfTheWindow)
{
    // A minimum of 18 falls back to 2, while 17 is accepted; a maximum of 1 or 19 falls back to
    // 18, while 2 is accepted. The ends are checked apart from each other, so 17 and 2 stay
    // although no level fits between them.
    const int cases[][4] = {{18, 1, 2, 18}, {1, 19, 2, 18}, {17, 2, 17, 2}};
    for (const auto& [min, max, expectedMin, expectedMax] : cases) {
        const auto collection = holding("c", {}, min, max);
        EXPECT_EQ(collection->minZoomLevel(), expectedMin);
        EXPECT_EQ(collection->maxZoomLevel(), expectedMax);
    }
}

TEST_F(Collections, ShowTheirShapesOnlyInsideTheZoomWindow)
{
    const auto poi = makePoi();
    const auto overlay = line();
    log.watch(*poi, PoiEvent::REMOVED);
    log.watch(*overlay, OverlayEvent::REMOVED);
    const auto collection = holding("c", {poi, overlay}, 9, 10);
    map->getShapeCollection();

    map->addShapeCollection(collection);
    EXPECT_EQ(log.take(), "shapeadded shapeadded");
    EXPECT_TRUE(isPlaced(*poi) && overlay->parent() == &map->shapeLayer());

    // Level 11 lies outside 9 to 10. The shapes leave the display but not their collection, so
    // they report their own removal and the map reports none.
    map->setZoomLevel(11);
    EXPECT_EQ(log.take(), "removed overlayremoved");
    EXPECT_FALSE(isPlaced(*poi) || overlay->parent() || poi->map());

    map->setZoomLevel(9);
    EXPECT_TRUE(poi->isVisible());

    // Taking the collection off the map does remove its shapes from it, so the map's event now
    // follows that of each shape. The collection still holds both afterwards.
    collection->setMap(nullptr);
    EXPECT_EQ(log.take(), "removed shaperemoved overlayremoved shaperemoved");
    EXPECT_EQ(icons().numChildren() + shadows().numChildren() + map->shapeLayer().numChildren(), 0);
    EXPECT_EQ(collection->length(), 2);
}

TEST_F(Collections, AShapeStaysWhileAnotherCollectionShowsIt)
{
    const auto poi = addPoi();
    // The POI is now in two collections on the map: the one addPoi put it in, and this one, which
    // shows it up to level 10. It is still displayed once.
    const auto other = holding("other", {poi}, 2, 10);
    map->addShapeCollection(other);
    EXPECT_THAT(map->displayedPois(), ElementsAre(poi));
    log.take();

    // The other collection goes on showing the POI, so the map reports the clearing but no shape
    // removed.
    map->removeShapes();
    EXPECT_EQ(log.take(), "mapcleared");
    EXPECT_TRUE(isPlaced(*poi));

    map->addShape(poi);
    // This hides the other collection, so the POI now depends on the one it was just added to
    // again. Removing it there takes it off the display.
    map->setZoomLevel(11);
    EXPECT_TRUE(isPlaced(*poi));
    map->removeShape(poi);
    EXPECT_FALSE(isPlaced(*poi));
}

TEST_F(Collections, ClearingTakesWhatWasHeldWhenItBegan)
{
    const auto first = addPoi();
    const auto second = addPoi();
    const auto late = makePoi();
    // Adds a shape in the middle of the clearing. The POI's own event comes before the map's, so
    // "shapeadded" is logged ahead of the first "shaperemoved", and the late shape is not swept
    // away with the others.
    first->addEventListener(PoiEvent::REMOVED, this, [&] { map->addShape(late); });
    log.take();

    map->removeShapes();
    EXPECT_EQ(log.take(), "shapeadded shaperemoved shaperemoved mapcleared");
    EXPECT_THAT(map->shapes(), ElementsAre(late));
    EXPECT_TRUE(isPlaced(*late));
    EXPECT_FALSE(isPlaced(*first) || isPlaced(*second));
}

TEST_F(Collections, NamesAreUniqueOnAMap)
{
    EXPECT_TRUE(map->getShapeCollections().empty());
    const auto first = ShapeCollection::create("c", map.get());
    // A taken name does not raise an error here: the collection is made but left off the map, so
    // the POI added to it gets no icon. Renaming a collection that is on the map does throw.
    const auto refused = ShapeCollection::create("c", map.get());
    refused->add(makePoi());

    EXPECT_FALSE(refused->isOnMap());
    EXPECT_EQ(icons().numChildren(), 0);
    EXPECT_EQ(map->getShapeCollection("absent"), nullptr);
    EXPECT_THAT([&] { first->setName("default"); },
                ThrowsMessage<Error>(StrEq("Map already has a shape collection with the name: \"default\"")));
    EXPECT_THAT(map->shapeCollectionNames(), ElementsAre("c", "default"));
    EXPECT_THAT(ShapeCollection().name().toStdString(), testing::MatchesRegex("ZV[0-9]{1,6}"));
}

TEST_F(Collections, MoveFromOneMapToAnotherAndOutliveIt)
{
    const auto poi = makePoi();
    poi->setInfoContent("Text");
    const auto collection = holding("c", {poi});
    map->addShapeCollection(collection);
    poi->showInfoWindow();

    auto other = std::make_shared<TileMap>(KEY, 10, poi->latLng());
    // A collection is on one map at a time, so adding it here takes it off the first map and
    // closes the window open there.
    other->addShapeCollection(collection);
    poi->showInfoWindow();
    EXPECT_EQ(map->getShapeCollection("c"), nullptr);
    EXPECT_TRUE(info().isHidden());
    EXPECT_EQ(other->infoWindow()->getOpener(), poi.get());

    // The collection and its POI outlive the map, forget it, and can be added to another.
    other.reset();
    EXPECT_FALSE(collection->isOnMap() || poi->map());
    map->addShapeCollection(collection);
    EXPECT_TRUE(isPlaced(*poi));
}

TEST_F(Collections, ListenersMayChangeTheCollectionsBeingWalked)
{
    const auto first = makePoi();
    const auto second = makePoi();
    const auto collection = holding("c", {first, second, makePoi()});
    map->addShapeCollection(collection);
    // Runs while the outer removal is still walking the shapes. It removes the same collection
    // again, drops the shape the walk has yet to reach and adds a collection to the map, so the
    // walk must not depend on lists that change under it.
    second->addEventListener(PoiEvent::REMOVED, this, [&] {
        map->removeShapeCollection(collection);
        collection->remove(collection->getShapeAtIndex(2));
        ShapeCollection::create(std::nullopt, map.get());
    });

    map->removeShapeCollection(collection);
    EXPECT_EQ(icons().numChildren(), 0);
    EXPECT_EQ(map->shapeCollectionCount(), 2);
}

/// A shape that is neither a POI nor an overlay.
struct Stranger : EventDispatcher, IShape {
    EventDispatcher& dispatcher() override { return *this; }
    void draw() override {}
    void setMap(TileMap*) override {}
};

TEST_F(Collections, RefuseToShowAShapeOfAnUnknownKind)
{
    // Holding such a shape is allowed; it is refused when the collection is put on a map.
    const auto collection = holding("c", {std::make_shared<Stranger>()});
    EXPECT_THAT([&] { map->addShapeCollection(collection); },
                ThrowsMessage<Error>(StrEq("ShapeCollection unknown type of shape")));
}

/// Makes a POI for each letter and a stranger for each star, and cannot read a question mark.
struct LetterDeserializer : ShapeDeserializer {
    ShapeCollection::Shapes deserializeData(const QString& document) override
    {
        if (document.contains('?')) {
            throw Error("Unreadable");
        }
        ShapeCollection::Shapes shapes;
        for (const QChar character : document) {
            // The outer pointer type gives both branches a common type, since a pointer to
            // Stranger and one to Poi do not convert to each other.
            shapes.push_back(character == '*' ? std::shared_ptr<IShape>(std::make_shared<Stranger>())
                                              : std::make_shared<Poi>(LatLng(40, -100)));
        }
        return shapes;
    }
};

class RemoteCollections : public Collections {
public:
    void
    download(const RemoteCollection::DeserializerClass& deserializer = std::make_unique<LetterDeserializer>)
    {
        // Creating the collection also starts its first download, so tests can answer a request
        // without calling update.
        remote = RemoteCollection::create("http://maps.test/shapes", deserializer, std::nullopt, map.get());
        log.watch(*remote, RemoteCollection::REMOTE_COLLECTION_LOADED,
                  RemoteCollection::REMOTE_COLLECTION_FAILED);
    }

    std::shared_ptr<RemoteCollection> remote;
};

TEST_F(RemoteCollections, AddTheShapesOfEachCompletedDownload)
{
    download();
    http.last("/shapes").respond("ab");
    EXPECT_EQ(log.take(), "shapeadded shapeadded remoteCollectionLoaded");

    // A second update before the answer leaves one request pending. Its shape joins the two
    // already there, which makes three icons.
    remote->update();
    remote->update();
    EXPECT_FALSE(remote->isLoaded());
    ASSERT_EQ(http.pending("/shapes").size(), 1U);
    http.last("/shapes").respond("c");
    EXPECT_EQ(icons().numChildren(), 3);
    EXPECT_TRUE(remote->isLoaded());
}

TEST_F(RemoteCollections, ReportEveryKindOfFailure)
{
    download();
    // Four failures follow, each with the same event: a lost request, a security error, a document
    // that cannot be read, and a readable one without a deserializer.
    http.last("/shapes").fail();
    remote->update();
    http.last("/shapes").fail(HttpFailure::Kind::Security);
    remote->update();
    http.last("/shapes").respond("a?");
    download(nullptr);
    http.last("/shapes").respond("a");

    EXPECT_EQ(log.take(), QStringList(4, "remoteCollectionFailed").join(' '));
    EXPECT_EQ(icons().numChildren(), 0);
}

TEST_F(RemoteCollections, TakeNoneOfADocumentThatHoldsAShapeOfAnUnknownKind)
{
    // Off the map nothing is shown, so a check made while showing would miss the unknown shape.
    // The document has to be refused there as well, including the "a" that precedes the star.
    for (TileMap* attachedTo : {map.get(), static_cast<TileMap*>(nullptr)}) {
        download();
        remote->setMap(attachedTo);
        http.last("/shapes").respond("a*b");
        EXPECT_EQ(log.take(), "remoteCollectionFailed");
        EXPECT_EQ(remote->length(), 0);
        EXPECT_EQ(icons().numChildren(), 0);
    }
}

} // namespace
} // namespace kestrin::maplib
