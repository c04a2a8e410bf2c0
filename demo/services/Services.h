#pragma once

#include "demo/http/Message.h"

// The platform's services. Each is given what follows its own prefix in the request's path, and throws a
// Refusal for a request that it cannot answer.

namespace kestrin::demo {

/// The configuration document and the usage report.
Response serveLogger(const Request& request, const QString& operation);
Response serveMapConfig(const Request& request, const QString& rest);
Response serveCoverage(const Request& request, const QString& rest);
Response serveTerms(const Request& request, const QString& rest);

/// Takes "type/zoom/column/row.extension", with or without a provider's folder in front.
Response serveTile(const Request& request, const QString& tilePath);

/// Logos, cursors, the blank tile and the icons of turns and incidents.
Response serveImage(const Request& request, const QString& fileName);

Response serveSearch(const Request& request, const QString& operation);
Response serveGeocoding(const Request& request, const QString& operation);
Response serveDirections(const Request& request, const QString& operation);
Response serveManeuverMap(const Request& request, const QString& rest);
Response serveTraffic(const Request& request, const QString& operation);

} // namespace kestrin::demo
