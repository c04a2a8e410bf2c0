#include "demo/paint/Canvas.h"
#include "demo/services/Services.h"
#include "demo/services/Wire.h"

namespace kestrin::demo {
namespace {

// Stated both in the configuration and in the map config itself, so the two documents agree.
constexpr int MAP_CONFIG_VERSION = 2;
// These words serve as categories, layer names, parts of tile paths and element names in the
// coverage answer, so they have to be valid in XML and in addresses.
constexpr const char* MAP_TYPES[] = {"map", "sat", "hyb"};

Response configurationDocument(const Request& request)
{
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("configuration");
    add(root, "maxZoomLevels", MAX_ZOOM);
    add(root, "cdnUrl", request.addressOf("/cdn/"));
    add(root, "mapConfigServer", request.host);
    add(root, "mapConfigVersion", MAP_CONFIG_VERSION);
    return xmlResponse(document);
}

/// Describes the coverage service and the tile layers of one source of tiles.
void addSource(pugi::xml_node services, const Request& request, const char* name, const QString& tilePath)
{
    // Needs the "coverage" and "layers" nodes to exist already. For a missing child pugixml
    // returns a null node, and what is appended to that is silently lost.
    pugi::xml_node source = services.child("coverage").append_child("source");
    add(source, "name", name);
    pugi::xml_node coverage = source.append_child("request");
    add(coverage, "name", "mercator");
    add(coverage, "urlpattern", request.addressOf("/coverage"));
    const pugi::xml_node categories = coverage.append_child("category");

    for (const char* type : MAP_TYPES) {
        add(categories, "cat", type);
        pugi::xml_node layer = services.child("layers").append_child("layer");
        add(layer, "name", type);
        add(layer, "coverage", name);
        // The parts in braces go out as they are, for the client to fill in. With the type "sat"
        // and the path "/tiles/1.0.0/" the pattern ends in
        // "/tiles/1.0.0/sat/{$z}/{$x}/{$y}.{$ext}".
        add(layer, "urlpattern", request.addressOf(tilePath + type + "/{$z}/{$x}/{$y}.{$ext}"));
        const pugi::xml_node range = layer.append_child("hostrange");
        add(range, "lo", 1);
        add(range, "hi", 1);
    }
}

} // namespace

Response serveLogger(const Request& request, const QString& operation)
{
    // Whatever follows the slash is ignored.
    if (operation.startsWith("configuration/")) {
        return configurationDocument(request);
    }
    if (operation == "transaction") {
        return {.body = "ok", .contentType = "text/plain"};
    }
    throw Refusal::noSuchOperation();
}

Response serveMapConfig(const Request& request, const QString&)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("mapconfig");
    add(root, "ver", MAP_CONFIG_VERSION);
    pugi::xml_node services = root.append_child("services");
    services.append_child("coverage");
    services.append_child("layers");
    addSource(services, request, "commercial", "/tiles/1.0.0/vy/");
    addSource(services, request, "open", "/tiles/1.0.0/");
    return xmlResponse(document);
}

Response serveCoverage(const Request& request, const QString&)
{
    constexpr int FIRST_FICTIONAL_ZOOM = 9;
    // Zoom 9 is also where both map painters begin to show the fictional towns, so the two limits
    // belong together.
    const bool fictional = readNumber(request.parameter("zoom"), 0, MAX_ZOOM) >= FIRST_FICTIONAL_ZOOM;
    const QStringList categories = request.parameter("cat").split(',');

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("coverage");
    for (const char* type : MAP_TYPES) {
        // Answers follow the order of MAP_TYPES, once per type even if the request repeats it.
        // Unknown categories are skipped, and without a known one the root stays empty.
        if (categories.contains(type)) {
            pugi::xml_node layer = root.append_child(type).append_child("layers").append_child("layer");
            add(layer.append_child("copyrights").append_child("copyright"), "text",
                fictional ? "Kestrin demo data" : "Natural Earth");
        }
    }
    return xmlResponse(document);
}

Response serveTerms(const Request&, const QString&)
{
    return {.body =
                "This is the demo of Kestrin Mobile. Its towns, streets, places and traffic are fictional: "
                "do not navigate by them.\nShores and borders are from Natural Earth and the U.S. Census "
                "Bureau, and are in the public domain.\n",
            .contentType = "text/plain"};
}

} // namespace kestrin::demo
