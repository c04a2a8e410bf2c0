#pragma once

#include <QString>

namespace kestrin::maplib::UrlUtil {

inline const QString HTTP = "http://";
inline const QString HTTPS = "https://";

/// HTTPS when the map is part of a web page that was loaded securely, otherwise HTTP.
QString getSecurityProtocol();

/// Whether the text is a host or host:port, and so cannot change the rest of an address built on it.
bool isHost(const QString& text);

/// The host's twin for secure connections: "-s" goes in before the domain, or after the first label
/// when the host does not hold that domain.
QString secureHost(QString host, const QString& domain = {});

} // namespace kestrin::maplib::UrlUtil
