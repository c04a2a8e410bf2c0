/*
 * Runs the platform's position sensor from a request until a valid update within the accuracy
 * limit arrives, then keeps that position.
 */
#include "app/PositionFix.h"

#include "runtime/platform/Platform.h"
#include "runtime/platform/PositionSensor.h"

namespace kestrin::app {
namespace {

/// In metres. An update must be better than this.
constexpr double ACCURACY_LIMIT = 100;

} // namespace

PositionFix::~PositionFix()
{
    if (_sensor) {
        // The platform shares ownership of the sensor, so it would outlive this object and go on
        // running.
        _sensor->stop();
    }
}

void PositionFix::lookForSensor()
{
    // Set even if no sensor is supported, so that "looked for" and "found" stay distinct.
    _lookedForSensor = true;
    if (platform().positionSensor->isSupported()) {
        _sensor = platform().positionSensor;
    }
}

void PositionFix::requestUpdate()
{
    if (_sensor) {
        _sensor->addEventListener(PositionEvent::UPDATE, this, &PositionFix::onGeoUpdate);
        _sensor->start();
    }
}

void PositionFix::onGeoUpdate(const PositionEvent& event)
{
    const auto position = maplib::LatLng::checked(event.latitude, event.longitude);
    // 99 metres is accepted, 100 is not; after a refusal the sensor runs on.
    if (position && event.horizontalAccuracy < ACCURACY_LIMIT) {
        _position = position;
        _sensor->removeEventListeners(this);
        _sensor->stop();
    }
}

} // namespace kestrin::app
