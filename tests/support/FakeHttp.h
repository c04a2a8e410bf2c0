#pragma once

#include "runtime/net/HttpTransport.h"

#include <QImage>

#include <vector>

namespace kestrin {

/// A network on which the test answers each request by hand, in any order. It keeps no deadline: a request
/// stays open until the test ends it.
class FakeHttp : public HttpTransport {
public:
    class Exchange {
    public:
        Exchange(HttpRequest request, Completion completion);

        /// Neither answered nor abandoned.
        bool isPending() const { return bool(_completion); }
        /// These do nothing once the request was abandoned.
        void respond(const QByteArray& body);
        void respondWithImage(const QImage& image);
        void fail(HttpFailure::Kind kind = HttpFailure::Kind::Io);
        void abandon() { _completion = {}; }

        const HttpRequest request;

    private:
        void finish(HttpResult result);

        Completion _completion;
    };
    using Exchanges = std::vector<std::shared_ptr<Exchange>>;

    /// The requests whose address holds a text, oldest first: all that were sent, or those still pending.
    Exchanges sent(const QString& urlPart = {}) const;
    Exchanges pending(const QString& urlPart = {}) const;
    /// The newest such request. Raises when there is none.
    Exchange& last(const QString& urlPart = {}) const;
    /// Forgets the requests so far.
    void clear() { _exchanges.clear(); }

    std::unique_ptr<Transfer> send(const HttpRequest& request, Completion completion) override;

private:
    Exchanges _exchanges;
};

QImage solidImage(QSize size, const QColor& color);
QByteArray encodePng(const QImage& image);
/// A PNG of a few kilobytes whose 16,384 × 1,525 one-bit pixels take 100 MB once decoded for painting.
QByteArray pictureBomb();

} // namespace kestrin
