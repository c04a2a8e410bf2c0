/*
 * Follows the traffic button from market POIs to the flow picture and the incidents, once with
 * thousands of made-up records and once with the service's own data. The fixture taps the POI
 * nearest the centre and judges the flow by counting pixels, while the tests change the zoom and
 * count the requests that follow. Requests are forgotten before a step whose traffic is counted,
 * so the totals cover that step alone.
 */
#include "e2e/support/Journey.h"
#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/text/TextField.h"

namespace kestrin::app {
namespace {

using namespace maplib;

class TrafficJourney : public Journey {
public:
    /// Taps the topmost POI near the middle of the view, and gives the text in its window.
    TextField& openNearestPoi()
    {
        const auto pois = map().displayedPois();
        // At least one POI must be displayed, because the result is dereferenced. Among equally
        // near POIs the first in the list wins.
        const auto nearest = *std::ranges::min_element(
            pois, {}, [this](const auto& poi) { return poi->latLng().arcDistance(map().center()); });
        tapOnStage(nearest->icon()->boundsIn(nullptr).center());
        const Poi* opener = map().infoWindow()->getOpener();
        if (!opener) {
            throw Error("The tap opened no window");
        }
        // The cast to a reference throws if the window holds something other than a text field.
        return dynamic_cast<TextField&>(*opener->infoContent().object());
    }

    /// Whether more of the view has the green of flowing traffic than the names of parks account for.
    bool showsFlow() const
    {
        const QImage view = stage().grab().toImage();
        int count = 0;
        for (int y = 0; y < view.height(); ++y) {
            for (int x = 0; x < view.width(); ++x) {
                // Adds 1 for a pixel whose green exceeds its red by more than 50 and whose blue is
                // below 170. A pixel of (40, 180, 60) counts, a pale (200, 220, 180) does not,
                // since 220 is less than 250.
                count +=
                    qGreen(view.pixel(x, y)) > qRed(view.pixel(x, y)) + 50 && qBlue(view.pixel(x, y)) < 170;
            }
        }
        return count > 500;
    }
};

/// Markets or incidents on a grid around the campus, wider than the view; the incidents have two icons.
std::optional<demo::Response> manyRecords(const demo::Request& request, int count)
{
    // A request for anything else gets no answer here, which leaves it to the service.
    const bool markets = request.path.contains("/markets");
    if (!markets && !request.path.contains("/incidents")) {
        return std::nullopt;
    }
    constexpr int COLUMNS = 60;
    constexpr double STEP = 0.004;
    QString records;
    for (int record = 0; record < count; ++record) {
        const QString number = QString::number(record);
        // Alternates between 3 and 4, so however many incidents there are, they name just two icon
        // addresses.
        const QString severity = QString::number(record % 2 + 3);
        // Integer division gives the row and the remainder the column. Record 1530 is row 25,
        // column 30, which lies exactly on the campus; 3000 records fill 50 rows, from 0.1 degrees
        // south to 0.096 north.
        const QString at =
            "<lat>" + QString::number(demo::LocalMapService::CAMPUS.lat + (record / COLUMNS - 25) * STEP) +
            "</lat><lng>" +
            QString::number(demo::LocalMapService::CAMPUS.lng + (record % COLUMNS - COLUMNS / 2) * STEP) +
            "</lng>";
        records +=
            markets
                ? "<market><city>Town " + number + "</city><state>KS</state>" + at + "<zoom>9</zoom></market>"
                : "<Incident><type>4</type><severity>" + severity + "</severity>" + at + "<fullDesc>Crash " +
                      number + "</fullDesc><iconURL>" +
                      request.addressOf("/cdn/incident_" + severity + ".png") + "</iconURL></Incident>";
    }
    const QString list = markets ? "markets" : "Incidents";
    return demo::Response{.body = ("<response><info><statusCode>0</statusCode></info><" + list + ">" +
                                   records + "</" + list + "></response>")
                                      .toUtf8()};
}

TEST_F(TrafficJourney, ManyMarketsAndIncidentsShareTheirPicturesAndLeaveTheMapUsable)
{
    constexpr int COUNT = 3000;
    start(240);
    openMap();
    // Has to be in place before the traffic button is tapped, as that tap asks for the markets.
    intercept([](const demo::Request& request) { return manyRecords(request, COUNT); });
    tap("imgTraffic");
    EXPECT_EQ(map().displayedPois().size(), size_t(COUNT));
    EXPECT_EQ(openNearestPoi().text(), "View Traffic");
    // Taps a little inside the link's top left corner, in stage coordinates. The map then goes to
    // the zoom of 9 that each market record carries.
    tapOnStage(dynamic_cast<TextField&>(*map().infoWindow()->getOpener()->infoContent().object())
                   .localToGlobal({20, 10}));
    EXPECT_EQ(map().zoom(), 9);

    forgetRequests();
    map().setZoomLevel(13);
    settle();
    EXPECT_EQ(map().displayedPois().size(), size_t(COUNT));
    EXPECT_EQ(requests("/incidents").size(), 1U);
    // One request per icon address, not one per incident: 3000 incidents share two pictures.
    EXPECT_EQ(requests("/cdn/incident_").size(), 2U);
    EXPECT_TRUE(openNearestPoi().text().startsWith("Crash "));
    EXPECT_FALSE(map().infoWindow()->isHidden());

    tap("imgTraffic");
    EXPECT_TRUE(map().displayedPois().empty());
    EXPECT_TRUE(map().infoWindow()->isHidden());
}

TEST_F(TrafficJourney, LeadsFromAMarketToTheFlowAndAnIncidentAndRenewsThemOnTheWay)
{
    start(240);
    openMap();
    tap("imgTraffic");
    EXPECT_EQ(map().displayedPois().size(), 11U);
    EXPECT_TRUE(requests("/flow").empty());

    map().setZoomLevel(6);
    settle();
    const TextField& link = openNearestPoi();
    EXPECT_EQ(link.text(), "View Traffic");
    tapOnStage(link.localToGlobal({20, 10}));
    EXPECT_EQ(map().zoom(), 9);
    // At zoom 9 the markets have given way to the flow, and incidents are not displayed yet.
    EXPECT_TRUE(map().displayedPois().empty());
    EXPECT_TRUE(showsFlow());

    map().setZoomLevel(13);
    settle();
    EXPECT_GT(openNearestPoi().text().size(), 20);
    EXPECT_FALSE(map().infoWindow()->isHidden());
    EXPECT_TRUE(map().infoWindow()->getOpener()->infoWindowTitleText()->contains("Expect Some Delays"));

    forgetRequests();
    // Drags down by 560 pixels in steps of 40, with 100 ms on the clock between them. The map must
    // ask for flow and incidents once for the whole drag, not once per step.
    InputDriver finger = stageInput();
    finger.press({460, 20});
    for (int y = 60; y <= 580; y += 40) {
        finger.move({460.0, double(y)});
        clock.advance(100);
    }
    finger.release({460, 580});
    settle();
    EXPECT_EQ(requests("/flow").size(), 1U);
    EXPECT_EQ(requests("/incidents").size(), 1U);
    EXPECT_TRUE(map().infoWindow()->isHidden());

    EXPECT_TRUE(showsFlow());

    tap("imgTraffic");
    EXPECT_TRUE(map().displayedPois().empty());
    EXPECT_FALSE(showsFlow());
}

} // namespace
} // namespace kestrin::app
