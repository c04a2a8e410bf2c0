/*
 * Runs LocalMapService on real loopback sockets to check its HTTP behaviour, its test hooks and
 * its shutdown. Client opens one connection, sends raw request bytes and offers blocking reads;
 * the tests combine several of them to get overlapping, held or half-sent requests. Interceptors,
 * holds and the listening state belong to one service object, and each test creates its own.
 */
#include "demo/LocalMapService.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <future>

namespace kestrin::demo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// One connection to the service.
class Client {
public:
    // Leaves connected false when nobody listens, which the shutdown test relies on. An empty
    // request opens the connection and sends nothing.
    explicit Client(const LocalMapService& service, const QByteArray& request = {})
    {
        // The host text has the form address:port, and only the port is needed here.
        _socket.connectToHost("127.0.0.1", service.host().section(':', 1).toUShort());
        connected = _socket.waitForConnected();
        if (connected) {
            _socket.write(request);
            // The test does not return to an event loop, so without the flush the bytes could wait
            // in the socket's buffer until a later read.
            _socket.flush();
        }
    }

    // Waits up to 100 ms for data, so a true result costs that time.
    bool staysSilent() { return !_socket.waitForReadyRead(100); }

    /// What has come once the text has.
    std::string readUntil(const QByteArray& text)
    {
        QByteArray received;
        // Stops at the wanted text, or when nothing more comes within Qt's default wait. This
        // suits answers that have no end.
        while (!received.contains(text) && _socket.waitForReadyRead()) {
            received += _socket.readAll();
        }
        return received.toStdString();
    }

    std::string readToEnd()
    {
        // Relies on the service closing the connection after its answer; Qt keeps buffering what
        // arrives during the wait.
        _socket.waitForDisconnected();
        return _socket.readAll().toStdString();
    }

    bool connected = false;

private:
    QTcpSocket _socket;
};

QByteArray get(const QByteArray& target)
{
    // Asks for keep-alive, although readToEnd() needs the service to close the connection.
    return "GET " + target + " HTTP/1.1\r\nConnection: keep-alive\r\n\r\n";
}

TEST(LocalMapService, AnswersWithAddressesOnItsOwnHost)
{
    // Both services run at once, so they need different ports, and each must write its own into
    // the addresses it hands out.
    const LocalMapService first;
    const LocalMapService second;
    EXPECT_NE(first.host(), second.host());
    EXPECT_THAT(Client(second, get("/logger/v1/configuration/")).readToEnd(),
                HasSubstr("<mapConfigServer>" + second.host().toStdString() + "<"));
    EXPECT_THAT(Client(first, get("/mapconfig?version=2")).readToEnd(),
                HasSubstr("http://" + first.host().toStdString() + "/tiles/1.0.0/vy/sat/"));
}

TEST(LocalMapService, WantsItsKeyForTheLocationServices)
{
    const LocalMapService service;
    const QByteArray markets = "/traffic/v1/markets?key=";
    EXPECT_THAT(Client(service, get(markets + LocalMapService::KEY)).readToEnd(),
                HasSubstr("<statusCode>0<"));
    // A wrong key is reported by the status code inside the document.
    EXPECT_THAT(Client(service, get(markets + "other")).readToEnd(), HasSubstr("<statusCode>403<"));
}

TEST(LocalMapService, PaintsTheSameTileOnManyThreadsAtOnce)
{
    const LocalMapService service;
    for (const char* type : {"map", "sat", "hyb"}) {
        // All eight requests are sent before the first answer is read, so that the service works
        // on them at the same time.
        std::vector<std::unique_ptr<Client>> clients(8);
        for (auto& client : clients) {
            client = std::make_unique<Client>(
                service, get("/tiles/1.0.0/vy/" + QByteArray(type) + "/16/14848/25248.jpg"));
        }
        const std::string expected = clients.front()->readToEnd();
        EXPECT_THAT(expected, StartsWith("HTTP/1.1 200"));
        for (size_t i = 1; i < clients.size(); ++i) {
            // Comparing inside EXPECT_TRUE keeps whole pictures out of the failure message.
            EXPECT_TRUE(clients[i]->readToEnd() == expected) << type;
        }
    }
}

