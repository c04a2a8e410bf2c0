#include "runtime/net/NetworkTransport.h"

#include "runtime/net/HttpClient.h"
#include "runtime/net/ImageLoader.h"
#include "support/RuntimeTest.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace kestrin {
namespace {

/// Of the clock in force, which the test moves.
constexpr double DEADLINE = 8'000;
/// Real milliseconds between the bytes that a dripping server sends.
constexpr int DRIP_INTERVAL = 5;
/// Real milliseconds; generous, for a busy machine under the sanitizers.
constexpr int PATIENCE = 20'000;

/// Qt ends a transfer that stalls as one that was canceled.
const HttpFailure STALL_FAILURE{HttpFailure::Kind::Io, "OperationCanceledError"};

/// A loopback server that answers each request with a text, then drips another text again and again a byte at
/// a time without end, or that never answers.
class Server {
public:
    enum class Pace { AtOnce, Dripping, Silent };

    Server(Pace pace, QByteArray answer, QByteArray drip = {})
        : _pace(pace), _answer(std::move(answer)), _drip(std::move(drip))
    {
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            _socket = socket;
            QObject::connect(socket, &QTcpSocket::disconnected, &_dripTimer, &QTimer::stop);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                _received += socket->readAll().size();
                if (_pace != Pace::Silent && !_dripTimer.isActive()) {
                    socket->write(_answer);
                }
                if (_pace == Pace::Dripping) {
                    _dripTimer.start(DRIP_INTERVAL);
                }
            });
        });
        QObject::connect(&_dripTimer, &QTimer::timeout,
                         [this] { _socket->write(_drip.mid(_sent++ % _drip.size(), 1)); });
    }

    QString address() const { return QString("%1://127.0.0.1:%2/").arg(scheme()).arg(_server.serverPort()); }
    bool drips() const { return _pace == Pace::Dripping; }
    /// Bytes dripped to the client, or for other paces received from it.
    qint64 progress() const { return drips() ? _sent : _received; }
    bool isConnected() const { return _socket && _socket->state() == QAbstractSocket::ConnectedState; }

private:
    QString scheme() const { return _pace == Pace::Silent ? "https" : "http"; }

    Pace _pace;
    QByteArray _answer;
    QByteArray _drip;
    QTcpServer _server;
    QPointer<QTcpSocket> _socket;
    QTimer _dripTimer;
    qint64 _sent = 0;
    qint64 _received = 0;
};

std::unique_ptr<Server> dripping(const QByteArray& start, const QByteArray& drip)
{
    return std::make_unique<Server>(Server::Pace::Dripping, start, drip);
}

struct Stall {
    const char* name;
    std::function<std::unique_ptr<Server>(std::unique_ptr<Server>&)> serve;
};

/// The first server is the one that the request goes to; the second, if any, is where it is sent on.
const Stall STALLS[] = {
    {"DrippedBody",
     [](auto&) { return dripping("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", "<a>"); }},
    {"DrippedHead", [](auto&) { return dripping("HTTP/1.1 200 OK\r\n", "X-Padding: 1\r\n"); }},
    {"RedirectToAHostThatNeverShakesHands",
     [](std::unique_ptr<Server>& next) {
         next = std::make_unique<Server>(Server::Pace::Silent, "");
         return std::make_unique<Server>(Server::Pace::AtOnce,
                                         "HTTP/1.1 302 Found\r\nLocation: " + next->address().toUtf8() +
                                             "\r\nContent-Length: 0\r\n\r\n");
     }},
};

class Deadline : public RuntimeTest {
protected:
    Deadline()
    {
        platform().http = std::make_shared<NetworkTransport>();
        platform().http->setDeadline(DEADLINE);
    }

    /// Lets real time pass until the server has moved on by some bytes.
    static void waitForProgress(const Server& server)
    {
        const qint64 start = server.progress();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.progress() > start + 2; }, PATIENCE));
    }
};

TEST_F(Deadline, EndsARequestThatTheServerDragsOutAsAStallWhateverItSends)
{
    for (const Stall& stall : STALLS) {
        SCOPED_TRACE(stall.name);
        std::unique_ptr<Server> next;
        const auto server = stall.serve(next);
        const Server& last = next ? *next : *server;
        HttpClient client(this);
        std::optional<HttpResult> result;
        client.get(server->address(), [&](const HttpResult& outcome) { result = outcome; });

        waitForProgress(last);
        clock.advance(DEADLINE - 1);
        if (last.drips()) {
            // More of the answer comes in, which must not put the deadline off.
            waitForProgress(last);
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(result);
        clock.advance(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, PATIENCE));

        ASSERT_TRUE(result->failure);
        EXPECT_EQ(result->failure->kind, STALL_FAILURE.kind);
        EXPECT_EQ(result->failure->message, STALL_FAILURE.message);
        EXPECT_TRUE(clock.isIdle());
        // Qt keeps a connection whose handshake hangs for a later request.
        if (last.drips()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !last.isConnected(); }, PATIENCE));
        }
    }
}

TEST_F(Deadline, APictureLoadEndsAtTheSameDeadline)
{
    const auto server = dripping("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n\x89PNG", "0");
    ImageLoader loader(this);
    std::optional<QImage> picture;
    loader.load(server->address(), ImageLoader::ANY_SIZE, [&](const QImage& image) { picture = image; });

    waitForProgress(*server);
    clock.advance(DEADLINE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture.has_value(); }, PATIENCE));
    EXPECT_TRUE(picture->isNull());
    EXPECT_EQ(loader.failure(), STALL_FAILURE.message);
    EXPECT_FALSE(loader.isLoading());
}

TEST_F(Deadline, EndsSilentlyWithItsRequest)
{
    const auto server = dripping("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", "<a>");
    auto client = std::make_unique<HttpClient>(this);
    client->get(server->address(), [](const HttpResult&) { ADD_FAILURE(); });
    waitForProgress(*server);
    EXPECT_FALSE(clock.isIdle());

    client.reset();
    EXPECT_TRUE(clock.isIdle());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server->isConnected(); }, PATIENCE));

    const Server quick(Server::Pace::AtOnce, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    HttpClient answered(this);
    int calls = 0;
    answered.get(quick.address(), [&](const HttpResult& result) { calls += result.body == "ok"; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answered.isBusy(); }, PATIENCE));
    EXPECT_TRUE(clock.isIdle());
    clock.advance(DEADLINE);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace kestrin
