#pragma once

#include "runtime/events/Event.h"
#include "runtime/xml/XmlElement.h"

namespace kestrin::maplib {

/// How a request to the coverage service ended.
class CopyrightEvent : public Event {
public:
    static constexpr EventType<CopyrightEvent> COPYRIGHT_SUCCESS{"copyright_success"};
    static constexpr EventType<CopyrightEvent> COPYRIGHT_ERROR{"copyright_error"};

    CopyrightEvent(XmlElement xml, EventType<CopyrightEvent> type, bool bubbles = false,
                   bool cancelable = false)
        : Event(type, bubbles, cancelable), xml(std::move(xml))
    {
    }

    /// The answer; null after a failure.
    XmlElement xml;
};

} // namespace kestrin::maplib
