/*
 * Measures the peak memory of the app while it takes four answers of tens of thousands of records,
 * next to the peak of an empty window of the same size. The measure owns the service and replaces
 * its answers, and the probe is told the host and drives the app against it. The driver walks
 * through the traffic layer and two searches, and throws if the screens don't show what they
 * should. In the end the measure checks that the answers were really asked for, since a low peak
 * means nothing if they never arrived.
 */
#include "Measure.h"
#include "Memory.h"
#include "e2e/support/AppDriver.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "runtime/platform/Platform.h"

#include <QRegularExpression>

#include <atomic>
#include <cmath>

namespace kestrin::bench {
namespace {

using demo::LocalMapService;

// The map must show this number exactly, whereas of the incidents it may show a part.
constexpr int MARKETS = 20'000;
constexpr int INCIDENTS = 80'000;
constexpr int HITS = 40'000;
constexpr int CANDIDATES = 40'000;
constexpr int DENSITY = 320;
constexpr int MARKET_ZOOM = 5;
constexpr int INCIDENT_ZOOM = 12;

/// Records on a grid of about the given size in degrees around a point, so that only some lie in the view.
class Spread {
public:
    // Rounding the square root up leaves room for every record: 20,000 records get 142 columns,
    // and over 40 degrees that makes a step of about 0.28. Half the columns are taken off in lat()
    // and lng(), so record 0 lies about 20 degrees south and west of the centre.
    Spread(int count, double latitude, double longitude, double size)
        : _columns(int(std::ceil(std::sqrt(count)))), _lat(latitude), _lng(longitude), _step(size / _columns)
    {
    }
    // The division is of whole numbers and gives the row, as the remainder in lng() gives the
    // column. With 142 columns record 150 is in row 1 and column 8, which is 70 steps south and 63
    // steps west of the centre.
    QString lat(int record) const { return number(_lat + _step * (record / _columns - _columns / 2)); }
    QString lng(int record) const { return number(_lng + _step * (record % _columns - _columns / 2)); }

private:
    // Fixed decimals, because the default of six significant digits would cut -97.612345 down to
    // -97.6123.
    static QString number(double value) { return QString::number(value, 'f', 6); }

    int _columns;
    double _lat;
    double _lng;
    double _step;
};

QByteArray answerOf(const QString& content)
{
    return ("<response><info><statusCode>0</statusCode></info>" + content + "</response>").toUtf8();
}

QByteArray marketsAnswer()
{
    const Spread spread(MARKETS, 38, -98, 40);
    QString markets;
    for (int market = 0; market < MARKETS; ++market) {
        markets += "<market><city>Town " + QString::number(market) + "</city><state>KS</state><lat>" +
                   spread.lat(market) + "</lat><lng>" + spread.lng(market) + "</lng><zoom>9</zoom></market>";
    }
    return answerOf("<markets>" + markets + "</markets>");
}

/// Incidents of two kinds and four severities around the campus, with the icons that the service serves.
QByteArray incidentsAnswer(const QString& host)
{
    const Spread spread(INCIDENTS, LocalMapService::CAMPUS.lat, LocalMapService::CAMPUS.lng, 0.6);
    QString incidents;
    for (int incident = 0; incident < INCIDENTS; ++incident) {
        const bool roadworks = incident % 2 == 0;
        // The kind changes with every record and the severity with every second one, so eight
        // records in a row hold all eight pairs. Incident 5, for example, gets type 4 and severity
        // 3.
        const QString severity = QString::number(incident / 2 % 4 + 1);
        incidents += "<Incident><type>" + QString(roadworks ? "1" : "4") + "</type><severity>" + severity +
                     "</severity><lat>" + spread.lat(incident) + "</lat><lng>" + spread.lng(incident) +
                     "</lng><shortDesc>Lane closed</shortDesc><fullDesc>One lane closed near exit " +
                     QString::number(incident) + "</fullDesc><iconURL>http://" + host + "/cdn/" +
                     (roadworks ? "construction_" : "incident_") + severity + ".png</iconURL></Incident>";
    }
    return answerOf("<Incidents>" + incidents + "</Incidents>");
}

QByteArray hitsAnswer()
{
    const Spread spread(HITS, LocalMapService::CAMPUS.lat, LocalMapService::CAMPUS.lng, 1);
    QString hits;
    for (int hit = 0; hit < HITS; ++hit) {
        // Result numbers count from 1 and names from 0. The distance grows with the hit, 2.5 for
        // hit 2,500, and dividing by 1000.0 keeps the fraction that a whole-number division would
        // drop.
        hits += "<searchResult><resultNumber>" + QString::number(hit + 1) + "</resultNumber><name>Pizza " +
                QString::number(hit) + "</name><distance>" + QString::number(hit / 1000.0) +
                "</distance><fields><N>Pizza " + QString::number(hit) +
                "</N><Address>1 Main St</Address><City>Kestrin</City><State>KS</State><ZIP>67401</ZIP>"
                "<Phone>7855550100</Phone><Lat>" +
                spread.lat(hit) + "</Lat><Lng>" + spread.lng(hit) + "</Lng></fields></searchResult>";
    }
    return answerOf("<search><origin><latLng><lat>" + QString::number(LocalMapService::CAMPUS.lat) +
                    "</lat><lng>" + QString::number(LocalMapService::CAMPUS.lng) +
                    "</lng></latLng></origin><resultsCount>" + QString::number(HITS) +
                    "</resultsCount><searchResults>" + hits + "</searchResults></search>");
}

QByteArray candidatesAnswer()
{
    const Spread spread(CANDIDATES, LocalMapService::CAMPUS.lat, LocalMapService::CAMPUS.lng, 1);
    QString candidates;
    for (int candidate = 0; candidate < CANDIDATES; ++candidate) {
        const QString point = "<latLng><lat>" + spread.lat(candidate) + "</lat><lng>" +
                              spread.lng(candidate) + "</lng></latLng>";
        candidates += "<location><street>" + QString::number(candidate) +
                      " Main St</street><adminArea5>Kestrin</adminArea5><adminArea4>Saline</adminArea4>"
                      "<adminArea3>KS</adminArea3><postalCode>67401</postalCode>" +
                      point + "<displayLatLng>" + point + "</displayLatLng></location>";
    }
    return answerOf("<results><result><locations>" + candidates + "</locations></result></results>");
}

/// Each many-record answer in place of the service's own, counting those that went out.
class ManyRecords {
public:
    // The four bodies are built here, before the interceptor is set, so no request has to wait for
    // one to be put together. The interceptor holds this object's address, so the object must live
    // for as long as the service may call it.
    explicit ManyRecords(LocalMapService& service)
        : _markets(marketsAnswer()),
          _incidents(incidentsAnswer(service.host())),
          _hits(hitsAnswer()),
          _candidates(candidatesAnswer())
    {
        service.setInterceptor([this](const demo::Request& request) -> std::optional<demo::Response> {
            // The pairs point to the stored bodies and don't copy them. The first path found
            // within the request's path decides the answer.
            for (const auto& [path, body] : {std::pair{"/markets", &_markets},
                                             {"/incidents", &_incidents},
                                             {"/radius", &_hits},
                                             {"/address", &_candidates}}) {
                if (request.path.contains(path)) {
                    ++_answered;
                    // The response shares its bytes with the stored body, as copies of a
                    // QByteArray do until one is changed, so sending it again costs no second
                    // body.
                    return demo::Response{.body = *body};
                }
            }
            return std::nullopt;
        });
    }

