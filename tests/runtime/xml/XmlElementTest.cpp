/*
 * Checks reading, changing and writing XML through element handles. A handle refers to a node of a
 * shared tree: it keeps working when the root's handle is gone, and what is written through it
 * shows up in the root. A missing element is a handle that tests false and can still be read,
 * giving empty results.
 */
#include "runtime/xml/XmlElement.h"

#include "support/RuntimeTest.h"

namespace kestrin {
namespace {

TEST(XmlElement, ReadsByDirectChildrenAndOutlivesItsRoot)
{
    const XmlElement info =
        XmlElement::parse("<?xml version='1.0'?><!-- c --><r><x><code>9</code></x><info id='7'><code> 0 "
                          "</code><m>caf\xC3\xA9 &amp; <![CDATA[<b>]]></m><m/></info></r>\n")
            .child("info");
    EXPECT_EQ(info.numberAt("code"), 0);
    EXPECT_EQ(info.textAt("m"), "café & <b>");
    EXPECT_EQ(info.children("m").size(), 2U);
    EXPECT_EQ(info.attribute("id"), "7");
    EXPECT_FALSE(info.child("absent/code"));
    EXPECT_EQ(info.child("absent").text(), "");
}

TEST(XmlElement, ReadsTheNumbersOfManyElementsAsEachAlone)
{
    const XmlElement shape = XmlElement::parse("<s><p><a>1.5</a><b> -2 </b></p><q><a>9</a></q>"
                                               "<p><b>x</b><a>4<![CDATA[0]]></a><a>7</a></p><p/></s>");
    // One row for each direct p, in the order of the names. In the second, 4 and the CDATA 0 join
    // to 40, the later 7 is ignored and x is no number; the empty p still fills two places.
    const std::vector<std::optional<double>> expected{1.5, -2, 40, {}, {}, {}};
    EXPECT_EQ(shape.numbersAt("p", {"a", "b"}), expected);

    std::vector<std::optional<double>> eachAlone;
    for (const XmlElement& point : shape.children("p")) {
        eachAlone.insert(eachAlone.end(), {point.numberAt("a"), point.numberAt("b")});
    }
    EXPECT_EQ(eachAlone, expected);
    EXPECT_TRUE(shape.numbersAt("absent/p", {"a"}).empty());
}

TEST(XmlElement, ReplacesTheTextItWasReadWithAndKeepsTheChildren)
{
    const XmlElement root = XmlElement::parse("<r><a>t1<b>q</b>t2</a><n>5</n><c>x<d/>y</c></r>");
    XmlElement mixed = root.child("a");
    EXPECT_EQ(mixed.text(), "t1t2");
    mixed.setText("new");
    EXPECT_EQ(mixed.text(), "new");
    root.child("n").setText({});
    EXPECT_EQ(root.numberAt("n"), std::nullopt);
    // appendCopy returns the new copy, so the text starts at r. In a, the new text replaces both
    // old pieces and stands after the child.
    EXPECT_EQ(XmlElement::create("copy").appendCopy(root).toXml(),
              "<r><a><b>q</b>new</a><n/><c>x<d/>y</c></r>");
}

TEST(XmlElement, RefusesWhatIsNotOneDocument)
{
    for (const char* body : {"", "junk", "<a>", "<a></b>", "<a/><b/>", "<a/>tail", "head<a/>"}) {
        EXPECT_FALSE(XmlElement::parse(body)) << body;
    }
}

TEST(XmlElement, SurvivesAnyDepthOfNesting)
{
    // Deep enough to exhaust the stack if parsing, listing, copying, writing or destroying took
    // one nested call per level.
    constexpr size_t DEPTH = 200'000;
    const XmlElement root =
        XmlElement::parse(QByteArray("<a>").repeated(DEPTH) + QByteArray("</a>").repeated(DEPTH));
    EXPECT_EQ(root.descendants().size(), DEPTH - 1);
    EXPECT_TRUE(XmlElement::create("copy").appendCopy(root).toXml().endsWith("</a>"));
}

TEST(XmlElement, WritesWellFormedTextWhateverItIsGiven)
{
    XmlElement root = XmlElement::create("r");
    // A name cannot start with a digit or hold a blank or an angle bracket, so underscores step
    // in. The two characters that XML does not allow are left out of the text.
    root.appendText("1 a>", QString("</r>&\x01") + QChar(0xFFFF) + "é");
    root.appendNumber("n", 0.5).setAttribute("q", "\"");
    EXPECT_EQ(root.toXml(), "<r><_1_a_>&lt;/r&gt;&amp;é</_1_a_><n q=\"&quot;\">0.5</n></r>");
}

} // namespace
} // namespace kestrin
