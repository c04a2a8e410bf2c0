#pragma once

#include "demo/http/Message.h"

#include <functional>
#include <memory>
#include <thread>

namespace kestrin::demo {

/// Serves HTTP on the loopback address, on threads of its own, from construction to destruction.
class HttpServer {
public:
    static constexpr const char* ADDRESS = "127.0.0.1";
    static constexpr int ANY_PORT = 0;

    /// Called on several threads at once.
    using Handler = std::function<Response(const Request&)>;

    /// Throws std::runtime_error when the port cannot be opened.
    HttpServer(int port, Handler handler);

    /// Drops the open connections and waits for the handlers that are running.
    ~HttpServer();

    int port() const { return _port; }

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    int _port;
    std::thread _thread;
};

} // namespace kestrin::demo
