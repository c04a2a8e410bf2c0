/*
 * Turns a small subset of HTML into runs of text that each carry one format. Reading goes tag by
 * tag: the text before a tag has its character references resolved and is added in the format on
 * top of a stack of open tags, then the tag may change that stack. References are resolved only
 * after the tags are split off, so an escaped angle bracket cannot begin a tag. The same resolver
 * serves text without tags, where it can also report where each place came from.
 */
#include "runtime/text/SimpleHtml.h"

#include "runtime/Numbers.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace kestrin {
namespace {

// Counts the semicolon but not the ampersand: `#x10FFFF;` takes nine units and is still found.
constexpr qsizetype LONGEST_REFERENCE = 10;
/// Tags nested deeper than this change nothing.
constexpr size_t MAX_DEPTH = 64;

std::optional<char32_t> referredCharacter(QStringView name)
{
    static const QHash<QString, char32_t> named{{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    if (!name.startsWith('#')) {
        const auto found = named.find(name.toString());
        return found == named.end() ? std::nullopt : std::optional(*found);
    }
    const bool isHex = name.startsWith(u"#x", Qt::CaseInsensitive);
    // A number that cannot be parsed comes out as 0, which the next check turns down together with
    // a written zero.
    const char32_t code = isHex ? name.sliced(2).toUInt(nullptr, 16) : name.sliced(1).toUInt();
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code)) {
        return std::nullopt;
    }
    return code;
}

/// With `sources`, also tells for each place of the resolved text where it begins in the text.
QString resolveReferences(QStringView text, std::vector<qsizetype>* sources = nullptr)
{
    QString resolved;
    qsizetype read = 0;
    // Adds `part` in place of `length` units of the source. A reference spans at least three units
    // and gives at most two, so equal lengths mean a plain copy, mapped unit by unit; otherwise
    // each unit maps to where the reference begins. For `a&lt;b` the sources are 0, 1, 5 and, for
    // the end, 6.
    const auto take = [&](QStringView part, qsizetype length) {
        if (sources != nullptr) {
            for (qsizetype unit = 0; unit < part.size(); ++unit) {
                sources->push_back(read + (length == part.size() ? unit : 0));
            }
        }
        resolved += part;
        read += length;
    };
    for (qsizetype start = text.indexOf('&', read); start >= 0; start = text.indexOf('&', read)) {
        take(text.sliced(read, start - read), start - read);
        const QStringView rest = text.sliced(start + 1);
        const qsizetype length = rest.left(LONGEST_REFERENCE).indexOf(';');
        const auto code = length > 0 ? referredCharacter(rest.first(length)) : std::nullopt;
        // An unknown reference gives up only its ampersand as text, and the search goes on right
        // behind it, so a valid one that follows is still resolved.
        take(code ? QString::fromUcs4(&*code, 1) : QStringLiteral("&"), code ? length + 2 : 1);
    }
    take(text.sliced(read), text.size() - read);
    if (sources != nullptr) {
        sources->push_back(text.size());
    }
    return resolved;
}

void applyAttribute(TextFormat& format, const QString& tag, const QString& name, const QString& value)
{
    if (tag == "font" && name == "face") {
        format.font = value;
    } else if (tag == "font" && name == "size") {
        format.size = parseLeadingNumber(value);
    } else if (tag == "font" && name == "color" && value.startsWith('#')) {
        format.color = value.sliced(1).toUInt(nullptr, 16);
    } else if (tag == "a" && name == "href") {
        format.url = value;
    } else if (tag == "p" && name == "align") {
        format.align = value == "center"  ? TextAlign::Center
                       : value == "right" ? TextAlign::Right
                                          : TextAlign::Left;
    }
}

TextFormat formatOfTag(const QString& tag, const QString& attributes)
{
    // The branch reset `(?|` numbers the value as group 2 in all three spellings: double-quoted,
    // single-quoted and bare.
    static const QRegularExpression attribute(R"re(\b(\w++)\s*+=\s*+(?|"([^"]*+)"|'([^']*+)'|(\S++)))re");
    TextFormat format;
    if (tag == "b") {
        format.bold = true;
    } else if (tag == "i") {
        format.italic = true;
    } else if (tag == "u") {
        format.underline = true;
    }
    // When an attribute is repeated, the last one wins.
    for (const auto& match : attribute.globalMatch(attributes)) {
        applyAttribute(format, tag, match.captured(1).toLower(), resolveReferences(match.capturedView(2)));
    }
    return format;
}

class Reader {
public:
    // The base format lies at the bottom of the stack under an empty name and is never closed, so
    // `_open.back()` is valid throughout.
    explicit Reader(const TextFormat& base) : _open{{{}, base}} {}

    StyledText read(QStringView html)
    {
        while (!html.isEmpty()) {
            const qsizetype start = html.indexOf('<');
            const qsizetype end = start < 0 ? -1 : html.indexOf('>', start);
            // Without a complete tag ahead, the rest is text: `a < b` is kept whole.
            if (end < 0) {
                append(resolveReferences(html));
                break;
            }
            append(resolveReferences(html.first(start)));
            readTag(html.sliced(start + 1, end - start - 1));
            html = html.sliced(end + 1);
        }
        return std::move(_runs);
    }

private:
    struct OpenTag {
        QString name;
        TextFormat format;
    };

    // A paragraph break is held back until more text arrives, so neither a leading p tag nor a
    // trailing one leaves an empty line, and a closing and an opening one between two texts give a
    // single break. The newline joins the run before it; text in an unchanged format joins the
    // last run too.
    void append(const QString& text)
    {
        if (text.isEmpty()) {
            return;
        }
        if (std::exchange(_paragraphEnded, false) && !_runs.empty()) {
            _runs.back().text += '\n';
        }
        if (_runs.empty() || _runs.back().format != _open.back().format) {
            _runs.push_back({{}, _open.back().format});
        }
        _runs.back().text += text;
    }

    void readTag(QStringView tag)
    {
        const bool closes = tag.startsWith('/');
        tag = tag.sliced(closes ? 1 : 0);
        const qsizetype nameLength =
            std::ranges::find_if_not(tag, [](QChar c) { return c.isLetterOrNumber(); }) - tag.begin();
        const QString name = tag.first(nameLength).toString().toLower();
        // Tested before `closes`, so a closing br breaks the line too.
        if (name == "br") {
            append("\n");
        } else if (closes) {
            close(name);
        } else if (!name.isEmpty() && !tag.endsWith('/') && _open.size() < MAX_DEPTH) {
            _open.push_back({name, _open.back().format.overlaidWith(
                                       formatOfTag(name, tag.sliced(nameLength).toString()))});
        }
        _paragraphEnded = _paragraphEnded || name == "p";
    }

    /// Also closes the tags that were left open inside this one.
    void close(const QString& name)
    {
        // Stops above depth 0, the base. With b and then i open, closing b matches at depth 1 and
        // drops both; a closing tag without a match changes nothing.
        for (size_t depth = _open.size() - 1; depth > 0; --depth) {
            if (_open[depth].name == name) {
                _open.resize(depth);
                return;
            }
        }
    }

    std::vector<OpenTag> _open;
    StyledText _runs;
    bool _paragraphEnded = false;
};

} // namespace

StyledText parseSimpleHtml(const QString& html, const TextFormat& base)
{
    return Reader(base).read(html);
}

ResolvedText resolvedText(QStringView html)
{
    ResolvedText resolved;
    resolved.text = resolveReferences(html, &resolved.sources);
    return resolved;
}

QString escapeHtml(const QString& text)
{
    // The ampersand goes first; otherwise the one in a new `&lt;` would be escaped again.
    return QString(text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace kestrin
