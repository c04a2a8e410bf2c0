/*
 * Checks the traffic service's incident list and its flow picture. Incidents are tested by box and
 * filter; the flow picture is laid over a hybrid road tile and compared pixel by pixel, which ties
 * the scale and centre of one service to the tile grid of the other.
 */
#include "Ask.h"

namespace kestrin::demo::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::Lt;

// The box spans all longitudes, so only the two latitudes limit the result.
Document incidents(double north, double south, const QString& filters)
{
    const QString form =
        "<traffic><boundingBox><ul>%1</ul><lr>%2</lr></boundingBox><filters>%3</filters></traffic>";
    return Document("/traffic/v1/incidents", form.arg(latLng(north, -180), latLng(south, 180), filters));
}

TEST(TrafficService, ListsTheIncidentsInsideTheBoxThatPassTheFilters)
{
    const Document both = incidents(38.14, 38.1, "<filter>incidents</filter><filter>construction</filter>");
    EXPECT_THAT(both.numbers("/*/Incidents/*/lat"), Each(AllOf(Gt(38.1), Lt(38.14))));
    EXPECT_THAT(both.numbers("//type"), testing::IsSupersetOf({1, 4}));
    EXPECT_FALSE(askImage(both.text("//iconURL")).isNull());

    const std::vector<double> works = incidents(90, -90, "<filter>construction</filter>").numbers("//type");
    // Each also passes on an empty list, so the size is checked with it.
    EXPECT_THAT(works, AllOf(testing::SizeIs(Gt(10U)), Each(1)));
}

TEST(TrafficService, DrawsTheFlowExactlyOnTheMainRoadsOfTheTiles)
{
    // The scale of zoom 16 is 1:6771. The tile lies off the centre, so that a wrong scale shows.
    const QImage flow = askImage(
        "/traffic/v1/flow?mapScale=6771&mapLat=38.134557&mapLng=-98.4375&mapWidth=1100&mapHeight=1200");
    const QImage roads = askImage("/tiles/1.0.0/vy/hyb/16/14849/25248.gif");
    ASSERT_EQ(flow.size(), QSize(1100, 1200));
    // The tile's corner minus the centre, plus half the picture size, is the tile's place in the
    // flow picture. Across, that is 3801344 - 3801088 + 550 = 806.
    const QPoint corner = QPoint(14849, 25248) * 256 - worldPixel(38.134557, -98.4375, 16) + QPoint(550, 600);
    const QImage overTile = flow.copy(QRect(corner, roads.size()));

    int onRoad = 0;
    int offRoad = 0;
    for (int i = 0; i < 256 * 256; ++i) {
        if (overTile.pixelColor(i % 256, i / 256).alpha() > 0) {
            ++(roads.pixelColor(i % 256, i / 256).alpha() > 0 ? onRoad : offRoad);
        }
    }
    // Flow may cover less than the roads but must not leave them. The minimum count rules out an
    // empty picture.
    EXPECT_GT(onRoad, 1000);
    EXPECT_EQ(offRoad, 0);
}

} // namespace
} // namespace kestrin::demo::test
