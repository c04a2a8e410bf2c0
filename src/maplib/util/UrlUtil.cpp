/*
 * Chooses the protocol for addresses, checks host texts and derives secure host names.
 */
#include "maplib/util/UrlUtil.h"

#include "runtime/net/Url.h"
#include "runtime/platform/Platform.h"

#include <QRegularExpression>

namespace kestrin::maplib::UrlUtil {

QString getSecurityProtocol()
{
    const auto& page = platform().hostingPageAddress;
    return page && page->contains(HTTPS, Qt::CaseInsensitive) ? HTTPS : HTTP;
}

bool isHost(const QString& text)
{
    static const QRegularExpression hostAndPort(R"(\A(?:[\w.-]+|\[[0-9a-fA-F:.]+\])(?::\d+)?\z)");
    return text.contains(hostAndPort) && isWebAddress(HTTP + text);
}

QString secureHost(QString host, const QString& domain)
{
    // The end of the text counts as a match, so "maps" gives "maps-s", as "maps.test:80" gives
    // "maps-s.test:80".
    static const QRegularExpression endOfLabel("[.:]|$");
    // An empty domain would be found at index 0 and put "-s" in front.
    const bool inDomain = !domain.isEmpty() && host.contains(domain);
    return host.insert(inDomain ? host.indexOf(domain) : host.indexOf(endOfLabel), "-s");
}

} // namespace kestrin::maplib::UrlUtil
