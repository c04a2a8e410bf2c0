#pragma once

#include "runtime/text/TextBound.h"
#include "runtime/xml/XmlElement.h"

#include <QSet>

#include <optional>

// The ways in which the location services' documents hold texts, numbers and lists.

namespace kestrin::maplib {

/// None stands for an element that is absent.
using OptionalText = std::optional<QString>;

/// What the system keeps of a service's text for people: every real name, address, description or narrative
/// whole, and of any other no more than a screen can show at the cost of an ordinary one.
constexpr TextBound SERVICE_TEXT_BOUND{.codePoints = 500, .lines = 5};

/// The element's text for people, within `SERVICE_TEXT_BOUND`; the document keeps all of it.
QString serviceText(const XmlElement& element);
/// The child's text for people, as `serviceText` gives it.
OptionalText readText(const XmlElement& parent, std::string_view name);
/// The child's text as sent: for a web address, an identifier or a code, which a cut would change.
OptionalText readVerbatim(const XmlElement& parent, std::string_view name);
/// The sign and digits that the child's text begins with, held within the range of an int.
std::optional<int> readLeadingInt(const XmlElement& parent, std::string_view name);
std::optional<int> leadingInt(const QString& text);
bool readFlag(const XmlElement& parent, std::string_view name);
QStringList textsOf(const std::vector<XmlElement>& elements);

/// One copy of each distinct text handed to it, so that the many records of one answer share the texts that
/// they repeat. It lives while the answer is read.
class SharedTexts {
public:
    QString share(const QString& text);

private:
    QSet<QString> _texts;
};

/// `readText` and `readVerbatim` through the table, so that the text is shared with every record read with
/// it.
OptionalText readText(const XmlElement& parent, std::string_view name, SharedTexts& texts);
OptionalText readVerbatim(const XmlElement& parent, std::string_view name, SharedTexts& texts);

/// One record from each element. A `SharedTexts`, when given, goes to the reader of every record.
template <class Record, class... Texts>
std::vector<Record> readRecords(const std::vector<XmlElement>& elements, Texts&... texts)
{
    std::vector<Record> records;
    records.reserve(elements.size());
    for (const XmlElement& element : elements) {
        records.push_back(Record::fromXml(element, texts...));
    }
    return records;
}

/// These two append nothing for a text or list that is empty.
void appendIfPresent(XmlElement parent, std::string_view name, const OptionalText& text);
void appendTextList(XmlElement parent, std::string_view listName, std::string_view itemName,
                    const QStringList& texts);

} // namespace kestrin::maplib
