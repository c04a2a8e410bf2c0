#pragma once

#include "demo/http/Message.h"
#include "demo/world/Position.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace kestrin::demo {

class HttpServer;

/// A stand-in for the map platform: one HTTP server on a free loopback port that answers for all of the
/// platform's hosts. It serves from construction to destruction and needs a QGuiApplication meanwhile.
class LocalMapService {
public:
    /// The only platform key that the service accepts. It guards nothing, so it is no secret.
    static constexpr const char* KEY = "kestrin-demo";

    /// The middle of the school's campus.
    static constexpr Position CAMPUS = CAMPUS_POSITION;

    /// Sees a request before it is answered, and may give an answer in the service's place.
    using Interceptor = std::function<std::optional<Response>(const Request&)>;

    /// Throws std::runtime_error when no port can be opened.
    LocalMapService();
    ~LocalMapService();

    /// "127.0.0.1:" and the port: the value for every host setting of the app.
    QString host() const;

    // For tests of a bad network

    /// The interceptor runs on the server's threads, one call at a time. Once this returns, the former one
    /// is no longer running.
    void setInterceptor(Interceptor interceptor);

    /// Keeps back the answers to requests whose path begins with the prefix, until releaseAnswers().
    void holdAnswers(const QString& pathPrefix);
    void releaseAnswers();

    /// Switched off, the service drops its connections and refuses new ones. It returns on the same port.
    void setListening(bool listening);

private:
    Response handle(const Request& request);

    std::mutex _mutex;
    std::condition_variable _released;
    Interceptor _interceptor;
    std::optional<QString> _heldPrefix;
    int _port = 0;
    std::unique_ptr<HttpServer> _server;
};

} // namespace kestrin::demo
