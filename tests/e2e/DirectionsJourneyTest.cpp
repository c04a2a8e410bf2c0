/*
 * Follows one route from a search result through the list of directions to the map, then checks
 * that the drawn line lies on the streets and answers to zooming until the map is cleared. The
 * check of the line compares two things the app drew independently: the points of the ribbon,
 * converted to pixels, and the colours of the tiles beneath them. It needs the route's collection
 * on the map, so it has to run before the broom is tapped.
 */
#include "e2e/support/Journey.h"
#include "maplib/services/directions/Ribbon.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "runtime/display/Bitmap.h"

#include <QSet>

namespace kestrin::app {
namespace {

using namespace maplib;

class DirectionsJourney : public Journey {
public:
    std::shared_ptr<Ribbon> routeLine() const
    {
        return map().getShapeCollection("routeRibbon")->getAll<Ribbon>().at(0);
    }

    /// Samples the line every few pixels where it is in view, and gives the share of samples that have the
    /// colour of a street in the tiles.
    double shareOnStreets() const
    {
        const QSet<QRgb> streetColors{0xFFFBF7EC, 0xFFFFFFFF, 0xFFFFF3C2, 0xFFFCC873};
        const QRectF view(0, 0, map().width(), map().height());
        // The tiles are captured alone, as the line itself would cover the colours to be tested.
        // The container may be shifted against the map, so the visible rectangle is first mapped
        // into its coordinates.
        const QImage tiles =
            capture(map().tileContainer(), map().tileContainer().globalTransform().inverted().mapRect(view));
        const LatLngCollection& points = routeLine()->shapePoints();
        int samples = 0;
        int onStreets = 0;
        for (int index = 1; index < points.size(); ++index) {
            const QLineF stretch(map().llToPix(points[index - 1]), map().llToPix(points[index]));
            // A stretch of length 0 gets no samples, so the division below never meets a zero.
            for (int along = 0; along < stretch.length(); along += 5) {
                const QPoint sample = stretch.pointAt(along / stretch.length()).toPoint();
                if (tiles.valid(sample)) {
                    ++samples;
                    onStreets += streetColors.contains(tiles.pixel(sample));
                }
            }
        }
        // Fewer than 20 samples count as a share of 0, so a line that is hardly in view fails the
        // test instead of passing by luck.
        return samples < 20 ? 0 : double(onStreets) / samples;
    }
};

TEST_F(DirectionsJourney, LeadsFromASearchResultToARouteThatFollowsTheStreets)
{
    start();
    openMap();
    tap("imgSearch");
    type("txtSearchTerm", "Piccolo");
    type("txtSearchOrigin", "Kestrin");
    tap("btnSearch");
    tapRow("lstResults", "Pizza Piccolo");
    tapRow("lstSamples", "Directions To Here");
    type("txtFromAddress", "current location");
    tap("btnRoute");

    EXPECT_TRUE(textOf("lblTo").startsWith("To:  1154 Main Street"));
    EXPECT_GE(rowsOf("lstDirections").size(), 3);
    tapRow("lstDirections", "2. ");
    EXPECT_TRUE(textOf("taResult").contains("\nDistance: "));
    EXPECT_TRUE(find("imgMap").isVisible());
    EXPECT_EQ(find("imgMap").width(), find("taResult").width());
    back();

    // The directions screen is long gone, and its client still keeps the line in shape.
    tap("btnMap");
    EXPECT_EQ(map().displayedPois().size(), 2U);
    // A copy, because zooming in makes the client fetch a new shape and the ribbon's own points
    // may change.
    const LatLngCollection fitted = routeLine()->shapePoints();
    forgetRequests();
    map().setCenter(fitted[fitted.size() / 2], 17);
    settle();
    EXPECT_FALSE(requests("/routeShape").empty());
    EXPECT_GT(shareOnStreets(), 0.7);
    const QColor onLine =
        stage().grab().toImage().pixelColor(map().llToPix(fitted[fitted.size() / 2]).toPoint());
    // None of the four street colours has more blue than red, so a clear surplus of blue means
    // that the line is drawn here.
    EXPECT_GT(onLine.blue(), onLine.red() + 50);

    tap("imgBroom");
    forgetRequests();
    // Zooming normally refreshes the line, so silence shows that clearing the map also ended the
    // client's work on it.
    map().zoomOut();
    settle();
    EXPECT_TRUE(requests("/directions/").empty());
}

} // namespace
} // namespace kestrin::app
