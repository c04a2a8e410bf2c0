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

TEST(XmlElement, RefusesWhatIsNotOneDocument)
{
    for (const char* body : {"", "junk", "<a>", "<a></b>", "<a/><b/>", "<a/>tail", "head<a/>"}) {
        EXPECT_FALSE(XmlElement::parse(body)) << body;
    }
}

TEST(XmlElement, SurvivesAnyDepthOfNesting)
{
    constexpr size_t DEPTH = 200'000;
    const XmlElement root =
        XmlElement::parse(QByteArray("<a>").repeated(DEPTH) + QByteArray("</a>").repeated(DEPTH));
    EXPECT_EQ(root.descendants().size(), DEPTH - 1);
    EXPECT_TRUE(XmlElement::create("copy").appendCopy(root).toXml().endsWith("</a>"));
}

TEST(XmlElement, WritesWellFormedTextWhateverItIsGiven)
{
    XmlElement root = XmlElement::create("r");
    root.appendText("1 a>", QString("</r>&\x01") + QChar(0xFFFF) + "é");
    root.appendNumber("n", 0.5).setAttribute("q", "\"");
    EXPECT_EQ(root.toXml(), "<r><_1_a_>&lt;/r&gt;&amp;é</_1_a_><n q=\"&quot;\">0.5</n></r>");
}

} // namespace
} // namespace kestrin
