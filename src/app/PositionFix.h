#pragma once

#include "maplib/LatLng.h"
#include "runtime/Trackable.h"

#include <memory>
#include <optional>

namespace kestrin {
class PositionEvent;
class PositionSensor;
} // namespace kestrin

namespace kestrin::app {

/// The user's last accurate position. The sensor runs only from a request until the next accurate update.
class PositionFix : public Trackable {
public:
    ~PositionFix() override;

    void lookForSensor();
    bool hasLookedForSensor() const { return _lookedForSensor; }
    bool hasSensor() const { return _sensor != nullptr; }

    /// Does nothing without a sensor.
    void requestUpdate();
    const std::optional<maplib::LatLng>& position() const { return _position; }

private:
    void onGeoUpdate(const PositionEvent& event);

    bool _lookedForSensor = false;
    std::shared_ptr<PositionSensor> _sensor;
    std::optional<maplib::LatLng> _position;
};

} // namespace kestrin::app
