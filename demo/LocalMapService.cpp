/*
 * Runs an HTTP server that can be switched off and on, and lets a test replace or delay its
 * answers. Each request passes through handle() on a server thread, which asks the interceptor,
 * waits while the path is held and then answers. One mutex guards the interceptor and the held
 * prefix.
 */
#include "demo/LocalMapService.h"

#include "demo/http/HttpServer.h"
#include "demo/services/Platform.h"

namespace kestrin::demo {

LocalMapService::LocalMapService()
{
    setListening(true);
}

LocalMapService::~LocalMapService()
{
    setListening(false);
}

QString LocalMapService::host() const
{
    return QString("%1:%2").arg(HttpServer::ADDRESS).arg(_port);
}

void LocalMapService::setInterceptor(Interceptor interceptor)
{
    const std::lock_guard lock(_mutex);
    _interceptor = std::move(interceptor);
}

void LocalMapService::holdAnswers(const QString& pathPrefix)
{
    const std::lock_guard lock(_mutex);
    _heldPrefix = pathPrefix;
}

void LocalMapService::releaseAnswers()
{
    const std::lock_guard lock(_mutex);
    _heldPrefix.reset();
    _released.notify_all();
}

void LocalMapService::setListening(bool listening)
{
    if (!listening) {
        // Handlers waiting on a held path must wake first, or destroying the server would wait for
        // them forever.
        releaseAnswers();
        _server.reset();
    } else if (!_server) {
        _server =
            std::make_unique<HttpServer>(_port, [this](const Request& request) { return handle(request); });
        // Kept after the server is gone, so that switching on again asks for the same port.
        _port = _server->port();
    }
}

Response LocalMapService::handle(const Request& request)
{
    std::unique_lock lock(_mutex);
    // Runs under the mutex, so an interceptor that calls setInterceptor() or holdAnswers() would
    // deadlock.
    const std::optional<Response> replacement = _interceptor ? _interceptor(request) : std::nullopt;
    _released.wait(lock, [&] { return !_heldPrefix || !request.path.startsWith(*_heldPrefix); });
    // Answers are made without the lock, so that requests can be served side by side.
    lock.unlock();
    return replacement ? *replacement : answer(request, KEY);
}

} // namespace kestrin::demo
