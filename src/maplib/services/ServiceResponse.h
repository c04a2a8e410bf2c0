#pragma once

#include "maplib/services/ServiceXml.h"

namespace kestrin::maplib {

/// The base of the answers of the search, geocoding and traffic services: what their "info" block says.
class ServiceResponse {
public:
    static constexpr int STATUS_SUCCESS = 0;
    /// The body is no XML document, has no "info" block, or has a status that is not a number.
    static constexpr int STATUS_UNREADABLE = -1;

    /// Reads the root of an answer, which is null for a body that could not be parsed.
    explicit ServiceResponse(XmlElement xml);
    virtual ~ServiceResponse() = default;

    const XmlElement& xml() const { return _xml; }
    int statusCode() const { return _statusCode; }
    bool succeeded() const { return _statusCode == STATUS_SUCCESS; }
    /// Elements that each hold one message as their text; none without an "info" block.
    std::optional<std::vector<XmlElement>> messages() const;
    OptionalText copyrightText() const { return readText(_xml, "info/copyright/text"); }
    OptionalText copyrightImageUrl() const { return readText(_xml, "info/copyright/imageUrl"); }
    OptionalText copyrightImageAltText() const { return readText(_xml, "info/copyright/imageAltText"); }

private:
    XmlElement _xml;
    int _statusCode;
};

} // namespace kestrin::maplib
