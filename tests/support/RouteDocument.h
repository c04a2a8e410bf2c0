/*
 * Builds the XML of a directions answer from fields that a test sets by name. body writes the
 * route and hands it to bodyAround, which adds the status and the outer element; a test with other
 * content can call bodyAround directly.
 */
#pragma once

#include "maplib/LatLng.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace kestrin::maplib {

/// An answer of the directions service, by default a route between two stops. Set by name:
/// `RouteDocument{.status = "610"}.body()`.
struct RouteDocument {
    struct Location {
        LatLng position;
        QString type = "s";
        /// Further children, as markup.
        QString more;
    };

    QString status = "0";
    QString sessionId = "session-1";
    std::vector<LatLng> shape{{40, -100.1}, {40, -100}, {40.05, -99.9}};
    std::vector<int> legIndexes{0};
    // The two stops match the first and last point of the default shape.
    std::vector<Location> locations{{{40, -100.1}}, {{40.05, -99.9}}};
    /// Further children of the route, as markup.
    QString more;

    QByteArray body() const
    {
        // Texts go in as they are, without escaping, so markup in them becomes part of the
        // document.
        QString route = "<sessionId>" + sessionId + "</sessionId>" + more + "<shape><shapePoints>";
        for (const LatLng& point : shape) {
            route += latLng(point);
        }
        route += "</shapePoints><legIndexes>";
        for (const int index : legIndexes) {
            route += QString("<index>%1</index>").arg(index);
        }
        route += "</legIndexes></shape><locations>";
        for (const Location& location : locations) {
            route += "<location>" + latLng(location.position) + "<type>" + location.type + "</type>" +
                     location.more + "</location>";
        }
        return bodyAround("<route>" + route + "</locations></route>", status);
    }

    static QByteArray bodyAround(const QString& content, const QString& status = "0")
    {
        return ("<response><info><statusCode>" + status + "</statusCode></info>" + content + "</response>")
            .toUtf8();
    }

    static QString latLng(const LatLng& point)
    {
        // Writes up to ten significant digits without trailing zeros, so -100.10 becomes "-100.1"
        // and 40.0 becomes "40".
        return QString("<latLng><lat>%1</lat><lng>%2</lng></latLng>")
            .arg(point.lat(), 0, 'g', 10)
            .arg(point.lng(), 0, 'g', 10);
    }
};

} // namespace kestrin::maplib
