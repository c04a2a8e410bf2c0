/*
 * Builds the address of a directions request from its type, key and ambiguity setting, and posts
 * the document there as XML without namespaces. The path follows the base address directly, so the
 * base has to end in a slash.
 */
#include "maplib/services/directions/DirectionsLoader.h"

#include "maplib/services/directions/DirectionsConstants.h"
#include "maplib/util/XMLUtil.h"
#include "runtime/net/Url.h"

#include <QRegularExpression>

namespace kestrin::maplib {

namespace {

QString pathOf(DirectionsRequestType type)
{
    switch (type) {
    case DirectionsRequestType::Route:
        return "route";
    case DirectionsRequestType::OptimizedRoute:
        return "optimizedRoute";
    case DirectionsRequestType::RouteMatrix:
        return "routeMatrix";
    case DirectionsRequestType::DragRoute:
        return "dragRoute";
    case DirectionsRequestType::RouteShape:
        return "routeShape";
    }
    return {};
}

/// The key's own percent escapes stay as they are.
QString keyAsQueryValue(const QString& key)
{
    // Escaping turns the percent sign of an existing escape into %25, which this undoes: a%7Cb
    // becomes a%257Cb and then a%7Cb again. A percent sign without two hex digits after it stays
    // escaped as %25.
    static const QRegularExpression escapedTwice("%25(?=[0-9A-Fa-f]{2})");
    return escapeQueryValue(key).replace(escapedTwice, "%");
}

} // namespace

void DirectionsLoader::sendDirectionsRequest(const DirectionsRequest& request,
                                             HttpClient::Completion completion)
{
    _http.post(addressOf(request), XMLUtil::removeNameSpaces(request.document).toXml(), "text/xml",
               std::move(completion));
}

QString DirectionsLoader::addressOf(const DirectionsRequest& request) const
{
    QString address =
        _baseUrl + pathOf(request.type) + "?key=" + keyAsQueryValue(request.key) + "&format=xml";
    // Any other setting, an empty one included, leaves the parameter out, and shape requests never
    // carry it.
    if (request.type != DirectionsRequestType::RouteShape &&
        request.ambiguities == DirectionsConstants::AMBIGUITIES_IGNORE) {
        address += "&ambiguities=" + request.ambiguities;
    }
    return address;
}

} // namespace kestrin::maplib
