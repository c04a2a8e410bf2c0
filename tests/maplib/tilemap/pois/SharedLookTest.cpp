#include "maplib/services/traffic/TrafficMarketIcon.h"
#include "maplib/tilemap/pois/ImageMapIcon.h"
#include "maplib/tilemap/pois/PinMapIcon.h"
#include "runtime/display/Effect.h"
#include "runtime/display/Renderer.h"
#include "support/MapTest.h"

#include <QPainter>

#include <functional>

namespace kestrin::maplib {
namespace {

/// Icons of one look side by side on a stage, each painted as the stage paints it: through the picture that
/// the look shares, while an icon has no pixels of its own.
class SharedLooks : public MapTest {
public:
    using Make = std::function<std::shared_ptr<MapIcon>(SharedLooks&)>;
    using Change = std::function<void(MapIcon&)>;

    /// Where the changed icon stands, and where its plain neighbour does; each has a square of its own.
    static constexpr QPointF CHANGED_AT{20, 20};
    static constexpr QPointF PLAIN_AT{120, 20};
    static constexpr QSize STAGE{200, 100};

    static QImage squareOf(const QImage& frame, QPointF at)
    {
        return frame.copy(QRect((at - CHANGED_AT).toPoint(), QSize(100, 100)));
    }

    /// Answers every request for a picture, so that icons show it at once.
    void deliverPictures()
    {
        QImage picture = solidImage({12, 12}, Qt::red);
        QPainter(&picture).fillRect(0, 0, 6, 6, Qt::blue);
        for (const auto& request : http.pending("cone")) {
            request->respondWithImage(picture);
        }
    }

    std::shared_ptr<MapIcon> placed(const Make& make, QPointF at)
    {
        auto icon = make(*this);
        icon->setPosition(at);
        return icon;
    }

    /// The icon as it paints alone on a fresh stage, after the changes.
    QImage alone(const Make& make, QPointF at, const std::vector<Change>& changes)
    {
        StageDriver stage(STAGE);
        const auto icon = placed(make, at);
        stage.root().addChild(icon);
        for (const auto& change : changes) {
            change(*icon);
        }
        return squareOf(stage.frame(), at);
    }

