/*
 * Wraps cpp-httplib's server so that a handler of plain Request and Response values answers GET
 * and POST requests on a pool of threads. The constructor opens the port, starts the accept loop
 * on a thread of its own and returns once it runs. Each connection carries one request and is
 * listed while it is served, so that the destructor can break it off before joining the loop's
 * thread.
 */
#include "demo/http/HttpServer.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace kestrin::demo {
namespace {

constexpr size_t THREAD_COUNT = 16;
constexpr size_t MAX_BODY_BYTES = 4'000'000;
constexpr time_t TIMEOUT_SECONDS = 30;
constexpr std::chrono::milliseconds DRIP_INTERVAL{20};

// The query is everything after the first question mark of the raw target: "/route?a=1?b" gives
// "a=1?b", and a target without one gives an empty query.
Request toRequest(const httplib::Request& request)
{
    return {.method = QString::fromStdString(request.method),
            .path = QString::fromStdString(request.path),
            .query = QString::fromStdString(request.target).section('?', 1),
            .body = QByteArray::fromStdString(request.body),
            .host = QString("%1:%2").arg(HttpServer::ADDRESS).arg(request.local_port)};
}

void send(const Response& response, httplib::Response& out)
{
    out.status = response.status;
    // An empty body cannot drip, because the offset is taken modulo its size.
    if (response.drips && !response.body.isEmpty()) {
        // The body is sent over and over, a byte at a time: with 3 bytes, offsets 0, 1, 2, 3 send
        // bytes 0, 1, 2, 0. Nothing marks the end, so it lasts until a write fails. The provider
        // runs after send() has returned and therefore holds its own copy.
        out.set_chunked_content_provider(response.contentType.toStdString(),
                                         [body = response.body](size_t offset, httplib::DataSink& sink) {
                                             std::this_thread::sleep_for(DRIP_INTERVAL);
                                             return sink.write(
                                                 body.constData() + offset % size_t(body.size()), 1);
                                         });
        return;
    }
    if (!response.cutShort) {
        out.set_content(response.body.toStdString(), response.contentType.toStdString());
        return;
    }
    // Announces the full length but sends half, so a body of 1001 bytes stops after 500. Returning
    // false makes the library give up the answer.
    out.set_content_provider(response.body.size(), response.contentType.toStdString(),
                             [body = response.body](size_t, size_t, httplib::DataSink& sink) {
                                 sink.write(body.constData(), body.size() / 2);
                                 return false;
                             });
}

} // namespace

/// The library's server waits seconds for idle connections when it stops. This one knows its connections
/// and breaks them off.
class HttpServer::Listener : public httplib::Server {
public:
    /// Returns the port that was opened.
    int open(int port)
    {
        // The library's default would let two services share one port.
        set_socket_options([](socket_t socket) {
            // Lets the port be bound again while old connections linger in TIME_WAIT, as when the
            // service is switched back on.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const int opened = port == ANY_PORT              ? bind_to_any_port(ADDRESS)
                           : bind_to_port(ADDRESS, port) ? port
                                                         : -1;
        if (opened < 0) {
            throw std::runtime_error("The local map service cannot open a port");
        }
        // A screenful of tiles overflows the library's backlog of five, which costs a second each time.
        ::listen(svr_sock_, SOMAXCONN);
        return opened;
    }

    void close()
    {
        // Flag and set change under one lock, so a connection is either listed and shut down here,
        // or sees the flag and is never served.
        const std::lock_guard lock(_mutex);
        _closed = true;
        stop();
        // The sockets are only shut down, which wakes their threads. Each thread closes its own
        // descriptor.
        for (const socket_t socket : _connections) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        std::unique_lock lock(_mutex);
        if (!_closed) {
            _connections.insert(socket);
            // Holding the lock while serving would let through one connection at a time and make
            // close() wait for it.
            lock.unlock();
            httplib::detail::process_client_socket(
                socket, TIMEOUT_SECONDS, 0, TIMEOUT_SECONDS, 0,
                [this](httplib::Stream& stream) { return serveOnce(stream); });
            lock.lock();
            // Must come before the socket is closed: the system may reuse the number at once, and
            // close() could then shut down a stranger.
            _connections.erase(socket);
        }
        return httplib::detail::close_socket(socket) == 0;
    }

    bool serveOnce(httplib::Stream& stream)
    {
        // Over loopback, compressing an answer takes longer than sending it.
        const auto refuseCompression = [](httplib::Request& request) {
            request.headers.erase("Accept-Encoding");
        };
        bool closedByPeer = false;
        // The true closes the connection after this answer, which frees the pool thread for the
        // next one.
        return process_request(stream, true, closedByPeer, refuseCompression);
    }

    std::mutex _mutex;
    std::set<socket_t> _connections;
    bool _closed = false;
};

HttpServer::HttpServer(int port, Handler handler) : _listener(std::make_unique<Listener>())
{
    const auto serve = [handler = std::move(handler)](const httplib::Request& request,
                                                      httplib::Response& out) {
        send(handler(toRequest(request)), out);
    };
    _listener->Get(".*", serve)
        .Post(".*", serve)
        .set_payload_max_length(MAX_BODY_BYTES)
        .set_tcp_nodelay(true);
    // The library takes ownership of the raw pointer and deletes the pool itself.
    _listener->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREAD_COUNT).release(); };
    _port = _listener->open(port);
    _thread = std::thread([this] { _listener->listen_after_bind(); });

    // The library ignores a stop that comes before its loop runs.
    while (!_listener->is_running()) {
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer()
{
    // Without this the accept loop would not end and join() would block.
    _listener->close();
    _thread.join();
}

} // namespace kestrin::demo
