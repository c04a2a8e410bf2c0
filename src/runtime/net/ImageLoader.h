#pragma once

#include "runtime/net/HttpClient.h"

#include <QImage>

#include <functional>

namespace kestrin {

/// Fetches one picture at a time for its owner, of which it is meant to be a member.
class ImageLoader {
public:
    explicit ImageLoader(const Trackable* owner) : _http(owner) {}

    /// Abandons the load under way and starts another. The completion is called later, with a null image when
    /// the request failed or the answer is no picture of a sensible size.
    void load(const QString& url, std::function<void(const QImage&)> completion);
    void cancel() { _http.cancelAll(); }
    bool isLoading() const { return _http.isBusy(); }
    /// Why the last load ended without a picture.
    const QString& failure() const { return _failure; }

private:
    HttpClient _http;
    QString _failure;
};

} // namespace kestrin
