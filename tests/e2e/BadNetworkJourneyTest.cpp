/*
 * Drives the app through searching, routing and map browsing while its requests fail, bring
 * unreadable bodies or carry absurd values, and checks that screens settle, keep what was typed
 * and work again later. The parameterised tests share one pattern: fill in the form, let the Fault
 * install itself on the running driver, act, then mend the network and repeat the action without
 * typing again. Other tests cover a deadline reached while an answer drips, answers that come
 * after the user has gone back, and pictures replaced by bombs. The order matters, since a fault
 * that began earlier would also hit the requests that open the screen.
 */
#include "e2e/support/Journey.h"
#include "maplib/Deployment.h"
#include "maplib/tilemap/ImageTile.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/overlays/ImageOverlay.h"

#include <QRegularExpression>
#include <QTemporaryFile>

namespace kestrin::app {
namespace {

// The value has no alpha bits, so comparisons go through QColor, which makes it opaque: 0xFF00FE
// becomes 0xFFFF00FE, the form that pixels of Format_RGB32 have. Comparing the raw constant with a
// pixel would never match.
constexpr QRgb LOCAL_FILE_COLOR = 0xFF00FE;

/// How a fault looks to a client.
enum class Outcome { NoAnswer, Unreadable, Readable };

// The table of faults is built before a test has its driver, so begin receives the driver when the
// test is ready to spoil the network.
struct Fault {
    const char* name;
    Outcome outcome;
    std::function<void(AppDriver&)> begin;
};

// The handler ignores which request it was given, so searches, tiles and reports alike get this
// response until another handler is set. The response is captured by value because the fault
// outlives the argument.
Fault answering(const char* name, Outcome outcome, const demo::Response& response)
{
    return {name, outcome, [response](AppDriver& driver) {
                driver.intercept([response](const demo::Request&) { return response; });
            }};
}

/// Changes the service's own documents wherever a pattern matches.
void replaceInDocuments(AppDriver& driver, const QString& pattern, const QString& replacement)
{
    driver.tamper([expression = QRegularExpression(pattern), replacement](const QString&, QByteArray& body) {
        // Bodies that don't start with a bracket, such as pictures, are left alone, because
        // decoding them as UTF-8 and encoding them again would damage their bytes.
        if (body.startsWith('<')) {
            body = QString::fromUtf8(body).replace(expression, replacement).toUtf8();
        }
    });
}

Fault numbersBecoming(const char* name, const QString& number)
{
    return {name, Outcome::Readable, [number](AppDriver& driver) {
                // The brackets are part of the match, so an element changes when its whole text is
                // a number: >38.13< becomes >1e308<, while >1154 Main Street< stays. The
                // lookbehind spares statusCode, so the answer keeps its own status and differs in
                // its data alone.
                replaceInDocuments(driver, R"((?<!statusCode)>-?[\d.]+<)", '>' + number + '<');
            }};
}

void pointPicturesAtALocalFile(AppDriver& driver)
{
    // Static, because a QTemporaryFile deletes its file when it is destroyed, and the app looks
    // for the picture long after this function has returned.
    static QTemporaryFile file;
    // The file gets its name on opening, so this has to come before fileName() is used.
    file.open();
    solidImage({64, 64}, QColor(LOCAL_FILE_COLOR)).save(file.fileName(), "png");
    // The pattern runs up to the next bracket, so the whole address is replaced and no rest of the
    // old one trails behind the file name.
    replaceInDocuments(driver, "http://[^<]*", "file://" + file.fileName());
}

// The outcome says which message a test expects. BodyCutShort counts as NoAnswer although its text
// is well-formed XML, because the transfer ends early; Junk and DeepNesting arrive whole and fail
// when they are read. A Readable fault leaves the XML intact and spoils the values in it.
const Fault FAULTS[] = {
    {"ConnectionRefused", Outcome::NoAnswer, [](AppDriver& driver) { driver.service.setListening(false); }},
    answering("ServerError", Outcome::NoAnswer, {.status = 500}),
    answering("BodyCutShort", Outcome::NoAnswer, {.body = "<response><info/></response>", .cutShort = true}),
    answering("Junk", Outcome::Unreadable, {.body = "\x89PNG\xFF\xFE<<&junk"}),
    answering("DeepNesting", Outcome::Unreadable,
              {.body = QByteArray("<a>").repeated(50'000) + QByteArray("</a>").repeated(50'000)}),
    numbersBecoming("HugeNumbers", "1e308"),
    numbersBecoming("NegativeNumbers", "-89"),
    numbersBecoming("NotNumbers", "NaN"),
    {"LocalFilePictures", Outcome::Readable, pointPicturesAtALocalFile},
};

class NetworkJourney : public Journey {
protected:
    // The deadline has to be in deployment before start() launches the app. Without an argument
    // the library's own default stays in force.
    explicit NetworkJourney(double requestDeadline = maplib::Deployment().requestDeadline)
    {
        deployment.requestDeadline = requestDeadline;
        start();
        openMap();
    }