    int answered() const { return _answered; }

private:
    QByteArray _markets;
    QByteArray _incidents;
    QByteArray _hits;
    QByteArray _candidates;
    std::atomic<int> _answered = 0;
};

size_t shownIn(app::AppDriver& user, const QString& collection)
{
    const auto shapes = user.map().getShapeCollection(collection);
    // A collection that is missing and one that is off the map both count as 0, so the callers
    // need no check of their own.
    return shapes && shapes->isOnMap() ? size_t(shapes->length()) : 0;
}

/// Takes each answer in turn, paints it, and throws unless it showed what the app is to show of it.
void takeEveryAnswer(app::AppDriver& user)
{
    user.openMap();
    user.map().setZoomLevel(MARKET_ZOOM);
    user.tap("imgTraffic");
    user.screenshot();
    // Counted before the zoom changes, while the map is still at the zoom for markets.
    const size_t markets = shownIn(user, "traffic_markets");
    user.map().setZoomLevel(INCIDENT_ZOOM);
    user.settle();
    user.screenshot();
    const size_t incidents = shownIn(user, "traffic_incidents");
    user.tap("imgTraffic");
    // Each market has to be there. The incidents reach beyond the view, so any number from 1 up to
    // all of them passes.
    if (markets != MARKETS || incidents == 0 || incidents > INCIDENTS) {
        throw Error("The map showed " + QString::number(markets) + " markets and " +
                    QString::number(incidents) + " incidents");
    }

    // The app's own limit decides how many rows to expect, not the 40,000 records of an answer.
    const int most = user.app().settings.searchMaxMatches;
    for (const QString term : {"pizza", ""}) {
        user.tap("imgSearch");
        user.type("txtSearchTerm", term);
        user.type("txtSearchOrigin", "Kestrin");
        user.tap("btnSearch");
        // The rows are counted before the tap on the map button leaves the list. The map's
        // collection may then hold more shapes than there are rows, but not fewer.
        const qsizetype rows = user.rowsOf("lstResults").size();
        user.tap("btnMap");
        user.screenshot();
        if (rows != most || shownIn(user, "searchShapeCollection") < size_t(most)) {
            throw Error("The search for \"" + term + "\" listed " + QString::number(rows) + " results");
        }
    }
}

// The allocator is set up before the app starts, so that it applies to the whole run. VmHWM is the
// highest resident size that Linux has recorded for the process, so the figure covers the start as
// well as the answers, and printing it last takes in every step.
const MemoryProbe ANSWER_PROBE("many-records", [](const QStringList& arguments) {
    returnLargeBlocksAtOnce();
    app::AppDriver user(arguments.at(0));
    user.start(DENSITY, PHONE_SCREEN);
    takeEveryAnswer(user);
    printMemory("VmHWM");
});

const Measure ANSWER_PEAK("answer_peak", 6, [] {
    LocalMapService service;
    const ManyRecords answers(service);
    const double peak = ANSWER_PROBE.figures({service.host()}).at(0);
    // Four is the number of paths that ManyRecords answers. The count is read once the probe has
    // finished, when no more requests are to come.
    if (answers.answered() < 4) {
        throw Error("Not every answer was given");
    }
    return Figures{peak, emptyWindowPeak(PHONE_SCREEN.width(), PHONE_SCREEN.height()), "MB"};
});

} // namespace
} // namespace kestrin::bench
