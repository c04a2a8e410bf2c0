/*
 * Fetches the map configuration and writes its answer straight into the shared Config variables.
 * The constructor builds the request address from Config, and sendRequest hands the parsed answer
 * to applyAnswer. That picks the provider's Source table, takes over the version and the coverage,
 * and then passes each layer of that provider to applyLayer. The tables hold references, so an
 * assignment through them changes Config itself.
 */
#include "maplib/services/mapconfig/MapConfig.h"

#include "maplib/Config.h"
#include "maplib/util/UrlUtil.h"
#include "runtime/Log.h"
#include "runtime/Numbers.h"
#include "runtime/net/Url.h"
#include "runtime/xml/XmlElement.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

// Compared with hi minus lo, so a range of 1 to 64 passes and one of 0 to 64 is refused.
constexpr qint64 MOST_TILE_HOSTS = 64;

/// The settings that one layer of the answer replaces.
struct LayerSettings {
    const QString& mapType;
    std::vector<QString>& hosts;
    QString& path;
};

/// The part of the answer that concerns one tile provider.
struct Source {
    const char* name;
    // How many segments after the host make up the tile path; a shorter pattern is refused, and
    // further segments are dropped.
    int pathSegments;
    std::array<LayerSettings, 3> layers;
};

constexpr Source COMMERCIAL{
    "commercial",
    4,
    {{{Constants::MAP_TYPE_MAP, Config::ZV_MERC_MAP_SERVER, Config::ZV_MAP_TILE_PATH},
      {Constants::MAP_TYPE_SAT, Config::ZV_MERC_SAT_SERVER, Config::ZV_SAT_TILE_PATH},
      {Constants::MAP_TYPE_HYB, Config::ZV_MERC_HYB_SERVER, Config::ZV_HYB_TILE_PATH}}}};

constexpr Source OPEN{"open",
                      3,
                      {{{Constants::MAP_TYPE_MAP, Config::OSM_MAP_SERVER, Config::OSM_MAP_TILE_PATH},
                        {Constants::MAP_TYPE_SAT, Config::OSM_SAT_SERVER, Config::OSM_SAT_TILE_PATH},
                        {Constants::MAP_TYPE_HYB, Config::OSM_HYB_SERVER, Config::OSM_HYB_TILE_PATH}}}};

// The first match wins. Without one the result is an empty element, which callers test as false.
XmlElement firstNamed(const std::vector<XmlElement>& elements, const QString& name)
{
    const auto found =
        std::ranges::find(elements, name, [](const XmlElement& element) { return element.textAt("name"); });
    return found == elements.end() ? XmlElement() : *found;
}

/// The host and then the path segments of the element's address pattern; empty when it is no http address.
QStringList patternPieces(const XmlElement& element)
{
    const QString pattern = element.textAt("urlpattern");
    return pattern.contains(UrlUtil::HTTP) ? pattern.section(UrlUtil::HTTP, 1).split('/') : QStringList();
}

// Falls back step by step: the source's "mercator" request, then the source itself, then the whole
// answer if the source is not listed.
XmlElement coverageNode(const XmlElement& answer, const Source& source)
{
    const XmlElement coverage = firstNamed(answer.children("services/coverage/source"), source.name);
    if (!coverage) {
        return answer;
    }
    const XmlElement request = firstNamed(coverage.children("request"), "mercator");
    return request ? request : coverage;
}

void applyCoverage(const XmlElement& coverage)
{
    QStringList categories;
    for (const XmlElement& category : coverage.children("category/cat")) {
        categories << category.text();
    }
    Config::COVERAGE_URL_CATS = categories.join(',');

    // value(0) gives an empty string when there are no pieces, where front() would need a
    // non-empty list.
    if (const QString host = patternPieces(coverage).value(0); UrlUtil::isHost(host)) {
        Config::COVERAGE_URL = host;
    }
}

