/*
 * Checks the display tree mostly by its pixels: tests build small scenes of coloured boxes on a
 * stage of 200 by 100, then read single colours or whole frames from the driver. Around that they
 * check child order and stage events, bounds and hits through transforms, masks, blending, effects
 * and cached pictures. Where the amount of painting matters, they count paint calls, compare image
 * keys or ask the driver whether it repaints.
 */
#include "runtime/Error.h"
#include "runtime/Numbers.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BlockBitmap.h"
#include "runtime/display/Renderer.h"
#include "support/EventLog.h"
#include "support/RuntimeTest.h"
#include "support/StageDriver.h"

#include <map>

namespace kestrin {
namespace {

constexpr QRgb WHITE = 0xFFFFFF;
constexpr QRgb RED = 0xFF0000;
constexpr QRgb BLUE = 0x0000FF;

// The rectangle is drawn at the box's own origin and the box is then moved into place, so a later
// rotation or scale turns about its top left corner.
std::shared_ptr<DisplayContainer> addBox(DisplayContainer& parent, const QRectF& rect, QRgb color = RED)
{
    auto box = parent.addNew<DisplayContainer>();
    box->drawing().beginFill(color);
    box->drawing().drawRect({{}, rect.size()});
    box->setPosition(rect.topLeft());
    return box;
}

/// A cached box that counts how often it is painted, and that may look like others.
class CountedBox : public DisplayObject {
public:
    // A null look means that the box shares its picture with no other.
    explicit CountedBox(std::shared_ptr<SharedLook> look) : _look(std::move(look)) { setCacheAsBitmap(true); }

    QRectF contentBounds() const override { return {0, 0, 10, 10}; }
    void paintContent(QPainter& painter) const override
    {
        ++paintings;
        // The edges lie on half pixels, so their blending shows the fraction of a pixel at which
        // the box was painted.
        painter.fillRect(QRectF(2.5, 2.5, 5, 5), QColor(RED));
    }
    SharedLook* sharedLook() const override { return _look.get(); }

