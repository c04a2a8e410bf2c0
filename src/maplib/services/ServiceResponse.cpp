#include "maplib/services/ServiceResponse.h"

namespace kestrin::maplib {
namespace {

int statusOf(const XmlElement& info)
{
    const QString text = info.textAt("statusCode");
    if (info && text.isEmpty()) {
        return ServiceResponse::STATUS_SUCCESS;
    }
    return leadingInt(text).value_or(ServiceResponse::STATUS_UNREADABLE);
}

} // namespace

ServiceResponse::ServiceResponse(XmlElement xml)
    : _xml(std::move(xml)), _statusCode(statusOf(_xml.child("info")))
{
}

std::optional<std::vector<XmlElement>> ServiceResponse::messages() const
{
    const XmlElement info = _xml.child("info");
    if (!info) {
        return std::nullopt;
    }
    auto elements = info.child("messages") ? info.descendants() : std::vector<XmlElement>();
    std::erase_if(elements, [](const XmlElement& element) { return element.name() != "message"; });
    return elements;
}

} // namespace kestrin::maplib
