/*
 * Stores the key and fetches the configuration that goes with it. set() requests a document from
 * the log host; its answer is applied through ConfigParser before a MapConfig request is sent, so
 * the second request starts only once the first has answered or failed.
 */
#include "maplib/tilemap/view/PlatformKey.h"

#include "maplib/Config.h"
#include "maplib/services/mapconfig/MapConfig.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/UserMessaging.h"
#include "maplib/util/ConfigParser.h"
#include "runtime/Log.h"
#include "runtime/net/Url.h"
#include "runtime/xml/XmlElement.h"

namespace kestrin::maplib {

namespace {

const QString HOST_SEPARATOR = "|||";

} // namespace

PlatformKey::PlatformKey(TileMap& map) : _map(map), _http(&map) {}

PlatformKey::~PlatformKey() = default;

void PlatformKey::set(const QString& text)
{
    if (_map.tileProvider() != Constants::TILE_PROVIDER_ZV) {
        _key = text;
        _map.errorMessage().setVisible(false);
    } else if (text.isEmpty()) {
        return;
    } else {
        const QStringList pieces = text.split(HOST_SEPARATOR);
        _key = pieces.first();
        // "abc|||logs" gives key "abc" and host "logs". With "abc" alone, value(1) is empty and
        // the present host stays. The host is kept in Config, not in this object, so it also
        // outlasts this key.
        if (const QString host = pieces.value(1); !host.isEmpty()) {
            Config::LOG_SERVER = host;
        }
    }
    _http.get("http://" + Config::LOG_SERVER + Config::LOG_SERVER_CONFIG_PATH + "?key=" + percentEncode(_key),
              [this](const HttpResult& answer) { applyConfiguration(answer); });
}

void PlatformKey::applyConfiguration(const HttpResult& answer)
{
    _map.errorMessage().setVisible(false);
    // The map-configuration service may well be up while the log host is down.
    if (!answer.failure) {
        const XmlElement document = XmlElement::parse(answer.body);
        if (!document) {
            debugLog("WARNING: Unable to parse " + Config::LOG_SERVER + "/Config.xml");
            // An answer that can't be parsed ends the sequence without a MapConfig request,
            // whereas a failed request goes on to it.
            return;
        }
        ConfigParser::parse(document);
    }
    _mapConfig = std::make_unique<MapConfig>();
    _mapConfig->sendRequest();
}

} // namespace kestrin::maplib
