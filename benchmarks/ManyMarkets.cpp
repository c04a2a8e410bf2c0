/*
 * Times the step from the arrival of a markets answer to a painted frame, for 20,000 markets and
 * for 2,000. Before each timed step the old markets are removed and new ones requested, so that
 * one request is waiting for the answer.
 */
#include "Measure.h"
#include "OffscreenMap.h"
#include "maplib/services/traffic/Traffic.h"
#include "runtime/Error.h"

#include <QPainter>

#include <cmath>

namespace kestrin::bench {
namespace {

using namespace maplib;

constexpr int ZOOM = 5;
constexpr QRgb BODY_COLOR = 0xFAF9AB;

/// Markets on a grid over the country and its seas, about half of them in the view, however many they are.
QByteArray marketsAnswer(int count)
{
    // Gives about twice as many columns as rows, to suit an area 70 degrees wide and 30 high:
    // 20,000 markets make 200 columns and 100 rows.
    const int columns = int(std::sqrt(count * 2.0));
    QByteArray body = "<response><info><statusCode>0</statusCode></info><markets>";
    for (int market = 0; market < count; ++market) {
        // The extra row in the divisor makes room for a last row that is not full and keeps the
        // latitude below 52. Of 20,000 markets, number 250 is in row 1 and column 50, near
        // latitude 22.3 and longitude -112.5.
        const double lat = 22 + 30.0 * (market / columns) / (count / columns + 1);
        const double lng = -130 + 70.0 * (market % columns) / columns;
        body += QString("<market><city>City %1</city><state>ST</state><lat>%2</lat><lng>%3</lng>"
                        "<zoom>9</zoom></market>")
                    .arg(market)
                    .arg(lat, 0, 'f', 6)
                    .arg(lng, 0, 'f', 6)
                    .toUtf8();
    }
    return body + "</markets></response>";
}

bool showsALight(const QImage& frame)
{
    for (int y = 0; y < frame.height(); y += 2) {
        for (int x = 0; x < frame.width(); ++x) {
            // The mask drops the top byte, which is set in the pixels of an RGB32 image but not in
            // the colour.
            if ((frame.pixel(x, y) & 0xFFFFFF) == BODY_COLOR) {
                return true;
            }
        }
    }
    return false;
}

Figures manyMarkets()
{
    OffscreenMap view(PHONE_SCREEN, {.platformHost = "maps.test", .key = "key", .mobile = true}, ZOOM,
                      LatLng(38, -98));
    const auto& map = view.map;

    std::shared_ptr<Traffic> traffic;
    const auto timeFor = [&](int count) {
        const QByteArray answer = marketsAnswer(count);
        QImage frame(PHONE_SCREEN, QImage::Format_RGB32);
        const double time = timeOf(
            [&] {
                if (traffic) {
                    traffic->removeMarkets();
                }
                traffic.reset();
                // Clears the recorded requests before the new one is made, since the timed step
                // looks for the last request for markets.
                view.http.clear();
                traffic = std::make_shared<Traffic>(*map);
                traffic->addMarkets();
            },
            [&] {
                view.http.last("/markets?").respond(answer);
                QPainter painter(&frame);
                view.driver.stage().paintFrame(painter);
            });
        // Counts the markets outside the view too, and stays out of the timed step.
        if (map->displayedPois().size() != size_t(count) || !showsALight(frame)) {
            throw Error("The markets were not all put on the map and painted");
        }
        return time;
    };
    return {timeFor(20'000), timeFor(2'000)};
}

const Measure MANY_MARKETS("many_markets", 15, manyMarkets);

} // namespace
} // namespace kestrin::bench