    /// Paints a changed icon beside a plain one of the same look, in three orders of changes and paints, and
    /// checks that each paints as it does alone. `showsAChange` says that the changes leave the icon looking
    /// otherwise than a plain one.
    void checkSideBySide(const Make& make, const std::vector<Change>& changes, bool showsAChange);
};

std::shared_ptr<VectorShape> block(QSizeF size)
{
    auto block = std::make_shared<VectorShape>();
    block->drawing().beginFill(0x00FF00);
    block->drawing().drawRect({{}, size});
    block->drawing().endFill();
    return block;
}

/// A rectangle in the icon's own coordinates that covers the top half of what it paints.
QRectF topHalf(const MapIcon& icon)
{
    const QRectF bounds = icon.localBounds();
    return {bounds.topLeft(), QSizeF(bounds.width(), bounds.height() / 2)};
}

TEST_F(SharedLooks, AnIconWithPixelsOfItsOwnPaintsAsItWouldAloneWhateverGivesItsLookAgain)
{
    const struct {
        const char* name;
        Make make;
        /// Gives the icon the look that it has already.
        Change again;
    } kinds[] = {
        {"an image icon given its address again",
         [](SharedLooks& test) {
             auto icon = std::make_shared<ImageMapIcon>();
             icon->setImageURL("http://pictures.test/cone", 12, 12);
             test.deliverPictures();
             return icon;
         },
         [](MapIcon& icon) {
             dynamic_cast<ImageMapIcon&>(icon).setImageURL("http://pictures.test/cone", 12, 12);
         }},
        {"a traffic light given its width again",
         [](SharedLooks&) { return std::make_shared<TrafficMarketIcon>(15); },
         [](MapIcon& icon) { dynamic_cast<TrafficMarketIcon&>(icon).setIconWidth(15); }},
        {"a pin given its width again", [](SharedLooks&) { return std::make_shared<PinMapIcon>(); },
         [](MapIcon& icon) { dynamic_cast<PinMapIcon&>(icon).setIconWidth(32); }},
        {"a pin given its alpha again", [](SharedLooks&) { return std::make_shared<PinMapIcon>(); },
         [](MapIcon& icon) { dynamic_cast<PinMapIcon&>(icon).setIconAlpha(1); }},
    };
    const std::pair<const char*, Change> owns[] = {
        {"a label", [](MapIcon& icon) { icon.setLabel("A"); }},
        // Above and to the left of every look, where nothing of the look covers it.
        {"a child",
         [](MapIcon& icon) {
             const auto child = block({6, 6});
             child->setPosition({-8, -8});
             icon.addChild(child);
         }},
        {"a drawing of its own",
         [](MapIcon& icon) {
             icon.drawing().beginFill(0x00FF00);
             icon.drawing().drawRect({-8, -8, 6, 6});
             icon.drawing().endFill();
         }},
        {"a glow", [](MapIcon& icon) { icon.setEffects({GlowEffect{.color = 0x00FF00}}); }},
        {"a clip", [](MapIcon& icon) { icon.setClipRect(topHalf(icon)); }},
        {"a mask",
         [](MapIcon& icon) {
             // A mask on no parent lies beside the icon, in the coordinates of the icon's parent.
             const QRectF half = topHalf(icon);
             const auto mask = block(half.size());
             mask->setPosition(icon.position() + half.topLeft());
             icon.setMask(mask);
         }},
    };
    for (const auto& kind : kinds) {
        for (const auto& [name, own] : owns) {
            // The look given again after the pixels became the icon's own, and before.
            for (const bool ownFirst : {true, false}) {
                SCOPED_TRACE(std::string(kind.name) + (ownFirst ? " after " : " before ") + name);
                const std::vector<Change> changes =
                    ownFirst ? std::vector{own, kind.again} : std::vector{kind.again, own};
                checkSideBySide(kind.make, changes, !ownFirst);
            }
        }
    }
}

void SharedLooks::checkSideBySide(const Make& make, const std::vector<Change>& changes, bool showsAChange)
{
    const QImage changedAlone = alone(make, CHANGED_AT, changes);
    const QImage plainAlone = alone(make, PLAIN_AT, {});
    const bool looksPlain = changedAlone == alone(make, CHANGED_AT, {});
    ASSERT_FALSE(showsAChange && looksPlain) << "the change shows nothing";
    const auto paintedBeside = [&](bool plainFirst, bool changedFirst) {
        StageDriver stage(STAGE);
        const auto plain = placed(make, PLAIN_AT);
        const auto changed = placed(make, CHANGED_AT);
        if (plainFirst) {
            stage.root().addChild(plain);
            stage.frame();
        }
        stage.root().addChild(changed);
        for (const auto& change : changes) {
            change(*changed);
            if (changedFirst) {
                stage.frame();
            }
        }
        stage.root().addChild(plain);
        const QImage frame = stage.frame();
        EXPECT_EQ(squareOf(frame, CHANGED_AT), changedAlone);
        EXPECT_EQ(squareOf(frame, PLAIN_AT), plainAlone);
        ASSERT_TRUE(plain->sharedLook());
        EXPECT_FALSE(plain->sharedLook()->layers.empty());
        EXPECT_EQ(changed->sharedLook() != nullptr, looksPlain);
    };
    {
        SCOPED_TRACE("the plain one painted first");
        paintedBeside(true, false);
    }
    {
        SCOPED_TRACE("the changed one painted first");
        paintedBeside(false, true);
    }
    {
        SCOPED_TRACE("both painted after the change");
        paintedBeside(false, false);
    }
}

} // namespace
} // namespace kestrin::maplib