/// One host for each number of the range; none when the range or the hosts are of no use.
std::vector<QString> expandHosts(const QString& hostPattern, const XmlElement& range)
{
    const QString placeholder = "{$hostrange}";
    const qint64 first = toInt(range.numberAt("lo").value_or(0));
    const qint64 last = toInt(range.numberAt("hi").value_or(0));
    // Checked before the loop, so that a huge range from the answer cannot fill memory. A range
    // that runs backwards passes here but yields no hosts.
    if (last - first >= MOST_TILE_HOSTS) {
        return {};
    }

    const bool secure = UrlUtil::getSecurityProtocol() == UrlUtil::HTTPS;
    const QString domain = Config::deployment().tileDomain.value_or("");
    std::vector<QString> hosts;
    // With neither end given, both are 0 and the loop runs once, which suits a pattern without the
    // placeholder. A range of 1 to 3 turns "t{$hostrange}" into t1, t2 and t3.
    for (qint64 number = first; number <= last; ++number) {
        QString host = hostPattern;
        if (const qsizetype place = host.indexOf(placeholder); place >= 0) {
            host.replace(place, placeholder.size(), QString::number(number));
        }
        // One bad host discards the whole list, so callers get either the full range or nothing.
        if (!UrlUtil::isHost(host)) {
            return {};
        }
        hosts.push_back(secure ? UrlUtil::secureHost(host, domain) : host);
    }
    return hosts;
}

// Needs at least one piece, which applyAnswer checks first.
void applyLayer(const XmlElement& layer, const QStringList& pieces, const Source& source)
{
    const std::vector<QString> hosts = expandHosts(pieces.front(), layer.child("hostrange"));
    const QStringList path = pieces.mid(1, source.pathSegments);
    // An empty segment, as from a doubled slash, also rejects the layer. Nothing has been written
    // by then, so hosts and path change together or not at all.
    if (hosts.empty() || path.size() < source.pathSegments || path.contains("")) {
        return;
    }
    for (const LayerSettings& settings : source.layers) {
        if (settings.mapType == layer.textAt("name")) {
            settings.hosts = hosts;
            settings.path = path.join('/');
        }
    }
}

/// Returns false at a fault, where the settings replaced up to then stay replaced.
bool applyAnswer(const XmlElement& answer)
{
    if (!answer) {
        return false;
    }
    const Source& source = Config::MAP_PROVIDER == Constants::TILE_PROVIDER_ZV ? COMMERCIAL : OPEN;
    Config::MAP_CONFIG_VERSION = answer.textAt("ver");
    applyCoverage(coverageNode(answer, source));

    for (const XmlElement& layer : answer.children("services/layers/layer")) {
        if (layer.textAt("coverage") != source.name) {
            continue;
        }
        const QStringList pieces = patternPieces(layer);
        // Ends the whole answer, unlike a layer that applyLayer turns down, after which the loop
        // goes on.
        if (pieces.isEmpty()) {
            return false;
        }
        applyLayer(layer, pieces, source);
    }
    return true;
}

} // namespace

MapConfig::MapConfig()
    : _url(Config::MAP_CONFIG_SERVER + "/mapconfig?version=" + percentEncode(Config::MAP_CONFIG_VERSION) +
           "&format=xml")
{
    // A configured server may come without a scheme; the comparison ignores case so that one in
    // capitals is not given a second.
    if (!_url.startsWith(UrlUtil::HTTP, Qt::CaseInsensitive) &&
        !_url.startsWith(UrlUtil::HTTPS, Qt::CaseInsensitive)) {
        _url.prepend(UrlUtil::HTTP);
    }
}

void MapConfig::sendRequest()
{
    _http.get(_url, [](const HttpResult& result) {
        // The body is parsed only if the transport succeeded.
        if (result.failure || !applyAnswer(XmlElement::parse(result.body))) {
            debugLog("MapConfig request failed. Default values will be used.");
        }
    });
}

} // namespace kestrin::maplib
