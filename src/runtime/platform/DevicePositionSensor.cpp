/*
 * Passes the positions of Qt's default source on as events. The source is made on the first call
 * of `start` or `isSupported`, and its updates go through `report` to the listeners.
 */
#include "runtime/platform/DevicePositionSensor.h"

#include "runtime/Log.h"

#include <QGeoPositionInfoSource>

#include <limits>
#include <utility>

namespace kestrin {

// Defined here, where the source's type is complete, as `unique_ptr` needs it to delete the
// source.
DevicePositionSensor::DevicePositionSensor() = default;
DevicePositionSensor::~DevicePositionSensor() = default;

void DevicePositionSensor::start()
{
    if (source()) {
        _source->startUpdates();
    }
}

void DevicePositionSensor::stop()
{
    // Does not call `source()`, so that stopping never makes a source.
    if (_source) {
        _source->stopUpdates();
    }
}

QGeoPositionInfoSource* DevicePositionSensor::source()
{
    // The flag is set even if no source is found, so a failed search is not repeated.
    if (!std::exchange(_lookedFor, true)) {
        _source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        if (_source) {
            // The lambda may hold `this`, since the connection ends with the source, which this
            // object owns.
            QObject::connect(
                _source.get(), &QGeoPositionInfoSource::positionUpdated,
                [this](const QGeoPositionInfo& position) { runGuarded([&] { report(position); }); });
        }
    }
    return _source.get();
}

void DevicePositionSensor::report(const QGeoPositionInfo& position)
{
    const QGeoCoordinate place = position.coordinate();
    // An update without a valid coordinate is dropped.
    if (!place.isValid()) {
        return;
    }
    const double accuracy = position.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                                ? position.attribute(QGeoPositionInfo::HorizontalAccuracy)
                                : std::numeric_limits<double>::infinity();
    dispatchEvent(PositionEvent(place.latitude(), place.longitude(), accuracy));
}

} // namespace kestrin
