/*
 * Sends HTTP requests through Qt and turns each reply into one result, a body or a failure. `send`
 * starts the request and wraps its reply in a transfer; destroying that transfer drops the answer
 * without a completion. A stall, a passed deadline or an oversized body aborts the reply, and an
 * aborted reply finishes as others do, so that `finish` alone reports.
 */
#include "runtime/net/NetworkTransport.h"

#include "runtime/Log.h"
#include "runtime/time/Timer.h"

#include <QMetaEnum>
#include <QNetworkReply>
#include <QPointer>

namespace kestrin {
namespace {

// In milliseconds. It limits the silence between bytes, while the deadline limits the whole
// transfer.
constexpr int STALL_TIMEOUT = 30'000;
constexpr int MAX_REDIRECTS = 5;
constexpr qint64 MAX_BODY_SIZE = 32 * 1024 * 1024;

HttpResult resultOf(QNetworkReply& reply)
{
    // Without an HTTP answer the attribute is missing, and the status reads as 0.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply.error();
    const bool succeeded = status / 100 == 2;
    if (error == QNetworkReply::NoError && succeeded) {
        return {.body = reply.readAll()};
    }
    const bool refused = error == QNetworkReply::SslHandshakeFailedError ||
                         error == QNetworkReply::InsecureRedirectError ||
                         error == QNetworkReply::ProtocolUnknownError;
    // A connection that failed after a redirect still shows the status of the hop before.
    const bool connectionFailed =
        error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
    // Qt's own error texts quote the address, and with it the key.
    const QString message = status == 0 || succeeded || connectionFailed
                                ? QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)
                                : QString("HTTP status %1").arg(status);
    // A 404 gives "HTTP status 404". A body aborted for its size came with status 200, so its
    // message is Qt's name for the error, "OperationCanceledError".
    return {.failure = HttpFailure{refused ? HttpFailure::Kind::Security : HttpFailure::Kind::Io, message}};
}

class ReplyTransfer : public HttpTransport::Transfer, public Trackable {
public:
    ReplyTransfer(QNetworkReply* reply, double deadline, HttpTransport::Completion completion)
        : _reply(reply),
          _completion(std::move(completion)),
          _deadline(
              this, deadline, [this] { giveUp(); }, 1)
    {
        QObject::connect(reply, &QNetworkReply::readyRead, &_receiver, [this] { limitSize(); });
        // Queued, since `abort` emits `finished` before it returns, and the completion must not
        // destroy this object inside `limitSize` or `giveUp`. A call still queued when the
        // transfer dies is dropped with `_receiver`.
        QObject::connect(
            reply, &QNetworkReply::finished, &_receiver, [this] { finish(); }, Qt::QueuedConnection);
        _deadline.start();
    }

    ~ReplyTransfer() override
    {
        if (_reply) {
            // This comes before the abort, whose signals would otherwise reach an object that is
            // being destroyed.
            _reply->disconnect(&_receiver);
            _reply->abort();
            _reply->deleteLater();
        }
    }

private:
    void limitSize()
    {
        // Nothing reads the reply before it has finished, so the bytes available are the whole
        // body so far.
        if (_reply->bytesAvailable() > MAX_BODY_SIZE) {
            _reply->abort();
        }
    }

    // Qt, too, aborts a transfer that stalls, so that both end in the same failure.
    void giveUp()
    {
        if (_reply) {
            _reply->abort();
        }
    }

    void finish()
    {
        // The completion destroys this transfer.
        const auto completion = std::exchange(_completion, {});
        // The function runs from the local, not from the member that dies during the call. Nothing
        // after the call may touch a member.
        if (completion && _reply) {
            runGuarded([&] { completion(resultOf(*_reply)); });
        }
    }

    // Turns null when the manager, which is the reply's parent, is destroyed first.
    QPointer<QNetworkReply> _reply;
    HttpTransport::Completion _completion;
    QObject _receiver;
    Timer _deadline;
};

} // namespace

NetworkTransport::NetworkTransport()
{
    // Under this policy Qt follows redirects only to http and https, and never from https to http.
    _manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    _manager.setTransferTimeout(STALL_TIMEOUT);
}

std::unique_ptr<HttpTransport::Transfer> NetworkTransport::send(const HttpRequest& request,
                                                                Completion completion)
{
    QNetworkRequest outgoing{QUrl(request.url)};
    outgoing.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    if (!request.contentType.isEmpty()) {
        outgoing.setRawHeader("Content-Type", request.contentType);
    }
    QNetworkReply* reply = request.method == HttpRequest::Method::Post ? _manager.post(outgoing, request.body)
                                                                       : _manager.get(outgoing);
    return std::make_unique<ReplyTransfer>(reply, deadline(), std::move(completion));
}

} // namespace kestrin
