#pragma once

#include "runtime/events/EventDispatcher.h"

namespace kestrin {

class PositionEvent : public Event {
public:
    static constexpr EventType<PositionEvent> UPDATE{"update"};

    PositionEvent(double latitude, double longitude, double horizontalAccuracy)
        : Event(UPDATE), latitude(latitude), longitude(longitude), horizontalAccuracy(horizontalAccuracy)
    {
    }

    double latitude;
    double longitude;
    /// In metres; infinite when the device does not tell.
    double horizontalAccuracy;
};

/// The device's position sensor. Between `start` and `stop` it dispatches `PositionEvent::UPDATE`.
class PositionSensor : public EventDispatcher {
public:
    /// Whether the device has one.
    virtual bool isSupported() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace kestrin
