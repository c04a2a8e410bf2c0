/*
 * Follows searches for places and addresses from the form through the result list, the map and the
 * location screen, with answers from the service or ones made up by the test. Answers are changed
 * at two points: intercept replaces the whole response, and tamper edits the body on its way to
 * the app. Either must be in place before the search is sent, and it stays until it is replaced or
 * removed. Results are judged by what the screens show, by the shapes in the search's own
 * collection and by the XML that was sent.
 */
#include "e2e/support/Journey.h"
#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/overlays/CircleOverlay.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/text/TextField.h"
#include "runtime/xml/XmlElement.h"
#include "support/LongTexts.h"
#include "support/ThreadTime.h"

#include <QListWidget>
#include <QRegularExpression>

namespace kestrin::app {
namespace {

using namespace maplib;
using testing::ElementsAre;

const QString SEARCH_FAILED = "An error occurred, please verify the information and try your search again.";
const QString NO_SENSOR = "GPS is not supported or enabled on this device.";

class SearchJourney : public Journey {
protected:
    // Launches the app anew, so a second call within a test starts again from a fresh form.
    void openSearch()
    {
        start();
        openMap();
        tap("imgSearch");
    }

    /// Every search answer's first hit gets this address, and this distance when one is given.
    void giveTheFirstHit(const QString& address, std::optional<double> distance = std::nullopt)
    {
        std::vector<std::pair<QString, QString>> fields{{"Address", address}};
        if (distance) {
            fields.emplace_back("distance", QString::number(*distance));
        }
        tamper([fields](const QString&, QByteArray& body) {
            QString document = QString::fromUtf8(body);
            for (const auto& [element, text] : fields) {
                const QRegularExpression field("<" + element + ">[^<]*</" + element + ">");
                if (const auto first = field.match(document); first.hasMatch()) {
                    // Replaced by position, since a replacement by text would also change later
                    // hits that have the same address.
                    document.replace(first.capturedStart(), first.capturedLength(),
                                     "<" + element + ">" + text + "</" + element + ">");
                }
            }
            body = document.toUtf8();
        });
    }

    /// What the window shows of a part of a widget, in the widget's coordinates.
    QImage shownOf(const QWidget& widget, const QRect& part) const
    {
        // The part is limited to the window, because QImage::copy() would fill what lies outside
        // with blank pixels.
        return screenshot().copy(part.translated(widget.mapTo(&app(), QPoint())) & app().rect());
    }

    void fillIn(const QString& term, const QString& origin)
    {
        type("txtSearchTerm", term);
        type("txtSearchOrigin", origin);
    }

    void search(const QString& term, const QString& origin)
    {
        fillIn(term, origin);
        tap("btnSearch");
    }

    void answerWith(const demo::Response& response)
    {
        intercept([response](const demo::Request& request) {
            // Just the two kinds of search are answered here; tiles and other requests go on to
            // the service, so the map keeps working around a made-up result.
            const bool asked = request.path.contains("/search/") || request.path.contains("/geocoding/");
            return asked ? std::optional(response) : std::nullopt;
        });
    }

    XmlElement lastSearch() const
    {
        // Needs at least one search by radius since the requests were last forgotten. Address
        // lookups go elsewhere and don't count.
        return XmlElement::parse(requests("/radius").at(requests("/radius").size() - 1).body);
    }

    template <class Kind>
    std::vector<std::shared_ptr<Kind>> shown() const
    {
        const auto collection = map().getShapeCollection("searchShapeCollection");
        // Without a collection the list is empty, so a test can check that nothing is shown before
        // the first search or after clearing.
        return collection ? collection->getAll<Kind>() : std::vector<std::shared_ptr<Kind>>();
    }

    /// The part of the window where the map can be seen, between the title bar and the toolbar.
    QRect visibleMapArea() const
    {
        // The bars have no names of their own, so each is found as the parent of a button on it.
        // All edges are converted to window coordinates before they are compared, as the stage can
        // reach beneath the bars.
        const QWidget& titleBar = *find("btnBack").parentWidget();
        const QWidget& toolbar = *find("imgBroom").parentWidget();
        const int top = titleBar.mapTo(&app(), QPoint(0, titleBar.height())).y();
        const int bottom = toolbar.mapTo(&app(), QPoint()).y();
        return QRect(stage().mapTo(&app(), QPoint()), stage().size()) &
               QRect(0, top, app().width(), bottom - top);
    }

