/*
 * Reports the fixed campus position whenever its timer calls back; start() and stop() only switch
 * that timer, and each report goes out as a PositionEvent.
 */
#pragma once

#include "demo/LocalMapService.h"
#include "runtime/platform/PositionSensor.h"
#include "runtime/time/Timer.h"

namespace kestrin::demo {

/// A position sensor that finds the user on the campus.
class CampusSensor : public PositionSensor {
public:
    bool isSupported() override { return true; }
    void start() override { _timer.start(); }
    void stop() override { _timer.stop(); }

private:
    static constexpr double UPDATE_INTERVAL = 100;
    static constexpr double ACCURACY = 10;

    void report()
    {
        dispatchEvent(PositionEvent(LocalMapService::CAMPUS.lat, LocalMapService::CAMPUS.lng, ACCURACY));
    }

    // The callback uses this, which stays valid because the timer is a member.
    Timer _timer{this, UPDATE_INTERVAL, [this] { report(); }};
};

} // namespace kestrin::demo
