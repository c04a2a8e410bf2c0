/*
 * Converts between the elements of service documents and the optional texts, numbers, flags and
 * lists that records hold. The text readers keep an absent child apart from an empty one, and the
 * SharedTexts overloads pass their result through one table so that equal texts end up in the same
 * storage.
 */
#include "maplib/services/ServiceXml.h"

#include "runtime/Numbers.h"

#include <QRegularExpression>

namespace kestrin::maplib {

QString serviceText(const XmlElement& element)
{
    return boundedText(element.text(), SERVICE_TEXT_BOUND);
}

OptionalText readText(const XmlElement& parent, std::string_view name)
{
    const XmlElement child = parent.child(name);
    return child ? OptionalText(serviceText(child)) : std::nullopt;
}

OptionalText readVerbatim(const XmlElement& parent, std::string_view name)
{
    const XmlElement child = parent.child(name);
    return child ? OptionalText(child.text()) : std::nullopt;
}

QString SharedTexts::share(const QString& text)
{
    // QString copies share their buffer, so returning the set's entry, not the argument, lets the
    // duplicate's own buffer go.
    const auto found = _texts.constFind(text);
    return found == _texts.cend() ? *_texts.insert(text) : *found;
}

OptionalText readText(const XmlElement& parent, std::string_view name, SharedTexts& texts)
{
    const XmlElement child = parent.child(name);
    // The text is cut before it is shared, so long texts that differ only beyond the bound become
    // one entry.
    return child ? OptionalText(texts.share(serviceText(child))) : std::nullopt;
}

OptionalText readVerbatim(const XmlElement& parent, std::string_view name, SharedTexts& texts)
{
    const XmlElement child = parent.child(name);
    return child ? OptionalText(texts.share(child.text())) : std::nullopt;
}

std::optional<int> readLeadingInt(const XmlElement& parent, std::string_view name)
{
    return leadingInt(parent.textAt(name));
}

std::optional<int> leadingInt(const QString& text)
{
    // Takes the number at the front and ignores the rest: " 12.9 km" gives 12, while "km 12" gives
    // none.
    static const QRegularExpression WHOLE_NUMBER(R"(^\s*[+-]?[0-9]+)");
    const auto number = parseNumber(WHOLE_NUMBER.match(text).captured());
    return number ? std::optional(toInt(*number)) : std::nullopt;
}

bool readFlag(const XmlElement& parent, std::string_view name)
{
    // Only the exact text "true" counts; "TRUE" and "1" are false.
    return parent.textAt(name) == "true";
}

QStringList textsOf(const std::vector<XmlElement>& elements)
{
    QStringList texts;
    for (const XmlElement& element : elements) {
        texts << element.text();
    }
    return texts;
}

void appendIfPresent(XmlElement parent, std::string_view name, const OptionalText& text)
{
    if (text && !text->isEmpty()) {
        parent.appendText(name, *text);
    }
}

void appendTextList(XmlElement parent, std::string_view listName, std::string_view itemName,
                    const QStringList& texts)
{
    if (texts.isEmpty()) {
        return;
    }
    XmlElement list = parent.append(listName);
    for (const QString& text : texts) {
        list.appendText(itemName, text);
    }
}

} // namespace kestrin::maplib
