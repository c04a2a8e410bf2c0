/*
 * Reads the status of a service's answer once, at construction, and afterwards holds either the
 * parsed document or its packed text. keepOnlyText swaps the document for the text, and xml()
 * swaps back when somebody asks.
 */
#include "maplib/services/ServiceResponse.h"

namespace kestrin::maplib {
namespace {

// An "info" block without a status counts as success, while a missing block gives -1; "403 x"
// gives 403.
int statusOf(const XmlElement& info)
{
    const QString text = info.textAt("statusCode");
    if (info && text.isEmpty()) {
        return ServiceResponse::STATUS_SUCCESS;
    }
    return leadingInt(text).value_or(ServiceResponse::STATUS_UNREADABLE);
}

} // namespace

ReceivedAnswer ReceivedAnswer::of(QByteArray body)
{
    PackedXml text(body);
    XmlElement root = XmlElement::parse(std::move(body));
    return {root, root ? std::move(text) : PackedXml()};
}

ServiceResponse::ServiceResponse(XmlElement xml)
    : _xml(std::move(xml)), _statusCode(statusOf(_xml.child("info")))
{
}

const XmlElement& ServiceResponse::xml() const
{
    // Emptying _text marks the document as held, so later calls return it without unpacking.
    if (!_text.isEmpty()) {
        _xml = std::exchange(_text, {}).unpack();
    }
    return _xml;
}

std::optional<std::vector<XmlElement>> ServiceResponse::messages() const
{
    const XmlElement info = xml().child("info");
    if (!info) {
        return std::nullopt;
    }
    auto elements = info.child("messages") ? info.descendants() : std::vector<XmlElement>();
    std::erase_if(elements, [](const XmlElement& element) { return element.name() != "message"; });
    return elements;
}

void ServiceResponse::keepOnlyText(PackedXml text)
{
    if (!text.isEmpty()) {
        _xml = {};
        _text = std::move(text);
    }
}

} // namespace kestrin::maplib
