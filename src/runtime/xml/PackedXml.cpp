#include "runtime/xml/PackedXml.h"

namespace kestrin {
namespace {

/// The fastest level, as an answer is packed while the user waits for it; repetitive text shrinks well at
/// any level.
constexpr int COMPRESSION_LEVEL = 1;

} // namespace

PackedXml::PackedXml(const QByteArray& utf8) : _packed(qCompress(utf8, COMPRESSION_LEVEL))
{
    // The buffer was made as large as the text.
    _packed.squeeze();
}

XmlElement PackedXml::unpack() const
{
    return XmlElement::parse(qUncompress(_packed));
}

} // namespace kestrin
