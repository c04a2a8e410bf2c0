#pragma once

#include "runtime/events/Event.h"

#include <any>

namespace kestrin {

/// Announces that a property of the event's target was given another value.
class PropertyChangeEvent : public Event {
public:
    static constexpr EventType<PropertyChangeEvent> PROPERTY_CHANGE{"propertyChange"};

    PropertyChangeEvent(QString property, std::any oldValue, std::any newValue)
        : Event(PROPERTY_CHANGE),
          property(std::move(property)),
          oldValue(std::move(oldValue)),
          newValue(std::move(newValue))
    {
    }

    QString property;
    std::any oldValue;
    std::any newValue;
};

} // namespace kestrin
