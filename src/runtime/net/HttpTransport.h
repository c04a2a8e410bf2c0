#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kestrin {

struct HttpRequest {
    enum class Method { Get, Post };

    /// Already percent-encoded where it needs to be.
    QString url;
    Method method = Method::Get;
    QByteArray body;
    QByteArray contentType;
};

struct HttpFailure {
    /// `Security` is an address that may not be fetched or a connection that could not be secured.
    enum class Kind { Io, Security };

    Kind kind = Kind::Io;
    /// Never holds the address's query.
    QString message;
};

/// How a request ended: with the body of a 2xx answer, or with a failure.
struct HttpResult {
    QByteArray body;
    std::optional<HttpFailure> failure;

    QString text() const { return QString::fromUtf8(body); }
};

/// Carries requests to the network. Its users go through `HttpClient`.
class HttpTransport {
public:
    /// Takes the result, so that a receiver may take its body too and let it go once it is read.
    using Completion = std::function<void(HttpResult&&)>;

    static constexpr double DEFAULT_DEADLINE = 60'000;

    /// A request under way. Destroying it abandons the request, whose completion is then never called.
    class Transfer {
    public:
        virtual ~Transfer() = default;
    };

    virtual ~HttpTransport() = default;

    /// The completion is called once, after `send` has returned, and may destroy the transfer.
    virtual std::unique_ptr<Transfer> send(const HttpRequest& request, Completion completion) = 0;

    /// The longest that a request may take, from its first send through every redirect to its end, however
    /// the server drips its answer. One that takes longer fails as a stalled one does. Requests sent from
    /// then on keep it.
    double deadline() const { return _deadline; }
    void setDeadline(double deadline) { _deadline = deadline; }

private:
    double _deadline = DEFAULT_DEADLINE;
};

} // namespace kestrin
