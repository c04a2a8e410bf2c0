#include "runtime/xml/XmlElement.h"

#include "runtime/Numbers.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace kestrin {
namespace {

using Node = pugi::xml_node;

/// Tells a null node without a call into pugixml, which costs more than the test: a route makes a hundred
/// thousand of them.
bool isNull(Node node)
{
    struct Peek : Node {
        explicit Peek(Node node) : Node(node) {}
        bool isNull() const { return _root == nullptr; }
    };
    return Peek(node).isNull();
}

bool isElement(Node node)
{
    return node.type() == pugi::node_element;
}

bool isText(Node node)
{
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

Node childNamed(Node parent, std::string_view name)
{
    Node node = parent.first_child();
    while (node && (name != node.name() || !isElement(node))) {
        node = node.next_sibling();
    }
    return node;
}

/// Goes down all names of the path but the last, which it leaves in `path`.
Node parentAt(Node node, std::string_view& path)
{
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        node = childNamed(node, path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    return node;
}

/// The node after this one in document order, within the subtree of `top`.
Node nextBelow(Node top, Node node)
{
    if (node.first_child()) {
        return node.first_child();
    }
    while (node != top && !node.next_sibling()) {
        node = node.parent();
    }
    return node == top ? Node() : node.next_sibling();
}

/// Documents are read with the text that begins an element kept as the element's value, which spares a node
/// for each of the tens of thousands of numbers of a route. Further text, after a child element or CDATA,
/// stays in text nodes.
QString textOf(Node element)
{
    QString text = QString::fromUtf8(element.value());
    for (const Node node : element.children()) {
        if (isText(node)) {
            text += QString::fromUtf8(node.value());
        }
    }
    return text.trimmed();
}

std::optional<double> numberOf(Node element)
{
    // A text alone is kept as the element's value, and read without a QString.
    return isNull(element.first_child()) ? parseUtf8Number(element.value()) : parseNumber(textOf(element));
}

std::string writableText(const QString& text)
{
    std::u32string kept;
    for (const char32_t code : text.toUcs4()) {
        if (code == '\t' || code == '\n' || code == '\r' ||
            (code >= ' ' && code != 0xFFFE && code != 0xFFFF)) {
            kept += code;
        }
    }
    return QString::fromStdU32String(kept).toStdString();
}

std::string writableName(std::string_view name)
{
    QString written = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (QChar& character : written) {
        const bool isWideLetter = character.isLetter() && character.unicode() >= 0xC0;
        if (!isWideLetter && (character.unicode() > 'z' || !character.isLetterOrNumber()) &&
            !QStringView(u"_-.:").contains(character)) {
            character = '_';
        }
    }
    if (written.isEmpty() || (!written.front().isLetter() && written.front() != '_')) {
        written.prepend('_');
    }
    return written.toStdString();
}

pugi::xml_attribute attributeNamed(Node node, std::string_view name)
{
    return node.attribute(std::string(name).c_str());
}

} // namespace

XmlElement::XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node)
{
}

XmlElement XmlElement::parse(QByteArray utf8)
{
    if (utf8.contains('\0')) {
        return {};
    }
    // The names and texts stay where they are in the text, so that a long answer is not held twice.
    struct ParsedText {
        QByteArray text;
        pugi::xml_document document;
    };
    auto parsed = std::make_shared<ParsedText>();
    parsed->text = std::move(utf8);
    // Read as a fragment, because otherwise pugixml drops text outside the root without a word.
    if (!parsed->document.load_buffer_inplace(
            parsed->text.data(), size_t(parsed->text.size()),
            pugi::parse_default | pugi::parse_fragment | pugi::parse_embed_pcdata, pugi::encoding_utf8)) {
        return {};
    }
    const Node root = parsed->document.first_child();
    if (!isElement(root) || root.next_sibling()) {
        return {};
    }
    return {std::shared_ptr<pugi::xml_document>(parsed, &parsed->document), root.internal_object()};
}

XmlElement XmlElement::create(std::string_view name)
{
    auto document = std::make_shared<pugi::xml_document>();
    const Node root = document->append_child(writableName(name).c_str());
    return {std::move(document), root.internal_object()};
}

QString XmlElement::name() const
{
    return QString::fromUtf8(Node(_node).name());
}

QString XmlElement::text() const
{
    return textOf(Node(_node));
}

std::optional<double> XmlElement::number() const
{
    return numberOf(Node(_node));
}

std::vector<std::optional<double>> XmlElement::numbersAt(std::string_view path,
                                                         std::initializer_list<std::string_view> names) const
{
    // pugixml finds a node by a name that ends in a NUL faster than a loop over the children can. Only
    // elements have names here, since documents are read without declarations or processing instructions.
    const Node parent = parentAt(Node(_node), path);
    const std::string rowName(path);
    const std::vector<std::string> childNames(names.begin(), names.end());
    std::vector<std::optional<double>> numbers;
    for (Node row = parent.child(rowName.c_str()); !isNull(row); row = row.next_sibling(rowName.c_str())) {
        for (const std::string& name : childNames) {
            numbers.push_back(numberOf(row.child(name.c_str())));
        }
    }
    return numbers;
}

XmlElement XmlElement::child(std::string_view path) const
{
    const Node parent = parentAt(Node(_node), path);
    return {_document, childNamed(parent, path).internal_object()};
}

std::vector<XmlElement> XmlElement::children() const
{
    std::vector<XmlElement> found;
    for (const Node node : Node(_node).children()) {
        if (isElement(node)) {
            found.push_back({_document, node.internal_object()});
        }
    }
    return found;
}

std::vector<XmlElement> XmlElement::children(std::string_view path) const
{
    std::vector<XmlElement> found;
    for (const Node node : parentAt(Node(_node), path).children()) {
        if (path == node.name() && isElement(node)) {
            found.push_back({_document, node.internal_object()});
        }
    }
    return found;
}

std::vector<XmlElement> XmlElement::descendants() const
{
    std::vector<XmlElement> found;
    const Node top(_node);
    for (Node node = top.first_child(); node; node = nextBelow(top, node)) {
        if (isElement(node)) {
            found.push_back({_document, node.internal_object()});
        }
    }
    return found;
}

QString XmlElement::attribute(std::string_view name) const
{
    return QString::fromUtf8(attributeNamed(Node(_node), name).value());
}

bool XmlElement::hasAttribute(std::string_view name) const
{
    return !attributeNamed(Node(_node), name).empty();
}

QStringList XmlElement::attributeNames() const
{
    QStringList names;
    for (const pugi::xml_attribute attribute : Node(_node).attributes()) {
        names << QString::fromUtf8(attribute.name());
    }
    return names;
}

XmlElement XmlElement::append(std::string_view name)
{
    return {_document, Node(_node).append_child(writableName(name).c_str()).internal_object()};
}

XmlElement XmlElement::appendText(std::string_view name, const QString& text)
{
    XmlElement element = append(name);
    element.setText(text);
    return element;
}

XmlElement XmlElement::appendNumber(std::string_view name, double value)
{
    return appendText(name, formatNumber(value));
}

XmlElement XmlElement::appendFlag(std::string_view name, bool value)
{
    return appendText(name, value ? "true" : "false");
}

XmlElement XmlElement::appendCopy(const XmlElement& element)
{
    return {_document, Node(_node).append_copy(Node(element._node)).internal_object()};
}

void XmlElement::setText(const QString& text)
{
    Node node(_node);
    if (*node.value() != '\0') {
        // The text that a document began the element with; pugixml can clear it only this way.
        node.text().set("");
    }
    for (Node child = node.first_child(); child;) {
        const Node current = std::exchange(child, child.next_sibling());
        if (isText(current)) {
            node.remove_child(current);
        }
    }
    if (!text.isEmpty()) {
        node.append_child(pugi::node_pcdata).set_value(writableText(text).c_str());
    }
}

void XmlElement::setName(std::string_view name)
{
    Node(_node).set_name(writableName(name).c_str());
}

void XmlElement::setAttribute(std::string_view name, const QString& value)
{
    const std::string written = writableName(name);
    pugi::xml_attribute attribute = attributeNamed(Node(_node), written);
    if (!attribute) {
        attribute = Node(_node).append_attribute(written.c_str());
    }
    attribute.set_value(writableText(value).c_str());
}

void XmlElement::removeAttribute(std::string_view name)
{
    Node(_node).remove_attribute(attributeNamed(Node(_node), name));
}

QString XmlElement::toXml() const
{
    std::ostringstream markup;
    Node(_node).print(markup, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(markup.str());
}

} // namespace kestrin
