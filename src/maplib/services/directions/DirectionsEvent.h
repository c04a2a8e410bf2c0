#pragma once

#include "maplib/services/directions/DirectionsRequestType.h"
#include "runtime/events/Event.h"
#include "runtime/xml/XmlElement.h"

#include <optional>

namespace kestrin::maplib {

/// The outcome of a directions request. An element that the outcome does not carry is null.
class DirectionsEvent : public Event {
public:
    using Type = EventType<DirectionsEvent>;

    static constexpr Type DIRECTIONS_SUCCESS{"directions_success"};
    /// The service found several places for a location and lists them in `collectionsXml`.
    static constexpr Type DIRECTIONS_AMBIGUITY{"directions_ambiguity"};
    /// The service refused the request, or its answer cannot be used.
    static constexpr Type DIRECTIONS_ERROR{"directions_error"};
    /// No answer came.
    static constexpr Type DIRECTIONS_IOERROR{"directions_ioerror"};
    /// Dispatched by the drag handler for each preview of a dragged route.
    static constexpr Type DRAG_RESULT{"drag_result"};

    DirectionsEvent(const XmlElement& xml, Type type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), xml(xml), infoXml(xml.child("info"))
    {
    }

    /// The whole answer.
    XmlElement xml;
    XmlElement infoXml;

    // The parts of a success
    XmlElement routeXml;
    XmlElement legsXml;
    XmlElement locationSequenceXml;
    XmlElement locationsXml;
    XmlElement shapePointsXml;
    QString sessionId;

    XmlElement collectionsXml;
    /// The request that a success or an ambiguity answers.
    std::optional<DirectionsRequestType> routeType;
};

} // namespace kestrin::maplib
