/*
 * Encodes and decodes text for addresses, queries and forms on top of QUrl, and tells which
 * addresses are web addresses.
 */
#include "runtime/net/Url.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace kestrin {
namespace {

QString formEncodeText(const QString& text)
{
    // A "+" in the text is already "%2B" when blanks become "+", so the two stay apart: "a b+c~"
    // gives "a+b%2Bc%7E".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " *", "~")).replace(' ', '+');
}

} // namespace

QString percentEncode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString percentDecode(const QString& text)
{
    // Qt would read any two characters after a "%" as digits; one that begins no escape stands for itself.
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    return QUrl::fromPercentEncoding(QString(text).replace(strayPercent, "%25").toUtf8());
}

QString escapeQueryValue(const QString& text)
{
    // The listed characters stay as they are: "a=1&b" gives "a=1%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$'()*,/:=?@"));
}

QString formEncode(const QueryItems& items)
{
    QStringList pairs;
    for (const auto& [name, value] : items) {
        pairs << formEncodeText(name) + '=' + formEncodeText(value);
    }
    return pairs.join('&');
}

bool isWebAddress(const QString& address)
{
    const QUrl url(address);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

} // namespace kestrin
