/*
 * Follows requests from the address to the answer, for plain bodies and for pictures. Most tests
 * use the fixture's fake network, where a request stays open until the test responds to it. The
 * last test puts a real transport in its place before it makes a client, and talks to a server on
 * the loopback address. A separate test covers the encoding of form values and the decoding of
 * escapes.
 */
#include "runtime/net/HttpClient.h"

#include "runtime/net/ImageLoader.h"
#include "runtime/net/NetworkTransport.h"
#include "runtime/net/Url.h"
#include "support/RuntimeTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace kestrin {
namespace {

using Http = RuntimeTest;

TEST(Url, EncodesFormValuesAndDecodesOnlyRealEscapes)
{
    // A blank is written as a plus, so a real plus must become %2B; é becomes its two UTF-8 bytes.
    EXPECT_EQ(formEncode({{"key", "a+b,c&d"}, {"q", "café au"}}), "key=a%2Bb%2Cc%26d&q=caf%C3%A9+au");
    // Neither %zz nor the lone % at the end is an escape, so both stay as they are.
    EXPECT_EQ(percentDecode("a%7Cb%zz%"), "a|b%zz%");
}

TEST_F(Http, NeverFetchesAnAddressThatIsNotOfTheWeb)
{
    HttpClient client(this);
    int refusals = 0;
    for (const char* address : {"file:///etc/passwd", "qrc:/x", "data:,x", "http://", ""}) {
        client.get(address, [&](const HttpResult& result) {
            refusals += result.failure->kind == HttpFailure::Kind::Security;
        });
    }
    // A refusal does not come from inside the call to get: it waits for the clock to be advanced,
    // if only by zero.
    EXPECT_EQ(refusals, 0);
    clock.advance(0);
    EXPECT_EQ(refusals, 5);
    EXPECT_TRUE(http.sent().empty());
}

TEST_F(Http, AnAnswerMayDestroyTheClientWhoseOtherRequestsStaySilent)
{
    auto client = std::make_unique<HttpClient>(this);
    client->get("http://host/first", [](const HttpResult&) { ADD_FAILURE(); });
    // The client is destroyed while it is still delivering this answer, and the first request must
    // then stay silent even when its own answer arrives.
    client->get("http://host/second", [&](const HttpResult&) { client.reset(); });
    http.last("second").respond("");
    EXPECT_FALSE(client);
    http.last("first").respond("");
}

TEST_F(Http, APictureIsKnownByItsContentAndMustBeOfASensibleSize)
{
    const QByteArray png = encodePng(solidImage({3, 2}, Qt::red));
    // The address ends in gif throughout, yet the png loads. Its first 40 bytes hold the signature
    // and the header chunk, 8 + 25 bytes, but no pixels. The picture 20,000 wide is refused
    // although the caller allows any size.
    const std::pair<QByteArray, QSize> cases[] = {
        {png, {3, 2}},
        {png.left(40), {0, 0}},
        {encodePng(solidImage({20'000, 1}, Qt::red)), {0, 0}},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='5' height='5'/>", {0, 0}},
    };
    ImageLoader loader(this);
    for (const auto& [body, size] : cases) {
        // A fresh QSize is -1 by -1, so 0 by 0 shows that the callback ran with a null image.
        QSize loaded;
        loader.load("http://host/picture.gif", ImageLoader::ANY_SIZE,
                    [&](const QImage& image) { loaded = image.size(); });
        http.last().respond(body);
        EXPECT_EQ(loaded, size);
        loader.loadInBlocks("http://host/picture.gif", ImageLoader::ANY_SIZE,
                            [&](const BlockPicture& picture) { loaded = picture.size(); });
        http.last().respond(body);
        EXPECT_EQ(loaded, size);
    }
}

TEST_F(Http, TheNetworkSucceedsOnlyWithAWhole2xxAnswerAndKeepsTheKeyOutOfItsMessages)
{
    const std::pair<QByteArray, bool> cases[] = {
        {"200 OK\r\nContent-Length: 2\r\n\r\nok", true},
        {"200 OK\r\nContent-Length: 9\r\n\r\nok", false},
        {"500 Broken\r\nContent-Length: 2\r\n\r\nok", false},
        {"304 Not Modified\r\n\r\n", false},
        {"302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", false},
    };
    platform().http = std::make_shared<NetworkTransport>();
    for (const auto& row : cases) {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            // The socket is captured by value because this handler runs after the enclosing one
            // has returned; the row outlives both.
            QObject::connect(socket, &QTcpSocket::readyRead, [&row, socket] {
                socket->write("HTTP/1.1 " + row.first);
                // Qt sends what is still waiting to be written before it closes, so the second
                // case delivers 2 of its promised 9 bytes.
                socket->disconnectFromHost();
            });
        });
        HttpClient client(this);
        HttpResult result;
        client.get(QString("http://127.0.0.1:%1/?key=secret").arg(server.serverPort()),
                   [&](const HttpResult& outcome) { result = outcome; });
        // The wait runs the event loop, which the server needs as well, since it lives on the same
        // thread.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client.isBusy(); }, 20'000));

        EXPECT_EQ(!result.failure, row.second) << row.first.constData();
        EXPECT_EQ(result.body, row.second ? "ok" : "");
        EXPECT_FALSE(result.failure && result.failure->message.contains("secret"));
    }
}

} // namespace
} // namespace kestrin
