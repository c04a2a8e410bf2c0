/*
 * Checks icons made from pictures in hand and icons that fetch theirs: size, anchors, shadow,
 * label, cloning, and the sharing of loaded pictures. Icons fetched from one address at one size
 * wait for the same request and share one look, which the tests compare. An icon leaves that look
 * once it gets a label, a child or an effect of its own, and whole frames are compared to see that
 * its neighbour is untouched. The tests answer the requests themselves, so they decide which icons
 * are made before and after an answer.
 */
#include "maplib/tilemap/pois/MapIcon.h"

#include "maplib/tilemap/pois/ImageMapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Effect.h"
#include "support/MapTest.h"

#include <QPainter>

#include <functional>

namespace kestrin::maplib {
namespace {

std::shared_ptr<Bitmap> redBitmap(QSize size)
{
    return std::make_shared<Bitmap>(solidImage(size, Qt::red));
}

// Paints one pixel and reads it back. The point may be negative, as a picture can start to the
// left of its origin and above it.
QColor colorOf(const DisplayObject& object, QPointF point)
{
    return capture(object, {point, QSizeF(1, 1)}).pixelColor(0, 0);
}

using MapIconTest = MapTest;

TEST_F(MapIconTest, CentresItsAnchorsOnTheImage)
{
    // -1 takes that side from the picture. The anchor is minus half the size with its fraction
    // dropped first: 15.8 by 9.2 counts as 15 by 9 and gives (-7.5, -4.5), though the size is
    // recorded in full.
    const struct {
        QSizeF asked;
        QSizeF recorded;
        QPointF anchor;
    } cases[] = {
        {{-1, -1}, {40, 30}, {-20, -15}},
        {{15, -1}, {15, 30}, {-7.5, -15}},
        {{15.8, 9.2}, {15.8, 9.2}, {-7.5, -4.5}},
    };
    for (const auto& row : cases) {
        MapIcon icon;
        icon.setImage(redBitmap({40, 30}), row.asked.width(), row.asked.height());
        EXPECT_EQ(QSizeF(icon.getWidth(), icon.getHeight()), row.recorded);
        EXPECT_EQ(icon.localBounds().size(), row.recorded);
        EXPECT_EQ(icon.anchorOffset(), row.anchor);
        EXPECT_EQ(icon.infoWindowAnchor(), QPointF(0, row.anchor.y()));

        // The last argument keeps the anchor where it was, although the image is now 4 by 4.
        icon.setImage(redBitmap({2, 2}), 4, 4, false);
        EXPECT_EQ(icon.anchorOffset(), row.anchor);
        EXPECT_EQ(icon.numChildren(), 1);
        icon.setSize(32, 32);
        EXPECT_EQ(icon.anchorOffset(), QPointF(-16, -16));
    }
    EXPECT_THROW(MapIcon().setImage(nullptr), Error);
}

TEST_F(MapIconTest, HasItsPoiPlaceANewAnchorAndShadow)
{
    const auto icon = std::make_shared<MapIcon>();
    icon->setImage(redBitmap({20, 20}));
    map->addShape(std::make_shared<Poi>(map->pixToLL({100.5, 100.5}), icon));

    icon->setAnchorOffset({-1, -2});
    // The anchor is added to the pixel of the Poi at (100, 100). The shadow below adds its offset
    // to that: (99 + 3, 98 + 4).
    EXPECT_EQ(icon->position(), QPointF(99, 98));
    icon->setShadow(redBitmap({4, 4}), 3, 4, 8, 2);
    EXPECT_EQ(icon->shadow()->boundsIn(map.get()), QRectF(102, 102, 8, 2));
}

TEST_F(MapIconTest, HangsItsLabelUnderTheImage)
{
    MapIcon icon;
    icon.setImage(redBitmap({15, 15}));
    icon.setLabelVisible(false);
    // Hiding a label that was never set creates none, while showing it creates an empty one in the
    // default size of 9.
    EXPECT_FALSE(icon.label());
    icon.setLabelVisible(true);
    EXPECT_EQ(icon.label(), "");
    EXPECT_EQ(icon.labelFormat().size, 9);

    icon.setLabel("Gate", TextFormat{.size = 14});
    icon.setLabel("Gym");
    EXPECT_EQ(icon.labelFormat().size, 14);
    EXPECT_EQ(icon.children().last()->position(), QPointF(-42, 15));
}

TEST_F(MapIconTest, CloningLeavesTheSourceItsPictures)
{
    const auto square = std::make_shared<VectorShape>();
    square->drawing().beginFill(0x0000FF);
    // Starts at (-4, -4), so a clone that moved the picture to its origin would have nothing at
    // (-3, -3).
    square->drawing().drawRect({-4, -4, 10, 10});
    MapIcon icon;
    icon.setImage(square);
    icon.setShadow(redBitmap({4, 4}), 2, 9, 8, 8);
    icon.setAnchorOffset({1, 2});
    icon.setLabel("Gate", TextFormat{.size = 14});
    icon.setLabelVisible(false);

    const auto clone = icon.clone();
    EXPECT_EQ(colorOf(icon, {-3, -3}), Qt::blue);
    EXPECT_EQ(colorOf(*clone, {-3, -3}), Qt::blue);
    EXPECT_NE(clone->shadow(), icon.shadow());
    EXPECT_EQ(clone->shadow()->width(), 8);
    EXPECT_EQ(clone->shadowOffset(), QPointF(2, 9));
    EXPECT_EQ(clone->anchorOffset(), QPointF(1, 2));
    EXPECT_EQ(clone->label(), "Gate");
    // The text is cloned but not its format, which falls back to size 9.
    EXPECT_EQ(clone->labelFormat().size, 9);
    EXPECT_FALSE(clone->isLabelVisible());
}

TEST_F(MapIconTest, IconsOfOneAddressAndSizeShareOneLoadAndOneLook)
{
    std::vector<std::shared_ptr<ImageMapIcon>> icons;
    for (const int size : {12, 12, 24}) {
        icons.push_back(std::make_shared<ImageMapIcon>());
        icons.back()->setImageURL("http://pictures.test/cone", size, size);
    }
    // One request for the two icons of 12 pixels and one for the 24: pictures are shared by size
    // as well as by address.
    ASSERT_EQ(http.sent("cone").size(), 2U);
    http.sent("cone").at(0)->respondWithImage(solidImage({3, 3}, Qt::red));
    http.sent("cone").at(1)->respondWithImage(solidImage({3, 3}, Qt::blue));
    ImageMapIcon later;
    later.setImageURL("http://pictures.test/cone", 12, 12);
    EXPECT_EQ(http.sent("cone").size(), 2U);

    for (const ImageMapIcon* icon : {icons[0].get(), icons[1].get(), &later}) {
        EXPECT_EQ(icon->localBounds(), QRectF(0, 0, 12, 12));
        EXPECT_EQ(colorOf(*icon, {11, 11}), Qt::red);
        EXPECT_EQ(icon->sharedLook(), icons[0]->sharedLook());
    }
    EXPECT_EQ(colorOf(*icons[2], {23, 23}), Qt::blue);
    EXPECT_NE(icons[2]->sharedLook(), icons[0]->sharedLook());
    // Without this the equal looks above could all be null.
    EXPECT_TRUE(icons[0]->sharedLook());

    icons[0]->setLabel("A");
    icons[1]->addNew<Bitmap>(solidImage({3, 3}, Qt::green));
    later.setEffects({GlowEffect{}});
    EXPECT_FALSE(icons[0]->sharedLook());
    EXPECT_FALSE(icons[1]->sharedLook());
    EXPECT_FALSE(later.sharedLook());
}

TEST_F(MapIconTest, AFailedLoadIsNotSharedSoTheNextIconAsksAgainOnce)
{
    const auto fetch = [] {
        auto icon = std::make_shared<ImageMapIcon>();
        icon->setImageURL("http://pictures.test/cone", 12, 12);
        return icon;
    };
    const auto waited = fetch();
    const auto alsoWaited = fetch();
    ASSERT_EQ(http.sent("cone").size(), 1U);
    http.last("cone").fail();

    // The failure was not kept, so this icon sends the second request, and the next one joins it
    // while it is pending. The two that waited for the first stay empty.
    const auto later = fetch();
    const auto sharesTheRetry = fetch();
    ASSERT_EQ(http.sent("cone").size(), 2U);
    http.last("cone").respondWithImage(solidImage({12, 12}, Qt::red));
    const auto afterTheRetry = fetch();
    EXPECT_EQ(http.sent("cone").size(), 2U);

    for (const auto& icon : {waited, alsoWaited}) {
        EXPECT_TRUE(icon->localBounds().isEmpty());
    }
    for (const auto& icon : {later, sharesTheRetry, afterTheRetry}) {
        EXPECT_EQ(colorOf(*icon, {11, 11}), Qt::red);
        EXPECT_EQ(icon->sharedLook(), later->sharedLook());
    }
    EXPECT_NE(waited->sharedLook(), later->sharedLook());
}

TEST_F(MapIconTest, AnIconOfASharedLookWithPixelsOfItsOwnPaintsAsItWouldAlone)
{
    // Blue in the top-left quarter, so that a turn or a clip shows.
    QImage picture = solidImage({12, 12}, Qt::red);
    QPainter(&picture).fillRect(0, 0, 6, 6, Qt::blue);
    const auto fetched = [&](QPointF position) {
        auto icon = std::make_shared<ImageMapIcon>();
        icon->setImageURL("http://pictures.test/cone", 12, 12);
        // May find nothing to answer, since an icon whose picture is already loaded sends no
        // request.
        for (const auto& request : http.pending("cone")) {
            request->respondWithImage(picture);
        }
        icon->setPosition(position);
        return icon;
    };
    const std::pair<const char*, std::function<void(ImageMapIcon&)>> changes[] = {
        {"a clip", [](ImageMapIcon& icon) { icon.setClipRect(QRectF(0, 0, 12, 6)); }},
        {"a mask",
         [](ImageMapIcon& icon) {
             // A mask on no parent lies beside the icon.
             const auto mask = redBitmap({6, 12});
             mask->setPosition(icon.position());
             icon.setMask(mask);
         }},
        {"a filter", [](ImageMapIcon& icon) { icon.setEffects({GlowEffect{}}); }},
        {"a label", [](ImageMapIcon& icon) { icon.setLabel("A"); }},
        {"its image hidden", [](ImageMapIcon& icon) { icon.image()->setVisible(false); }},
        {"its image moved",
         [](ImageMapIcon& icon) {
             icon.image()->setPosition({0.5, 0.5});
         }},
        {"its image faded", [](ImageMapIcon& icon) { icon.image()->setAlpha(0.5); }},
        {"a turn", [](ImageMapIcon& icon) { icon.setRotation(90); }},
        {"its alpha", [](ImageMapIcon& icon) { icon.setAlpha(0.5); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        QImage alone;
        {
            // The reference frame: the same change on an icon with no neighbour on the stage.
            StageDriver stage({160, 60});
            const auto icon = fetched({20, 20});
            stage.root().addChild(icon);
            change(*icon);
            // The 20 pixels around the icon leave room for what a change paints outside it; a turn
            // by 90, for one, moves it to 8 to 20 across.
            alone = stage.frame().copy(0, 0, 60, 60);
        }
        StageDriver stage({160, 60});
        const auto first = fetched({100, 20});
        const auto icon = fetched({20, 20});
        stage.root().addChild(first);
        stage.root().addChild(icon);
        // Painted once before the change, so that anything kept from this frame would show up as
        // stale in the next.
        const QImage before = stage.frame();
        change(*icon);
        const QImage after = stage.frame();
        EXPECT_EQ(after.copy(0, 0, 60, 60), alone);
        EXPECT_EQ(after.copy(80, 0, 60, 60), before.copy(80, 0, 60, 60));
        EXPECT_TRUE(first->sharedLook());
    }
}

TEST_F(MapIconTest, StretchesAFetchedPictureAndKeepsItsSizeWithoutOne)
{
    ImageMapIcon icon;
    icon.setImageURL("http://pictures.test/missing", 29, 29);
    http.last("missing").fail();
    // The anchor comes from the size asked for, so it holds even when no picture arrives.
    EXPECT_EQ(icon.anchorOffset(), QPointF(-14.5, -14.5));
    EXPECT_TRUE(icon.localBounds().isEmpty());

    icon.setImageURL("http://pictures.test/cone", 12, 20);
    http.last("cone").respondWithImage(solidImage({3, 3}, Qt::red));
    icon.setSize(40, 40);
    // A later setSize does not stretch the fetched picture again.
    EXPECT_EQ(icon.localBounds(), QRectF(0, 0, 12, 20));
    EXPECT_EQ(colorOf(icon, {10, 18}), Qt::red);
}

TEST_F(MapIconTest, ACloneFetchesItsPicturesAnew)
{
    ImageMapIcon icon;
    icon.setImageURL("http://pictures.test/cone", 12, 20);
    icon.setShadowURL("http://pictures.test/shade", 3, 4, 16, 6);
    icon.setAnchorOffset({-6, -20});
    // Forgets the requests of the source, so the ones answered below can only be the clone's.
    http.clear();

    const auto clone = icon.clone();
    http.last("cone").respondWithImage(solidImage({3, 3}, Qt::red));
    http.last("shade").respondWithImage(solidImage({3, 3}, Qt::black));
    EXPECT_EQ(clone->localBounds(), QRectF(0, 0, 12, 20));
    EXPECT_EQ(clone->shadow()->localBounds(), QRectF(0, 0, 16, 6));
    EXPECT_EQ(clone->shadowOffset(), QPointF(3, 4));
    // Kept as set: centring on the 12 by 20 picture would give (-6, -10).
    EXPECT_EQ(clone->anchorOffset(), QPointF(-6, -20));

    icon.setImage(redBitmap({2, 2}));
    // A picture handed over directly is not passed on to the clone.
    EXPECT_FALSE(icon.clone()->image());
}

} // namespace
} // namespace kestrin::maplib
