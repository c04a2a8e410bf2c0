#pragma once

#include "runtime/display/BlockPicture.h"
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
    /// The same for a picture that may be large: a PNG picture is read in bands, so that it is never whole in
    /// memory beside its blocks.
    void loadInBlocks(const QString& url, std::function<void(const BlockPicture&)> completion);
    void cancel() { _http.cancelAll(); }
    bool isLoading() const { return _http.isBusy(); }
    /// Why the last load ended without a picture.
    const QString& failure() const { return _failure; }

private:
    template <class Picture>
    void fetch(const QString& url, Picture (*decode)(const QByteArray&),
               std::function<void(const Picture&)> completion);

    HttpClient _http;
    QString _failure;
};

} // namespace kestrin
