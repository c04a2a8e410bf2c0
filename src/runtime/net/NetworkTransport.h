#pragma once

#include "runtime/net/HttpTransport.h"

#include <QNetworkAccessManager>

namespace kestrin {

/// The real network. An answer that stalls, takes longer than the deadline or grows without end is a failure.
class NetworkTransport : public HttpTransport {
public:
    NetworkTransport();

    std::unique_ptr<Transfer> send(const HttpRequest& request, Completion completion) override;

private:
    QNetworkAccessManager _manager;
};

} // namespace kestrin
