#pragma once

#include "runtime/platform/PositionSensor.h"

#include <memory>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace kestrin {

/// The device's default source of positions. It is not looked for until someone asks for it.
class DevicePositionSensor : public PositionSensor {
public:
    DevicePositionSensor();
    ~DevicePositionSensor() override;

    bool isSupported() override { return source() != nullptr; }
    void start() override;
    void stop() override;

private:
    QGeoPositionInfoSource* source();
    void report(const QGeoPositionInfo& position);

    bool _lookedFor = false;
    std::unique_ptr<QGeoPositionInfoSource> _source;
};

} // namespace kestrin
