/*
 * Sends each kind of search request and turns its outcome into a SearchEvent. The search overloads
 * differ only in the path and the response class they give to post, which serializes the request
 * and registers one handler for answers and one for transport failures. A readable answer goes on
 * to takeAnswer, which may update the map before the event is returned.
 */
#include "maplib/services/search/Search.h"

#include "maplib/Config.h"

namespace kestrin::maplib {

Search::Search(const KeyOrMap& keyOrMap, EventDispatcher* target) : ServiceClient(keyOrMap, target, globalKey)
{
}

template <class Response>
void Search::post(const QString& path, const SearchRequestCommon& request)
{
    const XmlElement document = XmlElement::create("search");
    request.appendXml(document);
    const QString& id = request.requestId();
    // The handlers hold copies of the id and the match limit, so the request may be changed or
    // destroyed once this returns.
    send(
        {Config::SEARCH_URL + path, document},
        [this, id, most = request.maxMatches()](ReceivedAnswer answer) {
            return takeAnswer(ServiceResponse::read<Response>(std::move(answer), most), id);
        },
        [id](const HttpFailure& failure) {
            SearchEvent event(SearchEvent::HTTP_ERROR_EVENT);
            event.errorEvent = failure;
            event.requestId = id;
            return event;
        });
}

// The overload follows from the static type of the request, and with it the response class that
// reads the answer.
void Search::search(const SearchRequestBase& request)
{
    post<SearchResponseBase>("search?", request);
}

void Search::search(const SearchRequestCorridor& request)
{
    post<SearchResponseCorridor>("corridor?", request);
}

void Search::search(const SearchRequestPolygon& request)
{
    post<SearchResponsePolygon>("polygon?", request);
}

void Search::search(const SearchRequestRadius& request)
{
    post<SearchResponseRadius>("radius?", request);
}

void Search::search(const SearchRequestRecordInfo& request)
{
    post<SearchResponseRecordInfo>("recordInfo?", request);
}

void Search::search(const SearchRequestRectangle& request)
{
    post<SearchResponseRectangle>("rectangle?", request);
}

SearchEvent Search::takeAnswer(std::shared_ptr<const SearchResponseCommon> response, const QString& requestId)
{
    if (response->succeeded() && addToMap && map()) {
        putOnMap(response->pois(), bestFitMap);
    }
    // The status has to be read before the next statement moves the response away.
    SearchEvent event(response->succeeded() ? SearchEvent::SEARCH_RESPONSE : SearchEvent::SEARCH_ERROR_EVENT);
    event.searchResponse = std::move(response);
    event.requestId = requestId;
    return event;
}

} // namespace kestrin::maplib
