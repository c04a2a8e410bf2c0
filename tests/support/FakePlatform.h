#pragma once

#include "runtime/platform/Platform.h"
#include "runtime/platform/PositionSensor.h"
#include "support/FakeHttp.h"
#include "support/VirtualClock.h"

#include <QStringList>

namespace kestrin {

class FakePositionSensor : public PositionSensor {
public:
    bool isSupported() override { return supported; }
    void start() override { running = true; }
    void stop() override { running = false; }
    /// Delivers an update if the sensor runs.
    void report(double latitude, double longitude, double accuracy);

    bool supported = true;
    bool running = false;
};

/// While it lives, the platform in force is made of these fakes, and the debug log goes to `logLines`.
class FakePlatform {
    PlatformScope _scope;

public:
    FakePlatform();
    ~FakePlatform();

    VirtualClock& clock;
    FakeHttp& http;
    FakePositionSensor& sensor;
    QStringList openedLinks;
    QStringList logLines;
    /// What `Platform::random` returns.
    double nextRandom = 0;
};

} // namespace kestrin
