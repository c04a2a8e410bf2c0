#pragma once

#include "runtime/net/HttpClient.h"

#include <memory>

namespace kestrin::maplib {

class MapConfig;
class TileMap;

/// A map view's platform key, and the two configuration requests that follow when it is set.
class PlatformKey {
public:
    explicit PlatformKey(TileMap& map);
    ~PlatformKey();

    const QString& text() const { return _key; }
    /// The commercial provider ignores an empty text, and reads "key|||host" as a key and a log host.
    void set(const QString& text);

private:
    void applyConfiguration(const HttpResult& answer);

    TileMap& _map;
    QString _key;
    HttpClient _http;
    std::unique_ptr<MapConfig> _mapConfig;
};

} // namespace kestrin::maplib