TEST(LocalMapService, ShowsRequestsToAnInterceptorThatMayAnswerThem)
{
    // Declared before the service, so it outlives the interceptor that holds a reference to it.
    // The interceptor is taken away before the list is read.
    std::vector<Request> seen;
    LocalMapService service;
    service.setInterceptor([&](const Request& request) -> std::optional<Response> {
        seen.push_back(request);
        if (request.path == "/terms") {
            // A response cut short still announces its full length of 8 but delivers only the
            // first half, 1234.
            return Response{.status = 500, .body = "12345678", .cutShort = true};
        }
        // An empty result passes the request on to the normal answer.
        return std::nullopt;
    });
    // The content length matches the 10 bytes of the body, and %26 must arrive decoded as an
    // ampersand.
    const QByteArray report =
        "POST /logger/v1/transaction?t=m&v=a%26b HTTP/1.1\r\nContent-Length: 10\r\n\r\npost=works";
    EXPECT_THAT(Client(service, report).readToEnd(), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(
        Client(service, get("/terms")).readToEnd(),
        testing::AllOf(StartsWith("HTTP/1.1 500"), HasSubstr("Content-Length: 8"), EndsWith("\r\n1234")));

    service.setInterceptor({});
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].parameter("v"), "a&b");
    EXPECT_EQ(seen[0].body, "post=works");
}

TEST(LocalMapService, DripsAnAnswerAByteAtATimeOverAndOver)
{
    LocalMapService service;
    service.setInterceptor([](const Request&) { return Response{.body = "ab", .drips = true}; });
    // Each byte travels as a chunk of its own with length 1. The second a shows that the body
    // starts over.
    const QByteArray chunks = "1\r\na\r\n1\r\nb\r\n1\r\na\r\n";
    EXPECT_THAT(Client(service, get("/terms")).readUntil(chunks),
                testing::AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("Transfer-Encoding: chunked"),
                               HasSubstr("\r\n\r\n" + chunks.toStdString())));
}

TEST(LocalMapService, HoldsOnlyTheChosenAnswersUntilReleased)
{
    LocalMapService service;
    service.holdAnswers("/terms");
    Client held(service, get("/terms"));
    // A full answer to another path proves that the service is running, so the silence on the held
    // connection comes from the hold.
    EXPECT_THAT(Client(service, get("/mapconfig")).readToEnd(), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(held.staysSilent());
    service.releaseAnswers();
    EXPECT_THAT(held.readToEnd(), StartsWith("HTTP/1.1 200"));
}

TEST(LocalMapService, StopsAtOnceWithConnectionsOpenAndReturnsOnTheSamePort)
{
    LocalMapService service;
    const QString host = service.host();
    std::promise<void> arrived;
    // A promise can be set only once. Just one of the three clients below sends a complete
    // request, so the interceptor runs once while it is installed.
    service.setInterceptor([&](const Request&) {
        arrived.set_value();
        return std::nullopt;
    });
    service.holdAnswers("/");
    const Client idle(service);
    const Client unfinished(service, "GET /ter");
    const Client held(service, get("/terms"));
    // Makes sure that the held request has reached the service before it is stopped.
    arrived.get_future().wait();
    // Must go before the request at the end, which would otherwise set the promise a second time
    // and throw.
    service.setInterceptor({});

    QElapsedTimer timer;
    timer.start();
    service.setListening(false);
    // Stopping may not wait for the silent client, the half-sent request or the held answer.
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_FALSE(Client(service).connected);

    service.setListening(true);
    EXPECT_EQ(service.host(), host);
    // The answer comes without a call to releaseAnswers(), so the hold on all paths must have
    // ended with the stop or the restart.
    EXPECT_THAT(Client(service, get("/terms")).readToEnd(), StartsWith("HTTP/1.1 200"));
}

} // namespace
} // namespace kestrin::demo
