#pragma once

#include "runtime/events/Event.h"

namespace kestrin::maplib {

/// How the fetch of an image drawing's picture ended.
class MapDrawEvent : public Event {
public:
    static constexpr EventType<MapDrawEvent> IMAGE_LOADED{"imageLoaded"};
    static constexpr EventType<MapDrawEvent> IMAGE_IO_ERROR{"imageIoError"};

    explicit MapDrawEvent(EventType<MapDrawEvent> type, bool bubbles = false, bool cancelable = false,
                          QString message = {})
        : Event(type, bubbles, cancelable), _message(std::move(message))
    {
    }

    /// Describes a failure.
    const QString& message() const { return _message; }

private:
    QString _message;
};

} // namespace kestrin::maplib
