/*
 * Turns a service request into an HTTP request and brings its outcome back to the client's
 * listeners. A derived client calls send, for which httpRequest joins the key, the formats and the
 * request's own items into one address; the handler's event then leaves through announce. The map
 * and the target are held weakly, so either may end first.
 */
#include "maplib/services/ServiceClient.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Log.h"

#include <QRegularExpression>

namespace kestrin::maplib {
namespace {

/// Unlike in an address, each "%XX" of a key is one character, and "%uXXXX" is one 16-bit unit.
QString unescapeKey(const QString& key)
{
    // The branch reset (?|...) makes both forms fill group 1, so the loop need not ask which one
    // matched: "%2C" gives a comma and "%u00E9" gives é. A percent sign without such digits is
    // copied as it stands.
    static const QRegularExpression ESCAPE("%(?|u([[:xdigit:]]{4})|([[:xdigit:]]{2}))");
    constexpr int HEXADECIMAL = 16;
    QString plain;
    qsizetype copied = 0;
    for (const auto& escape : ESCAPE.globalMatch(key)) {
        plain += key.sliced(copied, escape.capturedStart() - copied);
        plain += QChar(escape.captured(1).toUShort(nullptr, HEXADECIMAL));
        copied = escape.capturedEnd();
    }
    return plain + key.sliced(copied);
}

} // namespace

// Keeps a reference to globalKey, not a copy, so key() sees a class-wide key that is set later;
// the string must outlive the client.
ServiceClient::ServiceClient(const KeyOrMap& keyOrMap, EventDispatcher* target, const QString& globalKey)
    : _globalKey(globalKey), _target(target)
{
    if (const auto* key = std::get_if<QString>(&keyOrMap)) {
        _ownKey = *key;
    } else if (const auto* map = std::get_if<TileMap*>(&keyOrMap)) {
        _map = *map;
    }
}

void ServiceClient::setMap(TileMap* map)
{
    _map = map;
}

QString ServiceClient::key() const
{
    if (_map && !_map->key().isEmpty()) {
        return unescapeKey(_map->key());
    }
    return unescapeKey(_ownKey.isEmpty() ? _globalKey : _ownKey);
}

void ServiceClient::putOnMap(const std::vector<std::shared_ptr<Poi>>& pois, bool fit)
{
    // Listeners run by addShapes may end the map, so this local reference is tested again before
    // the fit.
    const WeakRef<TileMap> map = _map;
    if (!map || pois.empty()) {
        return;
    }
    // An error in one of the map's listeners must not cost the request its event.
    runGuarded([&] {
        map->addShapes(std::vector<std::shared_ptr<IShape>>(pois.begin(), pois.end()));
        if (fit && map) {
            map->bestFit();
        }
    });
}

HttpRequest ServiceClient::httpRequest(const ServiceRequest& request) const
{
    QueryItems query{{"key", key()}};
    if (request.xml) {
        query.emplace_back("inFormat", "xml");
    }
    query.emplace_back("outFormat", "xml");
    query.insert(query.end(), request.moreQuery.begin(), request.moreQuery.end());

    const QString url = request.url + formEncode(query);
    if (!request.xml) {
        return {.url = url};
    }
    return {url, HttpRequest::Method::Post, request.xml.toXml().toUtf8(), "text/xml"};
}

void ServiceClient::announce(Event& event)
{
    dispatchOnBehalfOf(_target ? *_target : *this, event);
}

} // namespace kestrin::maplib
