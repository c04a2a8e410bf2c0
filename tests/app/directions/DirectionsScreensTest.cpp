/*
 * Checks how a typed location and the size of a maneuver's picture are read, then drives the
 * directions screens from the typed addresses to the list of maneuvers and the page of a single
 * one. The screen tests share a fixture that taps and types as a user would, while a local service
 * answers the app. A test can put its own answer in place of the service's, hold answers back, or
 * look at the requests that were made. Results are judged by the texts shown, the depth of the
 * navigator and what is on the map.
 */
#include "app/directions/Maneuver.h"
#include "app/directions/TypedLocation.h"
#include "e2e/support/Journey.h"
#include "maplib/services/directions/DirectionsPoint.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/MapIconText.h"
#include "support/LongTexts.h"
#include "support/RouteDocument.h"
#include "support/RuntimeTest.h"

namespace kestrin::app {
namespace {

using namespace maplib;
using testing::ElementsAre;

TEST(TypedLocation, TheFirstWordDecidesAndAPositionNeedsBothCoordinates)
{
    using Kind = TypedLocation::Kind;
    const LatLng position(40.1, -75.2);
    // "Current Location" counts as current by its first word, while "currentlocation" is a
    // different word and so a place. After "latlng" in any case, the kind stays Position even if
    // the coordinates are missing, are not numbers or are out of range, such as a latitude of 91.
    // Then the position is empty, and text after a valid pair is ignored.
    const std::tuple<QString, Kind, std::optional<LatLng>> cases[] = {
        {"Current Location", Kind::Current, {}},
        {"currentlocation", Kind::Place, {}},
        {"LatLng 40.1,-75.2", Kind::Position, position},
        {"latlng 40.1, -75.2 home", Kind::Position, position},
        {"latlng 40.1,", Kind::Position, {}},
        {"latlng north,west", Kind::Position, {}},
        {"latlng 91,0", Kind::Position, {}},
        {"latlng", Kind::Position, {}},
    };
    for (const auto& [text, kind, expected] : cases) {
        EXPECT_EQ(TypedLocation::read(text).kind, kind) << qPrintable(text);
        EXPECT_EQ(TypedLocation::read(text).position, expected) << qPrintable(text);
    }
}

using ManeuverMap = RuntimeTest;

TEST_F(ManeuverMap, IsAsLargeAsItsAddressAsksOrAsTheDensityWants)
{
    // The second case shows that the address goes first: it asks for 460 x 470 at density 320,
    // which by itself would give 600 x 500. It also has its comma escaped as %2C. A size with a
    // zero, with words or with three numbers is dropped as a whole, and the density decides.
    const std::tuple<QString, int, QSize> cases[] = {
        {"http://maps.test/picture?size=300,220", 160, {300, 220}},
        {"http://maps.test/picture?session=1&size=460%2C470", 320, {460, 470}},
        {"http://maps.test/picture", 320, {600, 500}},
        {"http://maps.test/picture?size=0,5", 160, {300, 220}},
        {"http://maps.test/picture?size=wide,high", 240, {460, 470}},
        {"http://maps.test/picture?size=1,2,3", 240, {460, 470}},
    };
    for (const auto& [address, density, size] : cases) {
        platform().density = density;
        EXPECT_EQ(Maneuver{.mapUrl = address}.mapSize(), size) << qPrintable(address);
    }
}

// Opens the directions screen by way of the map, which makes it the third on the navigator's
// stack. The result of a route becomes the fourth, and the tests below count on these depths.
class DirectionsScreens : public Journey {
public:
    void openDirections(int density = 160)
    {
        start(density);
        tap("btnMap");
        tap("imgCar");
    }

    void typeRoute(const QString& from, const QString& to)
    {
        type("txtFromAddress", from);
        type("txtToAddress", to);
    }
    void route(const QString& from = "Kestrin School", const QString& to = "Union Station")
    {
        typeRoute(from, to);
        tap("btnRoute");
    }

    void answerWith(const QString& path, const demo::Response& response)
    {
        // Compares the end of the path, so "/route" does not catch "/routeShape". The handler
        // holds copies of both arguments, because it is called after this method has returned.
        intercept([=](const demo::Request& request) {
            return request.path.endsWith(path) ? std::optional(response) : std::nullopt;
        });
    }