    /// Touches the head of a pin, which stands above its position.
    void tapPin(const Poi& pin)
    {
        // A point at 70 percent of the icon's height falls within the head: for an icon 40 pixels
        // high it lies 28 above the position.
        tapOnStage(map().llToPix(pin.latLng()) - QPointF(0, pin.icon()->height() * 0.7));
    }
};

TEST_F(SearchJourney, FindsPlacesShowsThemOnTheMapAndCallsAndMailsOne)
{
    openSearch();
    search("pizza", "Current Location");
    ASSERT_EQ(screen().title(), "Search Results");
    EXPECT_EQ(lastSearch().numberAt("origin/latLng/lat"), demo::LocalMapService::CAMPUS.lat);
    const QStringList places = rowsOf("lstResults");
    ASSERT_GT(places.size(), 1);
    // The list alone puts nothing on the map; the pins come when the map is opened.
    EXPECT_TRUE(map().displayedPois().empty());

    // The second visit must show the same number of pins, so opening the map again may not add the
    // results twice.
    for (int visit = 0; visit < 2; ++visit) {
        tap("btnMap");
        ASSERT_EQ(map().displayedPois().size(), places.size());
        EXPECT_EQ(shown<CircleOverlay>().at(0)->radius(), 3);
        tapPin(*shown<Poi>().back());
        EXPECT_EQ(map().infoWindow()->getOpener(), shown<Poi>().back().get());
        EXPECT_TRUE(map().infoWindow()->isVisible());
        back();
    }

    back();
    EXPECT_EQ(textOf("txtSearchOrigin"), "Current Location");
    search("O'Malley", "Kestrin");
    tapRow("lstResults", "O'Malley");
    EXPECT_TRUE(textOf("lblAddress").endsWith(" mi from search location"));
    // The row loses its word and dots, and the link its dashes, so that both are bare digits. Ten
    // of them are compared, which leaves out whatever may follow the number.
    const QString digits = rowsOf("lstSamples").value(3).remove("Call ").remove('.').trimmed();
    tapRow("lstSamples", "Call");
    tapRow("lstSamples", "Email Information");
    ASSERT_EQ(openedLinks.size(), 2);
    EXPECT_EQ(openedLinks[0].remove('-'), "tel:" + digits.left(10));
    EXPECT_TRUE(openedLinks[1].startsWith("mailto:?subject=Location%20Information&body=O%27Malley"));

    tapRow("lstSamples", "View on Map");
    // Viewing one place replaces the pins of the whole search, and the circle of the search radius
    // goes with them.
    EXPECT_EQ(map().displayedPois().size(), 1);
    EXPECT_TRUE(shown<CircleOverlay>().empty());
    EXPECT_EQ(map().zoom(), 16);
}

TEST_F(SearchJourney, EveryPinOfAFittedSearchCanBeSeenBetweenTheBars)
{
    const struct {
        int density;
        // The last entry repeats the first density in landscape, where the bars take a larger
        // share of the height.
        QSize size;
    } screens[] = {{160, {320, 480}}, {240, {480, 800}}, {320, {640, 960}}, {160, {480, 320}}};
    // Spread north and south, or east and west, so that either side of the view limits the fit.
    const std::vector<LatLng> spreads[] = {
        {{38.40, -98.44}, {37.90, -98.43}, {38.13, -98.45}},
        {{38.14, -98.90}, {38.13, -98.00}, {38.15, -98.44}},
    };
    for (const auto& [density, size] : screens) {
        for (const auto& positions : spreads) {
            QString hits;
            for (const LatLng& position : positions) {
                // A minimal hit: a name for the list and a position for the pin, with the field
                // names that the search answer uses.
                hits +=
                    QString(
                        "<hit><name>Inn</name><fields><N>Inn</N><Lat>%1</Lat><Lng>%2</Lng></fields></hit>")
                        .arg(position.lat())
                        .arg(position.lng());
            }
            answerWith({.body = ("<r><info/><search><searchResults>" + hits + "</searchResults></search></r>")
                                    .toUtf8()});
            start(density, size);
            openMap();
            tap("imgSearch");
            search("inn", "Kestrin");
            tap("btnMap");

            ASSERT_EQ(map().displayedPois().size(), positions.size());
            // Measured anew for each spread, because the app has been started again and density
            // and window size decide where the bars are.
            const QRectF visible = visibleMapArea();
            const QPointF stageCorner = stage().mapTo(&app(), QPoint());
            for (const auto& pin : map().displayedPois()) {
                // The bounds come in stage coordinates, so the stage's corner is added to compare
                // them with the visible area. The whole icon has to fit, not just the point it
                // marks.
                const QRectF bounds = pin->icon()->boundsIn(nullptr).translated(stageCorner);
                EXPECT_TRUE(visible.contains(bounds))
                    << density << " " << qPrintable(pin->latLng().toString());
            }
        }
    }
}

TEST_F(SearchJourney, LooksUpAnAddressAndHandsItToTheDirections)
{
    openSearch();
    // Without a term the search becomes a lookup of the address, which can match in several towns.
    search("", "Main Street");
    const qsizetype towns = rowsOf("lstResults").size();
    EXPECT_GT(towns, 1);
    tap("btnMap");
    EXPECT_EQ(map().displayedPois().size(), towns);
    back();
    back();

    search("", "38.14,-98.43");
    // The new search has already taken the pins of the previous one off the map, before its own
    // are shown.
    EXPECT_TRUE(map().displayedPois().empty());
    tapRow("lstResults", "Kestrin, ");
    // Takes what follows the label, so the position can be read back and compared.
    const QString position = textOf("lblAddress").section("\nLatLng: ", 1);
    EXPECT_LT(LatLng::fromString(position).arcDistance({38.14, -98.43}), 0.2);
    // A looked-up address has no telephone number, so there is no row for calling.
    EXPECT_THAT(rowsOf("lstSamples"), ElementsAre("View on Map", "Directions To Here", "Directions From Here",
                                                  "Email Information"));

    tapRow("lstSamples", "Directions To Here");
    EXPECT_EQ(textOf("txtFromAddress"), "");
    // The position is handed over with the word latlng before it, so the directions go to the
    // exact point and not to a text that would be looked up again.
    EXPECT_EQ(textOf("txtToAddress"), "latlng " + position);
}

TEST_F(SearchJourney, AnAnswerOfManyResultsShowsNoMoreThanTheSearchAskedFor)
{
    constexpr int MOST = 7;
    constexpr int HELD = 5000;
    const auto position = [](int record) {
        // Spreads the records over a grid so that no two share a position: the remainder sets the
        // latitude and the whole hundreds the longitude. Record 250 lies at 38.15 and -98.448.
        return "<lat>" + QString::number(38.1 + record % 100 * 0.001) + "</lat><lng>" +
               QString::number(-98.45 + record / 100 * 0.001) + "</lng>";
    };
    QString hits;
    QString candidates;
    for (int record = 0; record < HELD; ++record) {
        const QString name = "Inn " + QString::number(record);
        // A search hit spells its fields Lat and Lng, the lookup uses lower case. The pattern with
        // the closing bracket changes opening and closing tags alike.
        hits += "<hit><name>" + name + "</name><fields><N>" + name + "</N>" +
                QString(position(record)).replace("lat>", "Lat>").replace("lng>", "Lng>") + "</fields></hit>";
        candidates += "<location><adminArea5>Kestrin</adminArea5><latLng>" + position(record) +
                      "</latLng><displayLatLng><latLng>" + position(record) +
                      "</latLng></displayLatLng></location>";
    }
    // Each case names the answer, the request it belongs to, the option that must carry the limit,
    // and a text found in the window of that kind of result. The service ignores the limit here,
    // so the app has to apply it itself.
    const struct {
        QString term;
        QString body;
        QString request;
        std::string_view asked;
        QString window;
    } cases[] = {
        {"inn", "<search><searchResults>" + hits + "</searchResults></search>", "/radius",
         "options/maxMatches", "Phone: "},
        {"", "<results><result><locations>" + candidates + "</locations></result></results>", "/address",
         "options/maxResults", "LatLng: "},
    };
    openSearch();
    app().settings.searchMaxMatches = MOST;
    // Origin and circle are switched off so that the pins on the map are the results and nothing
    // else.
    app().settings.searchShowOrigin = false;
    app().settings.searchShowOverlay = false;
    for (const auto& row : cases) {
        answerWith({.body = ("<r><info><statusCode>0</statusCode></info>" + row.body + "</r>").toUtf8()});
        search(row.term, "Kestrin");
        EXPECT_EQ(XmlElement::parse(requests(row.request).back().body).textAt(row.asked),
                  QString::number(MOST));
        EXPECT_EQ(rowsOf("lstResults").size(), MOST) << qPrintable(row.request);

        tap("btnMap");
        const auto pins = shown<Poi>();
        ASSERT_EQ(pins.size(), size_t(MOST));
        EXPECT_EQ(map().displayedPois().size(), size_t(MOST));
        tapPin(*pins.front());
        const Poi* opener = map().infoWindow()->getOpener();
        // Without an opener the lines below would have nothing to read, so the test stops here if
        // the tap missed the pin.
        ASSERT_TRUE(opener);
        const WindowContent& content = opener->infoContent();
        // The content is either plain text or a text field, and the check accepts both.
        const QString shown =
            content.isText() ? content.text() : dynamic_cast<const TextField&>(*content.object()).text();
        EXPECT_TRUE(shown.contains(row.window)) << qPrintable(shown);
        back();
        back();
    }
}

TEST_F(SearchJourney, AFailureShowsItsTextAndKeepsWhatWasTyped)
{
    openSearch();
    const auto expectFailure = [this] {
        // A term leads to the search service and an empty one to the address lookup, so both paths
        // have to report the same failure.
        for (const QString term : {"pizza", ""}) {
            fillIn(term, "Kestrin");
            // Checked before the tap, so the text read afterwards belongs to this failure and not
            // to the one before.
            EXPECT_EQ(textOf("lblError"), "");
            tap("btnSearch");
            EXPECT_EQ(textOf("lblError"), SEARCH_FAILED);
            EXPECT_EQ(textOf("txtSearchTerm"), term);
            EXPECT_FALSE(isBusy());
        }
    };
    // Three ways to fail: an error status, XML that breaks off, and a readable answer whose status
    // isn't a number.
    for (const demo::Response& response :
         {demo::Response{.status = 503}, demo::Response{.body = "<r><info>"},
          demo::Response{.body = "<r><info><statusCode>error</statusCode></info></r>"}}) {
        answerWith(response);
        expectFailure();
    }
    intercept({});
    service.setListening(false);
    expectFailure();

    service.setListening(true);
    // The quote has to remain part of the term. If it ended the term, the rest would act as a
    // condition and bring results instead of none.
    search("x' OR N LIKE '", "Kestrin");
    EXPECT_EQ(textOf("lblError"), "Error\n\nNo results were found.");
}

TEST_F(SearchJourney, AnAnswerAfterTheUserLeftIsIgnored)
{
    openSearch();
    service.holdAnswers("/search");
    fillIn("pizza", "Kestrin");
    tapWithoutWaiting("btnSearch");
    // The request must be on its way before the user leaves, or no late answer would exist.
    waitUntil([this] { return !requests("/radius").empty(); });
    EXPECT_TRUE(isBusy());
    tapWithoutWaiting("btnConfig");
    // The answer arrives while another screen is open. Had it been obeyed, the step back would
    // lead somewhere other than the search form.
    service.releaseAnswers();
    back();
    EXPECT_EQ(screen().title(), "Search");
    EXPECT_EQ(textOf("txtSearchTerm"), "pizza");
    EXPECT_FALSE(isBusy());
}

TEST_F(SearchJourney, AnErrorIsScrolledIntoViewOnAShortScreen)
{
    const struct {
        QString icon;
        std::vector<std::pair<QString, QString>> inputs;
        // Each row of inputs is one that the app refuses: the current location without a sensor,
        // and a route that ends where it begins.
        QString button;
    } screens[] = {
        {"imgSearch", {{"txtSearchTerm", ""}, {"txtSearchOrigin", "current location"}}, "btnSearch"},
        {"imgCar", {{"txtFromAddress", "Union Station"}, {"txtToAddress", "Union Station"}}, "btnRoute"},
    };
    sensor.supported = false;
    start(240, {800, 480});
    tap("btnMap");
    for (const auto& [icon, inputs, button] : screens) {
        tap(icon);
        for (const auto& [input, text] : inputs) {
            type(input, text);
        }
        tap(button);
        const QWidget& error = find("lblError");
        ASSERT_TRUE(error.isVisible()) << qPrintable(icon);
        // If the window finds the label at both its first and its last corner, no part of it
        // between them is scrolled out or lies under a bar.
        for (const QPoint corner : {error.rect().topLeft(), error.rect().bottomRight()}) {
            EXPECT_EQ(app().childAt(error.mapTo(&app(), corner)), &error) << qPrintable(icon);
        }
        back();
    }
}

TEST_F(SearchJourney, TheCurrentLocationNeedsASensorAndAFix)
{
    start();
    tap("btnMap");
    tap("imgSearch");
    // The phrase is understood without its space too. There is no fix yet, so the search fails.
    search("", "currentlocation");
    EXPECT_EQ(textOf("lblError"), SEARCH_FAILED);
    sensor.report(38.1, -98.4, 10);
    // The typed text is still there, so the same form succeeds as soon as a position is known. It
    // leads straight to the map, as a single known point needs no list.
    tap("btnSearch");
    EXPECT_EQ(screen().title(), "Where is Kestrin Campus?");
    EXPECT_EQ(map().displayedPois().at(0)->latLng(), LatLng(38.1, -98.4));

    sensor.supported = false;
    openSearch();
    search("", "current location");
    EXPECT_EQ(textOf("lblError"), NO_SENSOR);
    search("pizza", "current location");
    // With a term the missing sensor is no obstacle, since the centre of the map serves as the
    // origin. Without a term there would be nothing to look for, which is why the search above
    // reports the sensor.
    EXPECT_EQ(lastSearch().numberAt("origin/latLng/lng"), map().center().lng());
    EXPECT_EQ(screen().title(), "Search Results");
}

TEST_F(SearchJourney, ServiceTextsStayPlainAndDistancesKeepTheUnitOfTheirSearch)
{
    openSearch();
    app().settings.distanceUnit = DistanceUnits::KILOMETERS;
    app().settings.searchRadius = 7;
    app().settings.searchShowOrigin = true;
    // The first hit carries markup in escaped form, so its name is the plain text <b>Inn once the
    // XML has been read. The second has a latitude that isn't a number, to show what happens to a
    // hit without a position.
    answerWith({.body = "<r><info/><search><origin><lat>38</lat><lng>-98</lng></origin><searchResults>"
                        "<hit><name>&lt;b&gt;Inn</name><distance>2</distance><fields><N>&lt;b&gt;Inn</N>"
                        "<City>A&amp;B</City><Lat>38.01</Lat><Lng>-98</Lng></fields></hit>"
                        "<hit><name>Nowhere</name><fields><Lat>north</Lat><Lng>-98</Lng></fields></hit>"
                        "</searchResults></search></r>"});
    search("inn", "Kestrin");
    EXPECT_EQ(lastSearch().textAt("options/units"), "k");
    // The unit changes after the search was sent. Window, circle and location screen must all stay
    // with kilometres, the unit in which the distance of 2 was given.
    app().settings.distanceUnit = DistanceUnits::MILES;

    tap("btnMap");
    const auto pins = shown<Poi>();
    // The origin and the first hit; the hit without a position gets no pin but stays in the list.
    ASSERT_EQ(pins.size(), 2);
    EXPECT_EQ(pins[0]->infoWindowTitleText(), "Search Origin");
    // The window takes HTML, so the name is escaped again there, while the list further down shows
    // it as plain text.
    EXPECT_EQ(pins[1]->infoWindowTitleText(), "&lt;b&gt;Inn");
    EXPECT_EQ(pins[1]->infoContent().text(), "<font face='Arial' color='#000000' size='12'>\nA&amp;B,  \n\n"
                                             "Phone:     \n\nDistance: 2.00 km</font>\n\n");
    EXPECT_EQ(shown<CircleOverlay>().at(0)->radius(), 7);
    EXPECT_EQ(shown<CircleOverlay>().at(0)->radiusUnit(), DistanceUnits::KILOMETERS);
    back();

    tapRow("lstResults", "<b>Inn");
    EXPECT_EQ(textOf("lblAddress"), "A&B\n\n2.00 km from search location");
    back();
    tapRow("lstResults", "Nowhere");
    // Without a position or a telephone number, mailing is all that can be offered.
    EXPECT_THAT(rowsOf("lstSamples"), ElementsAre("Email Information"));
}

TEST_F(SearchJourney, ARunOfLineBreaksInANameLeavesItsRowAFewLinesHigh)
{
    // Written as character references, because an XML reader turns a literal pair of carriage
    // return and line feed into a single line feed. The name thus holds 250 line breaks.
    const QString breaks = QString("&#13;&#10;").repeated(250);
    answerWith(
        {.body =
             ("<r><info/><search><searchResults><hit><name>Inn" + breaks +
              "Kestrin</name><fields><Lat>38.13</Lat><Lng>-98.44</Lng></fields></hit><hit><name>Cafe"
              "</name><fields><Lat>38.14</Lat><Lng>-98.44</Lng></fields></hit></searchResults></search></r>")
                 .toUtf8()});
    openSearch();
    search("inn", "Kestrin");
    // Of the 250 breaks two remain, which keeps the next row within reach of a tap.
    EXPECT_THAT(rowsOf("lstResults"), ElementsAre("Inn\r\n\r\nKestrin", "Cafe"));
    tapRow("lstResults", "Cafe");
    EXPECT_EQ(textOf("lblResultName"), "Cafe");
}

TEST_F(SearchJourney, TheLocationScreenKeepsItsLastLineWithALongAddress)
{
    const QString address = ordinaryWords(10'000);
    giveTheFirstHit(address);
    openSearch();
    search("pizza", "Kestrin");
    tapRow("lstResults", rowsOf("lstResults").value(0));
    const QString shown = textOf("lblAddress");
    // The address is cut after 500 characters, which leaves room for the distance on the last
    // line.
    EXPECT_TRUE(shown.startsWith(address.left(500) + "\n")) << qPrintable(shown.left(600));
    EXPECT_TRUE(shown.endsWith(" mi from search location")) << qPrintable(shown.right(100));
}

TEST_F(SearchJourney, AnAddressOfOneLongWordWrapsWithinTheScreenInItsRowAndOnTheLocationScreen)
{
    // A street name of 250 letters, which only its last letter tells from another.
    const QString word = QString("Kestrinhauptbahnhofstrasse").repeated(10).left(249);
    const struct {
        QString address;
        double distance;
    } hits[] = {{word + "x", 1.25}, {word + "o", 1.25}, {word + "x", 7.75}};
    // Hits 0 and 1 differ in the last letter alone, and hits 0 and 2 in the distance alone, so
    // each comparison below tests one thing.
    for (const int density : {160, 240, 320}) {
        SCOPED_TRACE(density);
        start(density);
        openMap();
        tap("imgSearch");
        std::vector<QImage> rows;
        std::vector<QImage> addresses;
        for (const auto& [address, distance] : hits) {
            // Set before the search, since the list is built from the answer that this changes.
            giveTheFirstHit(address, distance);
            search("pizza", "Kestrin");
            const auto& list = find<QListWidget>("lstResults");
            // Pictures are compared, not texts: a clipped label still holds its full text, and
            // just the drawing shows what can be read.
            rows.push_back(shownOf(*list.viewport(), list.visualItemRect(list.item(0))));
            tapRow("lstResults", rowsOf("lstResults").value(0));
            addresses.push_back(shownOf(find("lblAddress"), find("lblAddress").rect()));
            // Back from the location screen to the list and from there to the form, so the next
            // hit begins where this one did.
            back();
            back();
        }
        EXPECT_NE(addresses[0], addresses[1]) << "the location screen shows the word's last letter";
        EXPECT_NE(rows[0], rows[1]) << "the row shows the word's last letter";
        EXPECT_NE(rows[0], rows[2]) << "the row shows the distance after the word";
    }
}

TEST_F(SearchJourney, ARowThatALongAddressPushesDownTakesATapAtTheHighestDensity)
{
    // The screen scrolls at this density, so its scroller holds the press back before the row hears it.
    giveTheFirstHit(ordinaryWords(10'000));
    start(320);
    openMap();
    tap("imgSearch");
    search("pizza", "Kestrin");
    tapRow("lstResults", rowsOf("lstResults").value(0));
    tapRow("lstSamples", "View on Map");
    // The title has changed, so the tap did reach the row and wasn't taken for the start of a
    // scroll.
    EXPECT_NE(screen().title(), "Location Info");
    EXPECT_EQ(map().displayedPois().size(), 1);
}

TEST_F(SearchJourney, ALongTextInAnAnswerIsShownQuicklyWhateverItHolds)
{
    // Long enough that a cost in the square of its length would show many times over.
    constexpr qsizetype LENGTH = 256'000;
    // Far more than the browsing takes, and far less than laying out the whole text again and again does.
    constexpr double MOST_SECONDS = 3;
    const struct {
        QString term, origin;
        /// Where the records begin, and what the first one holds.
        QString records;
        // The fields to be filled, which differ because a search hit and a looked-up address use
        // different elements.
        QStringList elements;
    } answers[] = {
        {"pizza", "Kestrin", "<searchResults>", {"name", "N", "Address", "City", "ZIP"}},
        {"",
         "Main Street",
         "<locations>",
         {"street", "adminArea5", "adminArea4", "adminArea3", "postalCode"}},
    };
    openSearch();
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.origin.toStdString());
        const auto secondsToBrowse = [&](const QString& text) {
            // Only the first record of the answer gets the text.
            tamper([text, answer](const QString&, QByteArray& body) {
                // A body that isn't XML gives an empty document, in which no records are found, so
                // pictures pass unchanged.
                QString document = body.startsWith('<') ? QString::fromUtf8(body) : QString();
                const qsizetype records = document.indexOf(answer.records);
                if (records < 0) {
                    return;
                }
                for (const QString& element : answer.elements) {
                    const QRegularExpression pattern("<" + element + "(?: [^>]*)?>([^<]*)</" + element + ">");
                    // The match starts at the records, so elements of the same name that come
                    // earlier in the answer keep their text. It is made anew for each element, as
                    // the replacement before it has shifted the positions.
                    if (const auto match = pattern.match(document, records); match.hasMatch()) {
                        document.replace(match.capturedStart(1), match.capturedLength(1), text);
                    }
                }
                body = document.toUtf8();
            });
            const double start = threadSeconds();
            search(answer.term, answer.origin);
            tap("btnMap");
            back();
            // The first ten characters are enough to find the row and don't depend on where a long
            // text is cut.
            tapRow("lstResults", text.left(10));
            EXPECT_TRUE(textOf("lblResultName").contains(text.left(10)));
            tapRow("lstSamples", "View on Map");
            const auto pin = shown<Poi>().at(0);
            tapPin(*pin);
            EXPECT_EQ(map().infoWindow()->getOpener(), pin.get());
            // Three steps back lead from the map over the location screen and the list to the
            // form, ready for the next text.
            back();
            back();
            back();
            return threadSeconds() - start;
        };
        // One word of 256,000 digits offers no place to break a line, while the second text has
        // the same length in ordinary words. The factor of 3 lets the time vary but catches a
        // layout that handles an unbroken word far more slowly.
        const double word = secondsToBrowse(QString(LENGTH, '7'));
        const double words = secondsToBrowse(ordinaryWords(LENGTH));
        EXPECT_LT(word, 3 * words);
        EXPECT_LT(word, MOST_SECONDS);
    }

    // With the tampering removed, the same app must still give ordinary results after the long
    // texts.
    tamper({});
    search("pizza", "Kestrin");
    EXPECT_GT(rowsOf("lstResults").size(), 1);
}

} // namespace
} // namespace kestrin::app
