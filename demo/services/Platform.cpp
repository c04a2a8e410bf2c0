/*
 * Routes a request to a service by the beginning of its path and turns refusals into responses.
 * answer takes the first endpoint in the table whose prefix fits, and serve checks the key where
 * one is wanted before it calls the handler. Handlers may therefore throw a Refusal at any depth
 * and leave its form to serve.
 */
#include "demo/services/Platform.h"

#include "demo/services/Services.h"
#include "demo/services/Wire.h"

namespace kestrin::demo {
namespace {

/// The location services want the key, and tell a refusal inside a document instead of by the HTTP status.
enum class Manner { Plain, LocationService };

struct Endpoint {
    const char* pathPrefix;
    Response (*serve)(const Request&, const QString& rest);
    Manner manner = Manner::Plain;
};

// No prefix here begins with another one, so the order of the entries does not matter. A new
// prefix that does must stand before the shorter one.
constexpr Endpoint ENDPOINTS[] = {{"/tiles/1.0.0/", serveTile},
                                  {"/cdn/", serveImage},
                                  {"/logger/v1/", serveLogger},
                                  {"/mapconfig", serveMapConfig},
                                  {"/coverage", serveCoverage},
                                  {"/terms", serveTerms},
                                  {"/search/v1/", serveSearch, Manner::LocationService},
                                  {"/geocoding/v1/", serveGeocoding, Manner::LocationService},
                                  {"/directions/v1/", serveDirections, Manner::LocationService},
                                  {"/maneuvermap", serveManeuverMap},
                                  {"/traffic/v1/", serveTraffic, Manner::LocationService}};

Response serve(const Endpoint& endpoint, const Request& request, const QString& key)
{
    const bool isLocationService = endpoint.manner == Manner::LocationService;
    try {
        // The check is inside the try block so that a wrong key is also answered with a document.
        if (isLocationService && request.parameter("key") != key) {
            throw Refusal("This key is not authorised", Refusal::FORBIDDEN);
        }
        // The handler gets what follows the prefix, such as "address" from
        // "/geocoding/v1/address".
        return endpoint.serve(request, request.path.mid(qstrlen(endpoint.pathPrefix)));
    } catch (const Refusal& refusal) {
        return isLocationService ? Answer(refusal).toResponse()
                                 : Response{refusal.status, refusal.what(), "text/plain"};
    }
}

} // namespace

Response answer(const Request& request, const QString& key)
{
    for (const Endpoint& endpoint : ENDPOINTS) {
        if (request.path.startsWith(endpoint.pathPrefix)) {
            return serve(endpoint, request, key);
        }
    }
    return {Refusal::NOT_FOUND, "No such service", "text/plain"};
}

} // namespace kestrin::demo
