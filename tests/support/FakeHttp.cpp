/*
 * Stands in for the network in tests: requests are recorded and stay unanswered until the test
 * responds or fails them. Each request becomes an exchange shared by the list of sent ones and the
 * transfer handed to the caller. Tests find exchanges by a part of their address and finish them,
 * which runs the caller's completion. The image helpers make bodies for such answers.
 */
#include "support/FakeHttp.h"

#include "runtime/Error.h"

#include <QBuffer>

#include <algorithm>

namespace kestrin {
namespace {

class FakeTransfer : public HttpTransport::Transfer {
public:
    explicit FakeTransfer(std::shared_ptr<FakeHttp::Exchange> exchange) : _exchange(std::move(exchange)) {}
    // Giving up the transfer abandons the exchange, which the shared list can still show to the
    // test.
    ~FakeTransfer() override { _exchange->abandon(); }

private:
    std::shared_ptr<FakeHttp::Exchange> _exchange;
};

} // namespace

FakeHttp::Exchange::Exchange(HttpRequest request, Completion completion)
    : request(std::move(request)), _completion(std::move(completion))
{
}

void FakeHttp::Exchange::respond(const QByteArray& body)
{
    finish({.body = body});
}

void FakeHttp::Exchange::respondWithImage(const QImage& image)
{
    respond(encodePng(image));
}

void FakeHttp::Exchange::fail(HttpFailure::Kind kind)
{
    finish({.failure = HttpFailure{kind, "Failed on purpose"}});
}

void FakeHttp::Exchange::finish(HttpResult result)
{
    // The completion is taken out before it is called, so it runs at most once, even if it leads
    // back here.
    if (const auto completion = std::exchange(_completion, {})) {
        completion(std::move(result));
    }
}

FakeHttp::Exchanges FakeHttp::sent(const QString& urlPart) const
{
    Exchanges found;
    std::ranges::copy_if(_exchanges, std::back_inserter(found),
                         [&](const auto& exchange) { return exchange->request.url.contains(urlPart); });
    return found;
}

FakeHttp::Exchanges FakeHttp::pending(const QString& urlPart) const
{
    Exchanges found = sent(urlPart);
    std::erase_if(found, [](const auto& exchange) { return !exchange->isPending(); });
    return found;
}

// The latest match, whether or not it is still pending. Throws if there is none, so a test need
// not check first.
FakeHttp::Exchange& FakeHttp::last(const QString& urlPart) const
{
    const Exchanges found = sent(urlPart);
    if (found.empty()) {
        throw Error("No request was sent to " + urlPart);
    }
    return *found.back();
}

std::unique_ptr<HttpTransport::Transfer> FakeHttp::send(const HttpRequest& request, Completion completion)
{
    _exchanges.push_back(std::make_shared<Exchange>(request, std::move(completion)));
    return std::make_unique<FakeTransfer>(_exchanges.back());
}

QImage solidImage(QSize size, const QColor& color)
{
    // RGB32 ignores alpha, so a translucent color needs the other format.
    QImage image(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QByteArray encodePng(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

// A small file for a large picture: 16,384 x 1,525 is about 25 million pixels, some 100 MB once
// decoded to 32 bits each. It is encoded on the first call and then reused.
QByteArray pictureBomb()
{
    static const QByteArray bomb = [] {
        QImage picture(16'384, 1'525, QImage::Format_Mono);
        picture.fill(0);
        return encodePng(picture);
    }();
    return bomb;
}

} // namespace kestrin
