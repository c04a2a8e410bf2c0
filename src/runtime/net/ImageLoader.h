#pragma once

#include "runtime/display/BlockPicture.h"
#include "runtime/net/HttpClient.h"

#include <QImage>

#include <functional>
#include <limits>

namespace kestrin {

/// Fetches one picture at a time for its owner, of which it is meant to be a member. Each load states the
/// largest picture that it takes: the size is read from the picture's header before any pixel is decoded, and
/// a larger picture fails as an answer that is no picture does.
class ImageLoader {
public:
    /// A picture may be this many times as long on each side as it is drawn, so that one made for the densest
    /// screens still loads.
    static constexpr int FEW_TIMES = 4;
    /// The largest picture to take for one that is drawn at about this size.
    static QSize largestFor(QSizeF drawnSize);
    /// Leaves a load only the limits that every load has.
    static constexpr QSize ANY_SIZE{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

    explicit ImageLoader(const Trackable* owner) : _http(owner) {}

    /// Abandons the load under way and starts another. The completion is called later, with a null image when
    /// the request failed or the answer is no picture within the size.
    void load(const QString& url, QSize largest, std::function<void(const QImage&)> completion);
    /// The same for a picture that may be large: a PNG picture is read in bands, so that it is never whole in
    /// memory beside its blocks.
    void loadInBlocks(const QString& url, QSize largest, std::function<void(const BlockPicture&)> completion);
    void cancel() { _http.cancelAll(); }
    bool isLoading() const { return _http.isBusy(); }
    /// Why the last load ended without a picture.
    const QString& failure() const { return _failure; }

private:
    template <class Picture>
    using Decoder = Picture (*)(const QByteArray&, QSize largest, QString& refusal);

    template <class Picture>
    void fetch(const QString& url, QSize largest, Decoder<Picture> decode,
               std::function<void(const Picture&)> completion);

    HttpClient _http;
    QString _failure;
};

} // namespace kestrin
