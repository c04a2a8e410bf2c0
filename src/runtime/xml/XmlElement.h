#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace kestrin {

/// A handle to an element that keeps its document alive; copies refer to the same element. A null handle
/// stands for an absent element: it has no children and reads as empty text, so paths need no checks.
class XmlElement {
public:
    XmlElement() = default;

    /// The root of a document in UTF-8; null unless the text is well-formed and has exactly one root. The
    /// document is parsed inside the text, which it keeps: hand over a text that is no longer needed, and it
    /// is not copied.
    static XmlElement parse(QByteArray utf8);
    /// The root of a new document.
    static XmlElement create(std::string_view name);

    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const XmlElement& other) const { return _node == other._node; }

    QString name() const;
    /// The element's own text and CDATA, without the blanks around it.
    QString text() const;
    /// The text as a finite number.
    std::optional<double> number() const;

    /// The first direct child of that name. A path such as "info/statusCode" goes down one level a name.
    XmlElement child(std::string_view path) const;
    /// All direct children, or those of one name. In a path the last name selects them, the others lead down.
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(std::string_view path) const;
    /// All elements below this one, in document order.
    std::vector<XmlElement> descendants() const;

    QString textAt(std::string_view path) const { return child(path).text(); }
    std::optional<double> numberAt(std::string_view path) const { return child(path).number(); }
    /// What `numberAt` gives for each of the names, on each element that `children(path)` gives, one row
    /// after another: for "latLng" and {"lat", "lng"}, a latitude and a longitude a point. Much faster than
    /// asking each element, for the tens of thousands of points of a route.
    std::vector<std::optional<double>> numbersAt(std::string_view path,
                                                 std::initializer_list<std::string_view> names) const;

    /// Empty when absent.
    QString attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    QStringList attributeNames() const;

    /// Each appends a child and returns it. Characters that XML cannot hold are left out of a text, and one
    /// that a name cannot hold becomes "_".
    XmlElement append(std::string_view name);
    XmlElement appendText(std::string_view name, const QString& text);
    XmlElement appendNumber(std::string_view name, double value);
    /// Writes "true" or "false".
    XmlElement appendFlag(std::string_view name, bool value);
    XmlElement appendCopy(const XmlElement& element);

    /// Replaces the element's own text; its child elements stay.
    void setText(const QString& text);
    void setName(std::string_view name);
    void setAttribute(std::string_view name, const QString& value);
    void removeAttribute(std::string_view name);

    /// The element as well-formed markup, without a declaration or added blanks.
    QString toXml() const;

private:
    XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node_struct* _node = nullptr;
};

} // namespace kestrin