    /// A route of two legs, with pictures on the local service.
    QByteArray twoLegs() const
    {
        // Asks for 225,160, which is not the size for any density tested here, so a test can tell
        // whether the app put in its own.
        const QString pictures = "<iconUrl>http://%1/turn_sm.gif</iconUrl>"
                                 "<mapUrl>http://%1/picture?size=225,160</mapUrl>";
        // The narrative holds an escaped "<b>", which must reach the screen as plain characters.
        // The second maneuver has no distance and a time of zero, for the case where neither is
        // shown.
        const QString legs = "<distance>1.234</distance><formattedTime>00:03:10</formattedTime><legs>"
                             "<leg><maneuvers><maneuver><narrative>Go &lt;b&gt;west</narrative>"
                             "<distance>1.234</distance><formattedTime>00:03:10</formattedTime>" +
                             pictures +
                             "</maneuver></maneuvers></leg>"
                             "<leg><maneuvers><maneuver><narrative>Arrive</narrative>"
                             "<formattedTime>00:00:00</formattedTime>" +
                             pictures + "</maneuver></maneuvers></leg></legs>";
        // The marker %1 occurs four times, and a single `arg` replaces them all with the host.
        return RouteDocument{.more = legs.arg(service.host())}.body();
    }

    QString inputs() const { return textOf("txtFromAddress") + "|" + textOf("txtToAddress"); }
};

TEST_F(DirectionsScreens, InputThatGivesNoRouteIsRefusedWithoutARequest)
{
    // The errors differ by what is missing. Two empty fields count as equal locations, "current"
    // fails because the sensor is unsupported, and "latlng 40.1" has no second coordinate, so it
    // counts as no location at all.
    const std::tuple<QString, QString, QString> cases[] = {
        {"", "", "Error\n\nThe origin and destination are the same."},
        {"current", "Kestrin", "Erorr\n\nUnable to determine your current location."},
        {"Kestrin", "", "Error\n\nTwo locations are required"},
        {"latlng 40.1", "Kestrin", "Error\n\nTwo locations are required"},
    };
    sensor.supported = false;
    openDirections();
    for (const auto& [from, to, error] : cases) {
        typeRoute(from, to);
        // From the second case on, this shows that typing clears the error of the case before.
        EXPECT_EQ(textOf("lblError"), "");
        tap("btnRoute");
        // Compares the beginning alone, so the message may go on after the expected text.
        EXPECT_EQ(textOf("lblError").left(error.size()), error);
        EXPECT_FALSE(isBusy());
    }
    EXPECT_TRUE(requests("/directions/").empty());

    // A visit to another screen and back keeps the last input, even though it was refused.
    tap("btnConfig");
    back();
    EXPECT_EQ(inputs(), "latlng 40.1|Kestrin");
}

TEST_F(DirectionsScreens, EachFailureOfTheServiceHasItsTextAndKeepsWhatWasTyped)
{
    // In order: an answer that offers collections instead of a route, a failed status, a document
    // without content, and a text that is not well-formed. The last two share one message.
    const std::pair<demo::Response, QString> cases[] = {
        {{.body = RouteDocument::bodyAround("<collections/>")}, "We had difficulty determining"},
        {{.status = 503}, "There was an error communicating"},
        {{.body = RouteDocument::bodyAround("")}, "An unknown error occurred."},
        {{.body = "<html>"}, "An unknown error occurred."},
    };
    openDirections();
    for (const auto& [response, error] : cases) {
        answerWith("/route", response);
        route();
        EXPECT_TRUE(textOf("lblError").startsWith("Error\n\n" + error)) << qPrintable(textOf("lblError"));
        EXPECT_FALSE(isBusy());
        // These are the defaults of `route()`, still in the fields after the error.
        EXPECT_EQ(inputs(), "Kestrin School|Union Station");
    }
}

TEST_F(DirectionsScreens, TheCurrentLocationIsRoutedFromOnceThereIsAFix)
{
    openDirections();
    // The sensor is supported here but has reported nothing yet, so the message is another one
    // than for a device without a sensor.
    route("current");
    EXPECT_TRUE(textOf("lblError").contains("Two locations are required"));

    sensor.report(38.1346, -98.4375, 10);
    // Nothing is typed again: the word "current" is still in the field and is now resolved with
    // the reported position.
    tap("btnRoute");
    EXPECT_EQ(textOf("lblFrom"), "From:  38.1346,-98.4375");
    // A search for "/route" also finds the "/routeShape" requests, so those are added on the other
    // side, which leaves exactly one request for the route itself. The test stops here on a
    // failure, because the next line reads the first request.
    ASSERT_EQ(requests("/route").size(), 1 + requests("/routeShape").size());
    EXPECT_TRUE(requests("/route").front().body.contains("<lat>38.1346</lat>"));
    back();
    // The field now holds the coordinates in place of the word "current".
    EXPECT_EQ(inputs(), "38.1346,-98.4375|Union Station");
}

TEST_F(DirectionsScreens, OfTwoQuickPressesOnlyTheSecondIsShown)
{
    openDirections();
    // Both requests are kept waiting, so the second press comes while the first is still
    // unanswered.
    service.holdAnswers("/directions/");
    for (const char* to : {"Union Station", "Alder Falls"}) {
        typeRoute("Kestrin School", to);
        tapWithoutWaiting("btnRoute");
        EXPECT_TRUE(isBusy());
    }
    service.releaseAnswers();
    settle();

    EXPECT_EQ(textOf("lblTo"), "To:  Alder Falls");
    EXPECT_TRUE(rowsOf("lstDirections").last().contains("Alder Falls"));
    // The result is the fourth screen. A fifth would mean that the first answer had opened a
    // result as well.
    EXPECT_EQ(app().navigator().length(), 4);
}

TEST_F(DirectionsScreens, AnAnswerAfterLeavingIsIgnored)
{
    openDirections();
    service.holdAnswers("/directions/");
    typeRoute("Kestrin School", "Union Station");
    tapWithoutWaiting("btnRoute");
    tapWithoutWaiting("btnBack");
    service.releaseAnswers();
    settle();
    // The start and the map remain, so the late answer opened no screen. The next line shows that
    // it drew no route on the map either.
    EXPECT_EQ(app().navigator().length(), 2);
    EXPECT_FALSE(map().getShapeCollection("routeRibbon"));
}

TEST_F(DirectionsScreens, TheResultKeepsTheLocationsAndTheUnitOfItsOwnRequest)
{
    openDirections();
    answerWith("/route", {.body = twoLegs()});
    app().settings.distanceUnit = DistanceUnits::KILOMETERS;
    route();
    // The settings change after the answer has arrived. The screens must go on showing kilometers
    // and the typed names, so they cannot read these values anew.
    app().settings.distanceUnit = DistanceUnits::MILES;
    app().directionsLocations = {"elsewhere", "nowhere"};

    tapRow("lstDirections", "west");
    EXPECT_EQ(textOf("taResult"), "Go <b>west\n\nDistance: 1.23 km\nTime: 00:03:10");
    EXPECT_FALSE(find("imgMap").isVisible());
    back();
    EXPECT_EQ(textOf("lblFrom") + "|" + textOf("lblTo"), "From:  Kestrin School|To:  Union Station");
    EXPECT_EQ(textOf("lblTime"), "Total Time:  00:03:10");
    EXPECT_EQ(textOf("lblDistance"), "Total Distance:  1.23 km");
    EXPECT_THAT(rowsOf("lstDirections"), ElementsAre("1. Go <b>west", "2. Arrive"));
    tapRow("lstDirections", "Arrive");
    // Without a distance and with a time of 00:00:00, the maneuver gets neither line.
    EXPECT_EQ(textOf("taResult"), "Arrive\n");
}

TEST_F(DirectionsScreens, ALongNarrativeLeavesTheManeuverItsDistanceAndTime)
{
    const QString text = ordinaryWords(10'000);
    const QString kept = text.left(500);
    openDirections();
    // The second replacement includes the "<legs>" tag that follows, so it changes the total time
    // and not the maneuver's own 00:03:10, which is checked at the end.
    answerWith("/route", {.body = QString(twoLegs())
                                      .replace("Go &lt;b&gt;west", text)
                                      .replace("<formattedTime>00:03:10</formattedTime><legs>",
                                               "<formattedTime>" + text + "</formattedTime><legs>")
                                      .toUtf8()});
    route();
    EXPECT_EQ(textOf("lblTime"), "Total Time:  " + kept);
    // The number counts towards the 500 characters of a row, so 497 are left for the narrative.
    // The maneuver's page cuts the narrative by itself, so distance and time still follow it.
    EXPECT_EQ(rowsOf("lstDirections").value(0), ("1. " + kept).left(500));
    tapRow("lstDirections", "1. ");
    EXPECT_EQ(textOf("taResult"), kept + "\n\nDistance: 1.23 mi\nTime: 00:03:10");
}

TEST_F(DirectionsScreens, AManeuverShowsAMapUpToTheSizeAskedFor)
{
    openDirections();
    answerWith("/route", {.body = twoLegs()});
    route();
    // At density 160 the app asks for 300 x 220. That size is shown, while one pixel more in
    // either direction, 301 x 220 or 300 x 221, hides the picture. `isNull` is true for the first
    // entry alone, where both parts are 0.
    for (const QSize over : {QSize(0, 0), QSize(1, 0), QSize(0, 1)}) {
        const QSize size = QSize(300, 220) + over;
        answerWith("/picture", {.body = encodePng(solidImage(size, Qt::red)), .contentType = "image/png"});
        tapRow("lstDirections", "west");
        EXPECT_EQ(find("imgMap").isVisible(), over.isNull()) << size.width() << " x " << size.height();
        back();
    }
}

TEST_F(DirectionsScreens, TheRouteShowsManeuverIconsUpToFourTimesTheirSide)
{
    openDirections();
    for (const QSize over : {QSize(0, 0), QSize(1, 0), QSize(0, 1)}) {
        // The side is 28, so 112 x 112 is the largest icon shown, and 113 x 112 and 112 x 113 are
        // left out.
        const QSize size = QSize(4 * 28, 4 * 28) + over;
        const demo::Response icon{.body = encodePng(solidImage(size, Qt::red)), .contentType = "image/png"};
        // One handler answers both the route and its icon, and leaves other requests alone.
        intercept([route = twoLegs(), icon](const demo::Request& request) -> std::optional<demo::Response> {
            if (request.path.endsWith("/route")) {
                return demo::Response{.body = route};
            }
            return request.path.endsWith("/turn_sm.gif") ? std::optional(icon) : std::nullopt;
        });
        route();
        // In this format a pixel is one opaque QRgb and the rows have no padding, so the image can
        // be searched as a single array for the exact red of the icon.
        const QImage list = find("lstDirections").grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(list.constBits());
        const auto* end = pixels + qsizetype(list.width()) * list.height();
        const bool showsIcon = std::find(pixels, end, qRgb(255, 0, 0)) != end;
        EXPECT_EQ(showsIcon, over.isNull()) << size.width() << " x " << size.height();
        back();
    }
}

TEST_F(DirectionsScreens, PicturesAndPinsSuitTheDensity)
{
    const struct {
        int density;
        QString icon, mapSize;
        double pinWidth;
    } cases[] = {{160, "/turn_sm.gif", "300,220", 32},
                 {240, "/turn.gif", "460,470", 48},
                 {320, "/turn.gif", "600,500", 48}};
    answerWith("/route", {.body = twoLegs()});
    for (const auto& row : cases) {
        openDirections(row.density);
        app().settings.directionsPoiText = "numbers";
        // Clears what earlier rows and the opening of the screen requested, so that the counts
        // below belong to this route.
        forgetRequests();
        route();
        tapRow("lstDirections", "Arrive");

        // Both maneuvers name the same icon, yet it is requested once. From density 240 the name
        // without "_sm" is asked for, although the answer names the small one.
        EXPECT_EQ(requests(row.icon).size(), 1U);
        EXPECT_EQ(requests("/picture").at(0).parameter("size"), row.mapSize);
        // The second point belongs to the second maneuver, hence the label "2". The label is the
        // last child of its pin.
        const auto pin = map().getShapeCollection("routeRibbon")->getAll<DirectionsPoint>().at(1)->icon();
        EXPECT_EQ(pin->width(), row.pinWidth);
        const auto& label = dynamic_cast<const MapIconText&>(*pin->children().back());
        EXPECT_EQ(label.text(), "2");
        EXPECT_EQ(label.characterSize(), row.pinWidth == 48 ? 20 : 13);
    }
}

} // namespace
} // namespace kestrin::app
