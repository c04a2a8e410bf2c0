/*
 * Walks or extends an element tree by path, and makes simplified copies of documents.
 * removeNameSpaces edits a copied tree, while removeCDATA works on the written markup and parses
 * the result again.
 */
#include "maplib/util/XMLUtil.h"

#include "runtime/text/SimpleHtml.h"

namespace kestrin::maplib::XMLUtil {

namespace {

void removeDeclarationsOf(XmlElement element)
{
    for (const QString& name : element.attributeNames()) {
        // The part before the first colon is compared, so both "xmlns" and "xmlns:a" go, while
        // "a:xmlns" stays.
        if (name.section(':', 0, 0).compare("xmlns", Qt::CaseInsensitive) == 0) {
            element.removeAttribute(name.toStdString());
        }
    }
}

} // namespace

XmlElement getNode(XmlElement element, const QString& path, bool create)
{
    for (const QString& step : path.split('/')) {
        const std::string name = step.toStdString();
        const XmlElement child = element.child(name);
        element = !child && create ? element.append(name) : child;
    }
    return element;
}

void setNodeText(const XmlElement& element, const QString& path, const QString& text)
{
    getNode(element, path, true).setText(text);
}

XmlElement removeNameSpaces(const XmlElement& document)
{
    XmlElement copy = XmlElement::create("copy").appendCopy(document);
    // The copied root is handled apart from the loop over its descendants.
    removeDeclarationsOf(copy);
    for (const XmlElement& element : copy.descendants()) {
        removeDeclarationsOf(element);
    }
    return copy;
}

XmlElement removeCDATA(const XmlElement& document)
{
    const QString opening = "<![CDATA[";
    const QString closing = "]]>";

    // Written markup holds the opening nowhere but at the start of a section, or inside one.
    const QString markup = document.toXml();
    QString plain;
    qsizetype done = 0;
    for (qsizetype section = 0; (section = markup.indexOf(opening, done)) >= 0;) {
        // The search resumes behind each closing, so an opening inside a section counts as
        // content. That content is escaped because it is about to be parsed as markup: a bare "<"
        // in it would otherwise start a tag.
        const qsizetype content = section + opening.size();
        const qsizetype end = markup.indexOf(closing, content);
        plain += markup.mid(done, section - done) + escapeHtml(markup.mid(content, end - content));
        done = end + closing.size();
    }
    return XmlElement::parse((plain + markup.mid(done)).toUtf8());
}

} // namespace kestrin::maplib::XMLUtil