    void TearDown() override
    {
        Journey::TearDown();
        // The filter finds the key anywhere in a line, for instance inside a logged address.
        // Checking after the base has torn down includes what is logged while the app closes, and
        // it does so for each test of this fixture, whatever its fault.
        EXPECT_EQ(logLines.filter(demo::LocalMapService::KEY), QStringList());
    }

    void fillInSearch()
    {
        tap("imgSearch");
        type("txtSearchTerm", "pizza");
        type("txtSearchOrigin", "Kestrin");
    }

    void fillInRoute()
    {
        tap("imgCar");
        type("txtFromAddress", "Kestrin School");
        type("txtToAddress", "Union Station");
    }

    // Call it while the map has its traffic_incidents collection, since the lookup is dereferenced
    // at once.
    int incidentCount() const { return map().getShapeCollection("traffic_incidents")->length(); }
};

class BadNetwork : public NetworkJourney, public testing::WithParamInterface<Fault> {
protected:
    // Undoes all three ways in which a fault can act, so a test needn't know which one began. A
    // fault that works by another means needs its reversal here, or the recovery half of the tests
    // would still run under it.
    void mendNetwork()
    {
        service.setListening(true);
        intercept({});
        tamper({});
    }

    /// Paints the screen, so that whatever the answer has put there is drawn.
    void expectSoundScreen() const
    {
        EXPECT_FALSE(isBusy());
        // Format_RGB32 gives 32 bits to a pixel, so rows follow each other without padding and the
        // picture can be counted as one array of width times height.
        const QImage picture = screenshot().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
        EXPECT_EQ(
            std::count(pixels, pixels + picture.width() * picture.height(), QColor(LOCAL_FILE_COLOR).rgb()),
            0);
    }

