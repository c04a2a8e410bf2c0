#pragma once

#include "maplib/services/ServiceClient.h"
#include "maplib/services/search/SearchEvent.h"
#include "maplib/services/search/SearchRequests.h"
#include "maplib/services/search/SearchResponses.h"

namespace kestrin::maplib {

/// The client of the platform's search service. It tells each outcome by a `SearchEvent`; bound to a map
/// view, it puts the places found on the map before that.
class Search : public ServiceClient {
public:
    static constexpr const char* UNITS_MILES = "m";
    static constexpr const char* UNITS_KILOMETERS = "k";
    static constexpr const char* UNITS_WALKING_MINUTES = "wmin";
    static constexpr const char* UNITS_DRIVE_MINUTES = "dmin";
    static constexpr const char* UNITS_DRIVE_MILES = "dm";
    static constexpr const char* UNITS_DRIVE_KILOMETERS = "dk";

    /// The key of every search client that has no other.
    static inline QString globalKey;

    explicit Search(const KeyOrMap& keyOrMap = {}, EventDispatcher* target = nullptr);

    void search(const SearchRequestBase& request);
    void search(const SearchRequestCorridor& request);
    void search(const SearchRequestPolygon& request);
    void search(const SearchRequestRadius& request);
    void search(const SearchRequestRecordInfo& request);
    void search(const SearchRequestRectangle& request);

    // Both are read when an answer arrives.
    bool addToMap = true;
    bool bestFitMap = true;

private:
    template <class Response>
    void post(const QString& path, const SearchRequestCommon& request);
    SearchEvent takeAnswer(std::shared_ptr<const SearchResponseCommon> response, const QString& requestId);
};

} // namespace kestrin::maplib
