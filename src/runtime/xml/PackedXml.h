#pragma once

#include "runtime/xml/XmlElement.h"

namespace kestrin {

/// The text of a document, held compressed: the long, repetitive answers of services shrink to a tenth or
/// less of their text, and to far less than their parsed document.
class PackedXml {
public:
    PackedXml() = default;
    explicit PackedXml(const QByteArray& utf8);

    bool isEmpty() const { return _packed.isEmpty(); }
    /// Each call parses the text again, into a document of its own.
    XmlElement unpack() const;

private:
    QByteArray _packed;
};

} // namespace kestrin