    /// Opens the first row of a result and the result's map, and returns to the form.
    void browseResult(const QString& list)
    {
        expectSoundScreen();
        // The empty text matches whichever row comes first, as altered values make the row's own
        // text unpredictable.
        tapRow(list, "");
        expectSoundScreen();
        back();
        tap("btnMap");
        expectSoundScreen();
        // The first step back leaves the map for the list, the second leaves the list for the
        // form.
        back();
        back();
    }
};

TEST_P(BadNetwork, SearchExplainsItselfAndRecovers)
{
    fillInSearch();
    // The form is filled in by now, so the fault meets the search itself.
    GetParam().begin(*this);
    tap("btnSearch");
    if (GetParam().outcome == Outcome::Readable) {
        browseResult("lstResults");
    } else {
        EXPECT_TRUE(textOf("lblError").startsWith("An error occurred, please verify"));
    }
    expectSoundScreen();
    EXPECT_EQ(textOf("txtSearchTerm") + '/' + textOf("txtSearchOrigin"), "pizza/Kestrin");

    // The form isn't filled in again: the second attempt succeeds with the text that survived the
    // failure.
    mendNetwork();
    tap("btnSearch");
    EXPECT_FALSE(rowsOf("lstResults").isEmpty());
}

TEST_P(BadNetwork, DirectionsExplainThemselvesAndRecover)
{
    fillInRoute();
    GetParam().begin(*this);
    tap("btnRoute");
    const Outcome outcome = GetParam().outcome;
    // Altered numbers leave the XML readable, but the route in it may still be refused. A Readable
    // fault therefore counts as a result when no error label is on the screen, and otherwise must
    // give the same message as an unreadable answer.
    if (outcome == Outcome::Readable && !screen().findChild<QWidget*>("lblError")) {
        browseResult("lstDirections");
    } else {
        EXPECT_TRUE(textOf("lblError")
                        .contains(outcome == Outcome::NoAnswer ? "error communicating" : "An unknown error"));
    }
    expectSoundScreen();
    EXPECT_EQ(textOf("txtFromAddress") + '/' + textOf("txtToAddress"), "Kestrin School/Union Station");

    mendNetwork();
    tap("btnRoute");
    EXPECT_FALSE(rowsOf("lstDirections").isEmpty());
}

TEST_P(BadNetwork, TheMapWithTrafficStaysUsableAndRecovers)
{
    const maplib::LatLng campus = map().center();
    map().setCenter(campus, 13);
    settle();
    // Taken before the fault begins, as the yardstick for the last comparison of the test.
    const QImage healthy = screenshot();

    GetParam().begin(*this);
    map().setKey(app().key());
    tap("imgTraffic");
    InputDriver input = stageInput();
    // The two-finger tap zooms out by one level, from 13 to 12. The drag then pulls the map 100
    // pixels to the left, which brings the east into the middle, so the longitude of the centre
    // must grow even though tiles are failing.
    input.twoFingerTap({160, 200});
    settle();
    input.press({200, 300});
    input.move({100, 300});
    clock.advance(100);
    input.release({100, 300});
    settle();
    EXPECT_EQ(map().zoomLevel(), 12);
    EXPECT_GT(map().center().lng(), campus.lng());
    expectSoundScreen();

    mendNetwork();
    map().setKey(app().key());
    settle();
    // The gestures moved the map, so the place and zoom of the first picture are restored before
    // the comparison.
    map().setCenter(campus, 13);
    settle();
    // Counted before the next tap, which switches traffic off again.
    EXPECT_GT(incidentCount(), 0);
    tap("imgTraffic");
    // With traffic off, the screen must equal the healthy one pixel for pixel, so no failed tile
    // or leftover mark may remain.
    EXPECT_EQ(screenshot(), healthy);
}

// The names become parts of the test names, so they must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faults, BadNetwork, testing::ValuesIn(FAULTS),
                         [](const auto& row) { return row.param.name; });

/// An app whose requests end after a few seconds of the test's clock.
class ShortDeadline : public NetworkJourney {
protected:
    /// Longer than the splash picture stays, which passes while the first requests are open.
    static constexpr double DEADLINE = 5'000;

    ShortDeadline() : NetworkJourney(DEADLINE) {}
};

TEST_F(ShortDeadline, ASearchWhoseAnswerDripsFailsAtTheDeadlineAndTheNextTryWorks)
{
    fillInSearch();
    // Search requests get an answer that drips; for the others nullopt leaves the service to
    // answer as usual.
    intercept([](const demo::Request& request) {
        return request.path.contains("/search/")
                   ? std::optional(demo::Response{.body = "<response><info/></response>", .drips = true})
                   : std::nullopt;
    });
    tapWithoutWaiting("btnSearch");
    // The clock may move on once the request is out, since its deadline counts from there. After
    // 4,999 milliseconds the app must still be waiting, and one more reaches the 5,000 of
    // DEADLINE.
    waitUntil([this] { return !requests("/search/").empty(); });
    clock.advance(DEADLINE - 1);
    EXPECT_TRUE(isBusy());

    clock.advance(1);
    settle();
    EXPECT_TRUE(textOf("lblError").startsWith("An error occurred, please verify"));
    EXPECT_FALSE(isBusy());

    intercept({});
    tap("btnSearch");
    EXPECT_FALSE(rowsOf("lstResults").isEmpty());
}

TEST_F(NetworkJourney, AnswersThatComeAfterTheUserLeftChangeNothing)
{
    // The traffic errand has to come last: its step back leaves the map itself for the menu, while
    // the other two go back from a form to the map that the next errand needs.
    const std::pair<std::function<void()>, QString> errands[] = {
        {[this] { fillInSearch(); }, "btnSearch"},
        {[this] { fillInRoute(); }, "btnRoute"},
        {[this] { tap("imgLoc"); }, "imgTraffic"},
    };
    for (const auto& [prepare, button] : errands) {
        prepare();
        const int depth = app().navigator().length();
        const size_t pins = map().displayedPois().size();
        // Without this the wait below would end at once on requests from an earlier step, and the
        // user might leave before the errand had sent its own.
        forgetRequests();
        service.holdAnswers("/");
        tapWithoutWaiting(button);
        waitUntil([this] { return !requests().empty(); });
        tapWithoutWaiting("btnBack");
        // The answers are let go after the screen has been left. If one were still obeyed, it
        // would push a screen or add pins, which the depth and the number of pins would show.
        service.releaseAnswers();
        settle();

        EXPECT_EQ(app().navigator().length(), depth - 1) << qPrintable(button);
        EXPECT_EQ(map().displayedPois().size(), pins) << qPrintable(button);
        EXPECT_FALSE(isBusy());
    }
    EXPECT_EQ(app().searchTerm, "pizza");
}

// Built on Journey directly, as NetworkJourney opens the map in its constructor, before a test
// could tamper with the first pictures.
class PictureBombs : public Journey {
protected:
    /// Whether every tile of the street map has finished, and how many of them have a picture.
    std::pair<bool, int> tiles() const
    {
        bool finished = true;
        int pictures = 0;
        const auto layer = map().mapLayer();
        for (int column = 0; column < map().mapCols(); ++column) {
            for (int row = 0; row < map().mapRows(); ++row) {
                const auto& id = layer->getTile(column, row)->tileId();
                // One unfinished tile keeps the first value false for good. A tile that gave up
                // counts as loaded but not as a picture, so a fully refused map gives true and 0,
                // and a sound one gives true and columns times rows.
                finished = finished && id->loaded();
                pictures += !id->loadError();
            }
        }
        return {finished, pictures};
    }

