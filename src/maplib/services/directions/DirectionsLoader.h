/*
 * Declares the request record and the loader that posts it; a loader keeps one base address and
 * one HTTP client for all its requests.
 */
#pragma once

#include "maplib/services/directions/DirectionsRequestType.h"
#include "runtime/net/HttpClient.h"
#include "runtime/xml/XmlElement.h"

namespace kestrin::maplib {

struct DirectionsRequest {
    DirectionsRequestType type = DirectionsRequestType::Route;
    /// Percent-encoded already.
    QString key;
    // Has an effect only when it equals `AMBIGUITIES_IGNORE`.
    QString ambiguities;
    XmlElement document;
};

/// Addresses the requests of one client and posts them.
class DirectionsLoader {
public:
    DirectionsLoader(const Trackable* client, QString baseUrl) : _baseUrl(std::move(baseUrl)), _http(client)
    {
    }

    void sendDirectionsRequest(const DirectionsRequest& request, HttpClient::Completion completion);

private:
    QString addressOf(const DirectionsRequest& request) const;

    // The request's path is appended as it is, without a slash between.
    QString _baseUrl;
    HttpClient _http;
};

} // namespace kestrin::maplib
