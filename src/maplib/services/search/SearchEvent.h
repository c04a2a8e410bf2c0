#pragma once

#include "runtime/events/Event.h"
#include "runtime/net/HttpTransport.h"

namespace kestrin::maplib {

class SearchResponseCommon;

/// The outcome of one search.
class SearchEvent : public Event {
public:
    static constexpr EventType<SearchEvent> SEARCH_RESPONSE{"search-response"};
    /// An answer whose status is not 0, which includes one that cannot be read.
    static constexpr EventType<SearchEvent> SEARCH_ERROR_EVENT{"search-error-event"};
    static constexpr EventType<SearchEvent> HTTP_ERROR_EVENT{"http-error-event"};

    explicit SearchEvent(EventType<SearchEvent> type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }

    /// Of the answer class of the request's kind; null after a failure of the transport.
    std::shared_ptr<const SearchResponseCommon> searchResponse;
    std::optional<HttpFailure> errorEvent;
    QString requestId;
};

} // namespace kestrin::maplib
