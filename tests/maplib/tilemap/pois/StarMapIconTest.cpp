/*
 * Checks the geometry that a star icon derives from its size, what its clone paints, and the
 * corner cache that icons share.
 */
#include "maplib/tilemap/pois/StarMapIcon.h"

#include "runtime/display/Bitmap.h"
#include "support/Printers.h"

#include <QLineF>

#include <gmock/gmock.h>

namespace kestrin::maplib {
namespace {

TEST(StarMapIcon, IsCentredOnItsPointAboveItsShadow)
{
    // At 15.5 the shadow starts a tenth in, at 1.55, is a fifth high in whole pixels, 3, and so
    // has its top at 15.5 - 3 = 12.5.
    const struct {
        double size;
        double anchor;
        QRectF shadow;
    } cases[] = {
        {29, -14.5, {2.9, 24, 29, 5}},
        {15, -7.5, {1.5, 12, 15, 3}},
        {15.5, -7.5, {1.55, 12.5, 15.5, 3}},
    };
    StarMapIcon star;
    for (const auto& row : cases) {
        star.setSize(row.size, 0);
        EXPECT_EQ(star.anchorOffset(), QPointF(row.anchor, row.anchor));
        EXPECT_EQ(QRectF(star.shadowOffset(), QSizeF(star.shadow()->width(), star.shadow()->height())),
                  row.shadow);
    }
}

TEST(StarMapIcon, AClonePaintsTheSameSizeAndColor)
{
    StarMapIcon star(15, 0x00FF00);
    star.setSize(60, 60);
    // A clone left at the constructor's 15 pixels would paint nothing at (30, 25).
    const QImage picture = capture(*star.clone(), {0, 0, 60, 60});
    const QColor face = picture.pixelColor(30, 25);
    EXPECT_GT(face.green(), 245);
    EXPECT_LT(face.red(), 10);
    EXPECT_EQ(picture.pixelColor(2, 2).alpha(), 0);
}

TEST(StarMapIcon, RoundsTheCornersOfEachSizeOnce)
{
    // The cache is static, so keys left by other icons would break the exact match.
    StarMapIcon::COMMAND_CACHE.clear();
    const StarMapIcon first(98);
    const StarMapIcon second(98);
    ASSERT_THAT(StarMapIcon::COMMAND_CACHE.keys(),
                testing::UnorderedElementsAre("100x100:7", "93x93:3", "89x89:1"));

    // Seven pixels along the edges from (30, 31) and to (63, 22)
    const StarMapIcon::Corner top = StarMapIcon::COMMAND_CACHE["100x100:7"][0];
    // The tip is (34, 0) and the edge to (30, 31) is 31.257 long, so a.x is 34 - 4 * 7 / 31.257.
    EXPECT_LT(QLineF(top.a, {33.104, 6.942}).length(), 0.001);
    EXPECT_LT(QLineF(top.b, {39.577, 4.231}).length(), 0.001);
}

} // namespace
} // namespace kestrin::maplib
