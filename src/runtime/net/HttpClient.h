#pragma once

#include "runtime/Trackable.h"
#include "runtime/net/HttpTransport.h"

#include <map>

namespace kestrin {

/// Sends any number of requests for its owner, of which it is meant to be a member. Each request ends in one
/// later call of its completion, which may destroy the client; those of a destroyed client stay silent.
/// An address that is not http or https ends as a security failure.
class HttpClient : public Trackable {
public:
    using Completion = HttpTransport::Completion;

    explicit HttpClient(const Trackable* owner) : _owner(owner) {}

    void send(const HttpRequest& request, Completion completion);
    void get(const QString& url, Completion completion);
    void post(const QString& url, const QString& body, const QByteArray& contentType, Completion completion);

    /// Abandons the requests under way.
    void cancelAll() { _transfers.clear(); }
    bool isBusy() const { return !_transfers.empty(); }

private:
    Owner _owner;
    quint64 _lastId = 0;
    std::map<quint64, std::unique_ptr<HttpTransport::Transfer>> _transfers;
};

} // namespace kestrin
