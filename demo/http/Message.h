#pragma once

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

namespace kestrin::demo {

/// One HTTP request, as it arrived.
struct Request {
    QString method;
    QString path;
    QString query; ///< Still percent-encoded, without the question mark.
    QByteArray body;
    QString host; ///< The server's own "address:port", for the addresses inside answers.

    /// The decoded value of a query parameter; empty when it is missing.
    QString parameter(const QString& name) const
    {
        return QUrlQuery(query).queryItemValue(name, QUrl::FullyDecoded);
    }

    /// The absolute address of another resource of the same server.
    QString addressOf(const QString& target) const { return "http://" + host + target; }
};

/// The answer to a request.
struct Response {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/xml; charset=utf-8";
    bool cutShort = false; ///< Announces the whole body, but closes the connection after half of it.
    bool drips = false;    ///< Sends the body a byte at a time, over and over, until the client hangs up.
};

} // namespace kestrin::demo
