/*
 * Works out what distance 100 pixels cover and draws it as an imperial and a metric bar. An update
 * stores zoom and centre, then each bar takes the distance on the equator from the zoom table,
 * converts it to its units, shrinks it for the latitude and picks the nearest round distance. The
 * bar's length is then stretched or shortened to fit that round number.
 */
#include "maplib/tilemap/scales/ScaleSet.h"

#include "maplib/Constants.h"
#include "maplib/tilemap/scales/DrawnScale.h"
#include "maplib/tilemap/util/ConvertUtil.h"
#include "maplib/util/ZoomTable.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr ZoomTable METERS_PER_PIXEL = halvingTable(156543.0339);
constexpr std::array ROUND_DISTANCES{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
constexpr double NOMINAL_LENGTH = 100;
constexpr double HIGHEST_LATITUDE = 85;
constexpr double FEET_PER_METER = 3.2808399;
constexpr double FEET_PER_MILE = 5280;

struct Distance {
    double amount;
    QString unit;
};

Distance inMetricUnits(double meters)
{
    // 4999 stays in metres, while 7643 becomes 7 kilometres.
    return meters < 5000 ? Distance{meters, Constants::UNITS_METERS}
                         : Distance{std::trunc(meters / 1000), Constants::UNITS_KILOMETERS};
}

Distance inImperialUnits(double meters)
{
    // 3821 metres are 12536 feet, which is over the limit and becomes 2 miles.
    const double feet = std::trunc(meters * FEET_PER_METER);
    return feet < 10000 ? Distance{feet, Constants::UNITS_FEET}
                        : Distance{std::trunc(feet / FEET_PER_MILE), Constants::UNITS_MILES};
}

/// Draws the bar from the distance that the nominal length covers on the equator.
void drawBar(DrawnScale& bar, const Distance& onEquator, double latitude)
{
    // A pixel covers less ground away from the equator, by the cosine of the latitude. The limit
    // of 85 degrees keeps the cosine well above zero, as the result is divided by below.
    const double shrink =
        std::cos(ConvertUtil::degreeToRadian(std::min(std::abs(latitude), HIGHEST_LATITUDE)));
    const double exact = onEquator.amount * shrink;
    // Truncating a value below 1 would give 0 and break the division.
    const double covered = exact < 1 ? exact : std::trunc(exact);
    // On a tie the smaller distance wins, as it comes first. 3821 metres at latitude 60 cover
    // 1910, so 2000 is shown on a bar of about 105 pixels. At zoom 0 the equator's 15654
    // kilometres are beyond the list, and 5000 is shown on about 32.
    const int shown =
        std::ranges::min(ROUND_DISTANCES, {}, [covered](int round) { return std::abs(covered - round); });
    bar.update(QString::number(shown) + ' ' + onEquator.unit, toInt(NOMINAL_LENGTH * (shown / covered)));
}

} // namespace

ScaleSet::ScaleSet(int zoom, const LatLng& center)
    : _imperialBar(addNew<DrawnScale>(QString())), _metricBar(addNew<DrawnScale>(QString()))
{
    // The imperial bar drew itself when it was made, so its height is already known here.
    _metricBar->setY(std::ceil(_imperialBar->height()) + 1);
    update(zoom, center);
}

void ScaleSet::update(int zoom, const LatLng& center)
{
    // The zoom level is an index into the table, so it is held within it. Zoom and centre must
    // both be stored before the bars are calculated, which read them.
    _zoom = std::clamp(zoom, 0, static_cast<int>(METERS_PER_PIXEL.size()) - 1);
    _center = center;
    calculateScaleValues(Constants::UNITS_TYPE_IMPERIAL);
    calculateScaleValues(Constants::UNITS_TYPE_METRIC);
}

void ScaleSet::calculateScaleValues(const QString& unitsType)
{
    const double meters = std::trunc(METERS_PER_PIXEL[_zoom] * NOMINAL_LENGTH);
    if (unitsType == Constants::UNITS_TYPE_IMPERIAL) {
        drawBar(*_imperialBar, inImperialUnits(meters), _center.lat());
    } else if (unitsType == Constants::UNITS_TYPE_METRIC) {
        drawBar(*_metricBar, inMetricUnits(meters), _center.lat());
    }
}

int ScaleSet::findTargetZoom(int metersPerPixel)
{
    return nearestZoom(METERS_PER_PIXEL, metersPerPixel);
}

} // namespace kestrin::maplib
