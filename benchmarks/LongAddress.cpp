/*
 * Measures how the app copes with a place whose address is a million characters long, in time and
 * in peak memory. Each figure is the worse of two long texts, ordinary words and one letter under
 * a heap of accents, next to the same journey with a short address. A search answer that carries
 * the address is set on the service first, then the app goes to the search screen, and only then
 * does the journey begin. Both ways throw if no search was answered.
 */
#include "Measure.h"
#include "Memory.h"
#include "e2e/support/AppDriver.h"
#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/platform/Platform.h"
#include "support/LongTexts.h"

#include <atomic>

namespace kestrin::bench {
namespace {

using demo::LocalMapService;

constexpr qsizetype LENGTH = 1'000'000;
constexpr int HITS = 5;
constexpr int DENSITY = 160;
const QString FIRST_PLACE = "Pizza 0";
const QString ORDINARY_ADDRESS = "2250 Main Street";

/// One letter that carries every accent of the text.
QString accentedLetter(qsizetype length)
{
    // The letter takes one of the places, so a length of 1,000,000 gives one letter and 999,999
    // combining acute accents.
    return 'a' + QString(length - 1, QChar(0x0301));
}

/// The address of the first hit, by the name that a measure gives it.
QString addressNamed(const QString& name)
{
    if (name == "words") {
        return ordinaryWords(LENGTH);
    }
    // Any other name, "ordinary" among them, gives the short address.
    return name == "accents" ? accentedLetter(LENGTH) : ORDINARY_ADDRESS;
}

/// A few hits around the campus; the first has the address.
QByteArray answerWith(const QString& address)
{
    QString hits;
    for (int hit = 0; hit < HITS; ++hit) {
        // Hit 0 comes out with the name in FIRST_PLACE, which is the row that visitThePlace taps.
        // Changing one without the other leaves the journey with no row to tap.
        const QString name = "Pizza " + QString::number(hit);
        hits += "<searchResult><name>" + name + "</name><distance>" + QString::number(0.25 * (hit + 1)) +
                "</distance><distanceUnit>m</distanceUnit><fields><N>" + name + "</N><Address>" +
                (hit == 0 ? address : ORDINARY_ADDRESS) +
                "</Address><City>Kestrin</City><State>KS</State><ZIP>67401</ZIP><Phone>7855550100</Phone>"
                "<Lat>" +
                QString::number(LocalMapService::CAMPUS.lat + 0.002 * hit) + "</Lat><Lng>" +
                QString::number(LocalMapService::CAMPUS.lng) + "</Lng></fields></searchResult>";
    }
    return ("<response><info><statusCode>0</statusCode></info><search><resultsCount>" +
            QString::number(HITS) + "</resultsCount><searchResults>" + hits +
            "</searchResults></search></response>")
        .toUtf8();
}

/// Gives the answer to every search, counting those that went out.
class SearchAnswer {
public:
    // The body is made before the interceptor that hands it out. The interceptor holds this
    // object's address, so the object must live for as long as searches may come in.
    SearchAnswer(LocalMapService& service, const QString& address) : _body(answerWith(address))
    {
        service.setInterceptor([this](const demo::Request& request) -> std::optional<demo::Response> {
            if (!request.path.contains("/radius")) {
                return std::nullopt;
            }
            ++_answered;
            return demo::Response{.body = _body};
        });
    }

    int answered() const { return _answered; }

private:
    QByteArray _body;
    std::atomic<int> _answered = 0;
};

/// From the search screen through the results, the place, View on Map and the pin's window, and back. Throws
/// unless each screen showed the place.
void visitThePlace(app::AppDriver& user, const QString& address)
{
    // Starts on the search screen, where openSearch leaves the app.
    user.type("txtSearchTerm", "pizza");
    user.type("txtSearchOrigin", "Kestrin");
    user.tap("btnSearch");
    user.tapRow("lstResults", FIRST_PLACE);
    const QString shown = user.textOf("lblAddress");
    // Only the two ends are compared: the first character of the address, which must not be empty,
    // and the words that follow it on the label. They show that the label begins and ends as it
    // should.
    if (!shown.startsWith(address.front()) || !shown.endsWith(" from search location")) {
        throw Error("The location screen did not show the address");
    }
    user.tapRow("lstSamples", "View on Map");
    const auto shapes = user.map().getShapeCollection("searchShapeCollection");
    const auto pins = shapes ? shapes->getAll<maplib::Poi>() : std::vector<std::shared_ptr<maplib::Poi>>();
    // The answer has five hits, but the map opened from a place is to show that place alone.
    if (pins.size() != 1) {
        throw Error("The map did not show the place");
    }
    const maplib::Poi& pin = *pins.front();
    // Moves the tap up from the pin's position into its head: with an icon 40 pixels high it lands
    // 28 pixels above the point.
    user.tapOnStage(user.map().llToPix(pin.latLng()) - QPointF(0, pin.icon()->height() * 0.7));
    // The opener is compared by address, so a window that another pin opened does not pass.
    if (user.map().infoWindow()->getOpener() != &pin || !user.map().infoWindow()->isVisible()) {
        throw Error("The pin's window did not open");
    }
    // Goes back through the map, the place and the results, so the journey ends where it began and
    // can be run again without a reset.
    user.back();
    user.back();
    user.back();
}

void openSearch(app::AppDriver& user)
{
    user.start(DENSITY);
    user.openMap();
    user.tap("imgSearch");
}

double journeyTime(const QString& addressName)
{
    app::AppDriver user;
    const QString address = addressNamed(addressName);
    const SearchAnswer answer(user.service, address);
    // Starting the app and opening the map happen before timeOf, so they stay out of the time.
    openSearch(user);
    const double time = timeOf([&] { visitThePlace(user, address); });
    if (answer.answered() == 0) {
        throw Error("No search was answered");
    }
    return time;
}

Figures longAddress()
{
    const double ordinary = journeyTime("ordinary");
    return {std::max(journeyTime("words"), journeyTime("accents")), ordinary};
}

const MemoryProbe JOURNEY_PROBE("long-address", [](const QStringList& arguments) {
    returnLargeBlocksAtOnce();
    app::AppDriver user(arguments.at(0));
    openSearch(user);
    // The probe gets the name of the address and builds the text again itself, which spares
    // passing a million characters as an argument. That text counts towards the peak.
    visitThePlace(user, addressNamed(arguments.at(1)));
    printMemory("VmHWM");
});

double journeyPeak(const QString& addressName)
{
    LocalMapService service;
    const SearchAnswer answer(service, addressNamed(addressName));
    const double peak = JOURNEY_PROBE.figures({service.host(), addressName}).at(0);
    if (answer.answered() == 0) {
        throw Error("No search was answered");
    }
    return peak;
}

Figures longAddressPeak()
{
    const double ordinary = journeyPeak("ordinary");
    return {std::max(journeyPeak("words"), journeyPeak("accents")), ordinary, "MB"};
}

const Measure LONG_ADDRESS("long_address", 3, longAddress);
const Measure LONG_ADDRESS_PEAK("long_address_peak", 1.5, longAddressPeak);

} // namespace
} // namespace kestrin::bench
