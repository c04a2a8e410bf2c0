#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace kestrin {

using QueryItems = std::vector<std::pair<QString, QString>>;

/// Percent-encodes everything but letters, digits and "-._~", so that a text stays one value in an address.
QString percentEncode(const QString& text);
QString percentDecode(const QString& text);
/// Percent-encodes only what would end or change a value in a query, such as "&", "#", "+" and "%".
QString escapeQueryValue(const QString& text);

/// Writes "name=value&name=value" in the encoding of HTML forms, in which a blank is "+".
QString formEncode(const QueryItems& items);

/// Whether the text is a well-formed http or https address with a host. No other address is ever fetched.
bool isWebAddress(const QString& address);

} // namespace kestrin
