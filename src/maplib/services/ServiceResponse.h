#pragma once

#include "maplib/services/ServiceXml.h"
#include "runtime/xml/PackedXml.h"

#include <memory>

namespace kestrin::maplib {

/// An answer as a client received it: the parsed document, and the text that it was parsed of, compressed.
struct ReceivedAnswer {
    /// Null for a body that is no XML document; the text is then empty.
    XmlElement root;
    PackedXml text;

    /// Packs the body before it is parsed, as the document is parsed inside the body.
    static ReceivedAnswer of(QByteArray body);
};

/// The base of the answers of the search, geocoding and traffic services: what their "info" block says.
class ServiceResponse {
public:
    static constexpr int STATUS_SUCCESS = 0;
    /// The body is no XML document, has no "info" block, or has a status that is not a number.
    static constexpr int STATUS_UNREADABLE = -1;

    /// Reads the root of an answer, which is null for a body that could not be parsed.
    explicit ServiceResponse(XmlElement xml);
    virtual ~ServiceResponse() = default;

    /// Parsed again from the answer's text at the first call after the document was let go.
    const XmlElement& xml() const;
    int statusCode() const { return _statusCode; }
    bool succeeded() const { return _statusCode == STATUS_SUCCESS; }
    /// Elements that each hold one message as their text; none without an "info" block.
    std::optional<std::vector<XmlElement>> messages() const;
    OptionalText copyrightText() const { return readText(xml(), "info/copyright/text"); }
    OptionalText copyrightImageUrl() const { return readVerbatim(xml(), "info/copyright/imageUrl"); }
    OptionalText copyrightImageAltText() const { return readText(xml(), "info/copyright/imageAltText"); }

    /// Whether the parsed document is in memory. An answer that a client read holds only its compressed text
    /// until the document is asked for, as the document of a long answer is many times the records made of
    /// it.
    bool holdsDocument() const { return bool(_xml); }

    // Library-internal
    /// Reads an answer into a new answer object, which then lets the document go and keeps the text. The
    /// limits go to the object's constructor.
    template <class Response, class... Limits>
    static std::shared_ptr<Response> read(ReceivedAnswer answer, Limits... limits)
    {
        auto response = std::make_shared<Response>(std::exchange(answer.root, {}), limits...);
        response->keepOnlyText(std::move(answer.text));
        return response;
    }

private:
    void keepOnlyText(PackedXml text);

    mutable XmlElement _xml;
    /// Empty while the document is held, and for a body that is no document.
    mutable PackedXml _text;
    int _statusCode;
};

} // namespace kestrin::maplib
