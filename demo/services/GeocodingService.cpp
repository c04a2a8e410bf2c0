/*
 * Answers address, batch and reverse lookups with candidate locations in one XML document.
 * serveGeocoding checks the operation and the number of locations before it builds an answer, then
 * addResult appends one result for each asked location, in the order of the request. The request's
 * options steer the order and number of candidates and are echoed after the results.
 */
#include "demo/services/Services.h"
#include "demo/services/Wire.h"

#include <algorithm>

namespace kestrin::demo {
namespace {

constexpr int MAX_BATCH = 200;

void addResult(pugi::xml_node results, pugi::xml_node asked, pugi::xml_node options)
{
    std::vector<Location> candidates = readCandidates(asked);
    if (const pugi::xml_node box = options.child("boundingBox")) {
        // The box only says which candidates to prefer, and a view of the whole world has corners off the
        // globe.
        const std::optional<QPointF> northWest = findPoint(box.child("ul"));
        const std::optional<QPointF> southEast = findPoint(box.child("lr"));
        const QRectF preferred = northWest && southEast ? QRectF(*northWest, *southEast) : QRectF();
        // The partition is stable, so candidates keep their rank inside and outside the box. If a
        // corner is missing, the null rectangle contains nothing and the order stays as it was.
        std::stable_partition(candidates.begin(), candidates.end(),
                              [&](const Location& each) { return preferred.contains(each.point); });
    }
    // Text that is no number reads as 0, which means no limit. The second test keeps resize from
    // adding blank candidates.
    if (const int limit = textOf(options, "maxResults").toInt();
        limit > 0 && limit < std::ssize(candidates)) {
        candidates.resize(limit);
    }

    pugi::xml_node result = results.append_child("result");
    result.append_copy(asked).set_name("providedLocation");
    const pugi::xml_node locations = result.append_child("locations");
    for (const Location& candidate : candidates) {
        add(addLocation(locations, "location", candidate), "type", "s");
    }
}

} // namespace

Response serveGeocoding(const Request& request, const QString& operation)
{
    if (operation != "address" && operation != "batch" && operation != "reverse") {
        throw Refusal::noSuchOperation();
    }
    const pugi::xml_document document = readDocument(request);
    const pugi::xml_node root = document.first_child();
    // A batch wraps its locations in an element of their own; the other operations have them
    // directly under the root.
    const auto asked = (operation == "batch" ? root.child("locations") : root).children("location");
    if (const auto count = std::distance(asked.begin(), asked.end()); count < 1 || count > MAX_BATCH) {
        throw Refusal("There are no locations, or too many");
    }

    const Answer answer;
    const pugi::xml_node results = answer.root().append_child("results");
    for (const pugi::xml_node location : asked) {
        addResult(results, location, root.child("options"));
    }
    answer.root().append_copy(root.child("options"));
    return answer.toResponse();
}

} // namespace kestrin::demo