    bool showsFlow() const
    {
        const auto flow = map().getShapeCollection("traffic_flow")->getAll<maplib::ImageOverlay>();
        return flow.size() == 1 && !flow[0]->localBounds().isEmpty();
    }

    /// The share of the screen that is black, as a bomb would be.
    double blackShare() const
    {
        const QImage picture = screenshot().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
        const qsizetype count = qsizetype(picture.width()) * picture.height();
        return double(std::count(pixels, pixels + count, qRgb(0, 0, 0))) / double(count);
    }
};

TEST_F(PictureBombs, AsTilesLogoAndFlowTheyAreRefusedAndTheMapShowsTheNextPicturesThatAreSound)
{
    QStringList bombed;
    tamper([&](const QString& url, QByteArray& body) {
        // PNG and JPEG are told by their first bytes, so tiles, logo and flow are caught alike,
        // whatever their addresses look like.
        if (body.startsWith("\x89PNG") || body.startsWith("\xFF\xD8")) {
            body = pictureBomb();
            bombed << url;
        }
    });
    start();
    openMap();
    const maplib::LatLng campus = map().center();
    map().setCenter(campus, 13);
    settle();
    tap("imgTraffic");
    // Shows that each kind of picture really was replaced; otherwise the checks below could pass
    // without a bomb having arrived.
    for (const char* kind : {"/tiles/", "/cdn/logo_mobile.png", "/flow?"}) {
        EXPECT_FALSE(bombed.filter(kind).isEmpty()) << kind;
    }
    const auto& tile = dynamic_cast<maplib::ImageTile&>(*map().mapLayer()->getTile(2, 2));
    // A refused tile is expected to have been fetched four times in all by the time the app
    // settles, so the attempts have an end.
    EXPECT_EQ(bombed.count(tile.getImageURL()), 4);
    EXPECT_EQ(tiles(), std::pair(true, 0));
    EXPECT_FALSE(showsFlow());
    EXPECT_LT(blackShare(), 0.05);
    EXPECT_FALSE(isBusy());

    tamper({});
    // Another zoom level needs tiles with other addresses, so the map sends new requests instead
    // of staying with those it gave up on.
    map().setCenter(campus, 14);
    settle();
    EXPECT_EQ(tiles(), std::pair(true, map().mapCols() * map().mapRows()));
    EXPECT_TRUE(showsFlow());
    tap("imgTraffic");
    EXPECT_FALSE(isBusy());
}

} // namespace
} // namespace kestrin::app