    // Shared by all boxes, so a test sets it to 0 before the frame it wants to count.
    static inline int paintings = 0;

private:
    std::shared_ptr<SharedLook> _look;
};

class DisplayTree : public RuntimeTest {
protected:
    StageDriver driver{{200, 100}};
    // Refers into the driver, which therefore has to be declared first.
    DisplayContainer& root = driver.root();
};

TEST_F(DisplayTree, KeepsChildrenInOrderAndTellsThemOfTheStage)
{
    const auto group = std::make_shared<DisplayContainer>();
    const auto lower = addBox(*group, {0, 0, 10, 10}, RED);
    const auto upper = addBox(*group, {0, 0, 10, 10}, BLUE);
    EventLog log(*lower, DisplayObject::ADDED_TO_STAGE, DisplayObject::REMOVED_FROM_STAGE);
    root.addChild(group);
    EXPECT_EQ(driver.colorAt({5, 5}), BLUE);
    // Adding a child that is already there moves it to the top.
    group->addChild(lower);
    EXPECT_EQ(driver.colorAt({5, 5}), RED);
    // The group already contains upper, so this would close a loop.
    EXPECT_THROW(upper->addChild(group), Error);

    // Removes the group again while its removal is still being announced. The event must still
    // come just once.
    lower->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, [&] { group->removeFromParent(); });
    root.removeChild(*group);
    EXPECT_EQ(log.take(), "addedToStage removedFromStage");
    EXPECT_EQ(lower->stage(), nullptr);
}

TEST_F(DisplayTree, ManyChildrenGoInAtOnceEachAtTheIndexItHasAmongAll)
{
    const auto group = root.addNew<DisplayContainer>();
    const auto elsewhere = std::make_shared<DisplayContainer>();
    std::map<const DisplayObject*, QString> names;
    const auto made = [&](const QString& name, DisplayContainer* parent = nullptr) {
        auto child = std::make_shared<DisplayObject>();
        names[child.get()] = name;
        if (parent) {
            parent->addChild(child);
        }
        return child;
    };
    const auto order = [&] {
        QStringList shown;
        for (const auto& child : group->children()) {
            shown << names[child.get()];
        }
        return shown.join(' ');
    };
    made("a", group.get());
    const auto b = made("b", group.get());
    made("c", group.get());
    const auto moved = made("x", elsewhere.get());
    const auto last = made("z");
    EventLog log(*last, DisplayObject::ADDED_TO_STAGE);

    // Indexes count in the finished list: y lands at 2 with x and a before it. Those out of range
    // are clamped, so -3 means the front and 40 the end.
    group->addChildrenAt({{-3, moved}, {2, made("y")}, {40, last}});
    EXPECT_EQ(order(), "x a y b c z");
    EXPECT_EQ(moved->parent(), group.get());
    EXPECT_EQ(elsewhere->numChildren(), 0);
    EXPECT_EQ(group->childIndex(*last), 5);
    EXPECT_EQ(log.take(), "addedToStage");

    group->addChildrenAt({{0, b}});
    EXPECT_EQ(order(), "b x a y c z");
    // The null entry makes the whole call fail, so w isn't added either, as the unchanged order
    // shows.
    EXPECT_THROW(group->addChildrenAt({{0, made("w")}, {1, nullptr}}), Error);
    EXPECT_THROW(group->addChildrenAt({{0, group}}), Error);
    EXPECT_EQ(order(), "b x a y c z");
}

TEST_F(DisplayTree, MeasuresAndHitsThroughTransforms)
{
    const auto outer = root.addNew<DisplayContainer>();
    outer->setPosition({50, 10});
    outer->setScale(2, 2);
    const auto box = addBox(*outer, {0, 0, 20, 10});
    box->setRotation(90);
    EXPECT_EQ(box->boundsIn(outer.get()), QRectF(-10, 0, 10, 20));
    // The rotated box spans -10 to 0 across and 0 to 20 down. Doubled and moved by (50, 10), that
    // becomes 30 to 50 and 10 to 50.
    EXPECT_EQ(box->boundsIn(nullptr), QRectF(30, 10, 20, 40));

    const auto shape = root.addNew<VectorShape>();
    shape->drawing().beginFill(RED, 0);
    shape->drawing().drawCircle({100, 50}, 20);
    // The second circle lies within the same fill and so cuts a hole: 15 pixels from the centre is
    // a hit, the centre itself is not.
    shape->drawing().drawCircle({100, 50}, 10);
    shape->drawing().endFill();
    shape->drawing().setLineStyle({.width = 6});
    shape->drawing().moveTo({140, 0});
    shape->drawing().lineTo({200, 60});
    EXPECT_TRUE(shape->hitTestPoint({115, 50}));
    EXPECT_FALSE(shape->hitTestPoint({100, 50}));
    // The line passes through (170, 30) at 45 degrees, so these points lie about 2.1 and 4.2
    // pixels from it, and half its width is 3.
    EXPECT_TRUE(shape->hitTestPoint({170, 33}));
    EXPECT_FALSE(shape->hitTestPoint({170, 36}));
}

TEST_F(DisplayTree, AMaskClipsAndFollowsChanges)
{
    const auto box = addBox(root, {0, 0, 200, 100});
    const auto mask = addBox(root, {0, 0, 50, 50}, BLUE);
    box->setMask(mask);
    // The mask isn't painted itself, or this pixel would be blue.
    EXPECT_EQ(driver.colorAt({49, 49}), RED);
    EXPECT_EQ(driver.colorAt({50, 49}), WHITE);
    mask->setX(100);
    EXPECT_EQ(driver.colorAt({49, 49}), WHITE);
    // The mask lies on top here, yet the hit goes to the box it clips.
    EXPECT_EQ(driver.stage().objectAt({120, 10}), box.get());
}

TEST_F(DisplayTree, AnErasingChildCutsOnlyItsGroup)
{
    addBox(root, {0, 0, 200, 100}, BLUE);
    const auto group = addBox(root, {0, 0, 100, 100}, RED);
    // As a group the box is blended on its own first, so the erasing child removes the red and not
    // the blue beneath.
    group->setBlendMode(BlendMode::Group);
    addBox(*group, {40, 40, 20, 20})->setBlendMode(BlendMode::Erase);
    EXPECT_EQ(driver.colorAt({30, 50}), RED);
    EXPECT_EQ(driver.colorAt({50, 50}), BLUE);
}

TEST_F(DisplayTree, EffectsPaintBeyondTheObject)
{
    const auto box = addBox(root, {50, 30, 40, 40});
    box->setEffects({DropShadowEffect{.distance = 20, .angle = 0, .color = BLUE}});
    EXPECT_EQ(driver.colorAt({70, 50}), RED);
    // The shadow is the box moved 20 to the right and ends at 110, while the box itself ends at
    // 90.
    EXPECT_EQ(driver.colorAt({100, 50}), BLUE);
    box->setEffects({GlowEffect{.color = BLUE, .blurX = 10, .blurY = 10, .strength = 20}});
    EXPECT_EQ(driver.colorAt({47, 50}), BLUE);
    box->setEffects({BlurEffect{10, 10}});
    // The blur averages 11 pixels, 45 to 55, around the first column of the box. Five of them are
    // white and the red ones have no green.
    EXPECT_NEAR(qGreen(driver.colorAt({50, 50})), 255 * 5 / 11, 2);
}

TEST_F(DisplayTree, AGradientCanBlendInLinearLight)
{
    Drawing& drawing = root.drawing();
    drawing.beginFill(Gradient{.stops = {{0x000000, 1, 0}, {WHITE, 1, 255}},
                               .box = {0, 0, 200, 100},
                               .interpolation = Gradient::Interpolation::LinearRgb});
    drawing.drawRect({0, 0, 200, 100});
    // Half the light of white is about 188 as an sRGB value; blending the stored values directly
    // would give about 128.
    EXPECT_NEAR(qRed(driver.colorAt({100, 50})), 188, 2);
}

TEST_F(DisplayTree, ACacheIsBoundedByTheViewAndRenewedOnlyByAChange)
{
    const auto cached = addBox(root, {-5000, -5000, 10'000, 10'000});
    cached->setCacheAsBitmap(true);
    const auto spot = addBox(*cached, {5000, 5000, 10, 10}, BLUE);
    EXPECT_EQ(driver.colorAt({5, 5}), BLUE);
    const QImage first = cached->layer()->image;
    // The box is 10,000 wide, but its picture may reach no more than 256 pixels beyond the view on
    // either side.
    EXPECT_LE(first.width(), 200 + 2 * 256);

    cached->setX(-4950);
    EXPECT_EQ(driver.colorAt({55, 5}), BLUE);
    // The same key means the same image, so a move of 50 pixels was served without painting anew.
    EXPECT_EQ(cached->layer()->image.cacheKey(), first.cacheKey());

    // A change within the subtree must renew the picture, or the blue spot would stay.
    spot->setVisible(false);
    EXPECT_EQ(driver.colorAt({55, 5}), RED);
    // Moves far beyond the area the first picture could cover.
    cached->setX(-2000);
    EXPECT_EQ(driver.colorAt({55, 5}), RED);

    cached->setVisible(false);
    // A hidden object gives up its picture and gets a new one when it is shown again.
    EXPECT_FALSE(cached->layer());
    EXPECT_EQ(driver.colorAt({55, 5}), WHITE);
    cached->setVisible(true);
    EXPECT_EQ(driver.colorAt({55, 5}), RED);
}

TEST_F(DisplayTree, ObjectsOfOneLookArePaintedOnceAndLookAsTheirOwnPicturesWould)
{
    const auto look = std::make_shared<SharedLook>();
    std::vector<std::shared_ptr<CountedBox>> boxes;
    for (int box = 0; box < 8; ++box) {
        boxes.push_back(root.addNew<CountedBox>(box < 6 ? look : nullptr));
        boxes.back()->setPosition({box * 20 + 3.25, 40});
    }
    CountedBox::paintings = 0;
    const QImage frame = driver.frame();
    // One painting serves the six boxes of the common look, and the two without a look take one
    // each.
    EXPECT_EQ(CountedBox::paintings, 3);
    EXPECT_FALSE(boxes.front()->layer());
    for (const auto& box : boxes) {
        // Column 141 is where the last box is cut out, at 143 - 2. It has no shared look, so it
        // serves as the model for the others.
        EXPECT_EQ(frame.copy(toInt(box->x()) - 2, 38, 14, 14), frame.copy(141, 38, 14, 14));
    }

    // This box leaves the stage and the next one is doubled in size, so it can't use the common
    // picture. That one painting is all that may be added.
    boxes[2]->setX(300);
    boxes[3]->setScale(2, 2);
    CountedBox::paintings = 0;
    EXPECT_EQ(driver.colorAt({70, 50}), RED);
    EXPECT_EQ(driver.colorAt({8, 45}), RED);
    EXPECT_EQ(CountedBox::paintings, 1);
}

TEST_F(DisplayTree, StaysSharpAtTwiceThePixels)
{
    addBox(root, {10.5, 0, 10, 10});
    const auto cached = root.addNew<DisplayContainer>();
    cached->setCacheAsBitmap(true);
    addBox(*cached, {50.5, 0, 10, 10});
    const QImage frame = driver.frame(2);
    // At two pixels to the unit, 10.5 and 50.5 fall on whole pixels, 21 and 101. A cache made at
    // single size would blur the second edge.
    for (const int edge : {21, 101}) {
        EXPECT_EQ(frame.pixel(edge - 1, 5) & RGB_MASK, WHITE);
        EXPECT_EQ(frame.pixel(edge, 5) & RGB_MASK, RED);
    }
}

TEST_F(DisplayTree, ABlockPictureShowsAndHitsAsItsWholePictureWould)
{
    QImage whole(130, 70, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128, 128), 5));
    painter.drawLine(QPointF(10, 5), QPointF(120, 66));
    // Painting has to be finished before the image is copied into bands.
    painter.end();
    BlockPicture picture(whole.size());
    picture.addBand(whole.copy(0, 0, 130, 64), 0);
    picture.addBand(whole.copy(0, 64, 130, 6), 64);
    // Squares of 64 pixels would make three columns and two rows, and the line touches three of
    // the six.
    ASSERT_EQ(picture.blocks().size(), 3);

    const auto blocks = root.addNew<BlockBitmap>();
    blocks->setPicture(picture);
    const auto bitmap = root.addNew<Bitmap>(whole);
    // The last scale widens the picture by less than a tenth of a pixel, a case where seams
    // between blocks could show.
    const std::tuple<QPointF, double, bool> cases[] = {
        {{10.4, 20.6}, 1, true}, {{-7, 3}, 2, false}, {{3.3, 1.7}, 1665.0 / 1664, true}};
    for (const auto& [position, scale, smoothing] : cases) {
        for (const auto& shown :
             {std::shared_ptr<DisplayObject>(blocks), std::shared_ptr<DisplayObject>(bitmap)}) {
            shown->setPosition(position);
            shown->setScale(scale, scale);
        }
        blocks->setSmoothing(smoothing);
        bitmap->setSmoothing(smoothing);
        // Both objects lie in the same place, so one is hidden while the other is drawn.
        bitmap->setVisible(false);
        const QImage frame = driver.frame();
        bitmap->setVisible(true);
        blocks->setVisible(false);
        EXPECT_EQ(frame, driver.frame()) << scale;
        blocks->setVisible(true);
    }
    // The line doesn't reach this corner, but the hit counts for the whole area of the picture.
    EXPECT_TRUE(blocks->hitTestPoint(blocks->localToGlobal({129, 68})));
}

TEST_F(DisplayTree, CapturesASubtreeThatIsOnNoStage)
{
    DisplayContainer offStage;
    offStage.setPosition({500, 500});
    offStage.addNew<Bitmap>(solidImage({10, 10}, Qt::blue))->setPosition({20, 0});
    // The rectangle is in the object's own coordinates, so its position of 500 plays no part. Blue
    // starts at 20, which is column 5 of a picture starting at 15.
    const QImage picture = capture(offStage, {15, 0, 10, 10});
    EXPECT_EQ(picture.pixelColor(4, 5).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(DisplayTree, RepaintsOnlyForAChangeThatShows)
{
    const auto box = addBox(root, {0, 0, 10, 10});
    const auto hidden = addBox(root, {0, 0, 10, 10});
    hidden->setVisible(false);
    EXPECT_TRUE(driver.repaints());
    // Setting the value it already has, or moving a hidden box, changes nothing on screen.
    box->setX(0);
    hidden->setX(5);
    EXPECT_FALSE(driver.repaints());
    box->setX(1);
    EXPECT_TRUE(driver.repaints());
}

} // namespace
} // namespace kestrin
