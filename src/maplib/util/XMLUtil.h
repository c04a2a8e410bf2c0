#pragma once

#include "runtime/xml/XmlElement.h"

#include <QString>

namespace kestrin::maplib::XMLUtil {

/// Follows a path such as "a/b" through the first child of each name. Where a child is missing it is
/// made if `create` is set; otherwise the result is the null element.
XmlElement getNode(XmlElement element, const QString& path, bool create = false);

/// Makes the text the whole content of the element at the path, which is made if need be.
void setNodeText(const XmlElement& element, const QString& path, const QString& text);

/// A copy of the document without its namespace declarations.
XmlElement removeNameSpaces(const XmlElement& document);

/// A copy of the document in which the CDATA sections are ordinary text.
XmlElement removeCDATA(const XmlElement& document);

} // namespace kestrin::maplib::XMLUtil
