#pragma once

namespace kestrin {
class XmlElement;
}

namespace kestrin::maplib::ConfigParser {

/// Copies the values of the platform's configuration document into Config, and sets the attribution's
/// year to the current one. A setting whose element is absent stays as it is.
void parse(const XmlElement& document);

} // namespace kestrin::maplib::ConfigParser
