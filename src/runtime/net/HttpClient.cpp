/*
 * Keeps the transfer of each request under a number of its own. A completion runs only while its
 * number is still in the map, so clearing the map silences whatever is under way.
 */
#include "runtime/net/HttpClient.h"

#include "runtime/net/Url.h"
#include "runtime/platform/Platform.h"
#include "runtime/time/Clock.h"

namespace kestrin {

void HttpClient::send(const HttpRequest& request, Completion completion)
{
    const quint64 id = ++_lastId;
    auto finish = [this, id, completion = std::move(completion)](HttpResult&& result) {
        if (_transfers.erase(id) > 0) {
            runFor(_owner, [&] { completion(std::move(result)); });
        }
    };
    if (isWebAddress(request.url)) {
        _transfers[id] = platform().http->send(request, std::move(finish));
        return;
    }
    // The entry without a transfer makes a refused address count as busy until its failure is
    // delivered, and lets `cancelAll` silence it too.
    _transfers[id] = nullptr;
    callLater(this, 0, [finish = std::move(finish)] {
        finish({.failure = HttpFailure{HttpFailure::Kind::Security, "Not an http or https address"}});
    });
}

void HttpClient::get(const QString& url, Completion completion)
{
    send({.url = url}, std::move(completion));
}

void HttpClient::post(const QString& url, const QString& body, const QByteArray& contentType,
                      Completion completion)
{
    send({url, HttpRequest::Method::Post, body.toUtf8(), contentType}, std::move(completion));
}

} // namespace kestrin
