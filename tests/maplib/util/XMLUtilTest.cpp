/*
 * Checks helpers that look up, create and strip parts of XML trees.
 */
#include "maplib/util/XMLUtil.h"

#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

TEST(XMLUtil, MakesMissingElementsOnlyWhenAsked)
{
    const XmlElement root = XmlElement::parse("<r><a><old/></a></r>");
    EXPECT_FALSE(XMLUtil::getNode(root, "a/b/c"));
    // An element is a handle on its tree: root is const, yet its content changes. The existing a
    // is reused, and b is added after old.
    XMLUtil::setNodeText(root, "a/b", "text");
    EXPECT_EQ(root.toXml(), "<r><a><old/><b>text</b></a></r>");
}

TEST(XMLUtil, RemovesNamespaceDeclarationsButNotTextThatLooksLikeOne)
{
    const XmlElement document =
        XmlElement::parse(R"(<r xmlns="u"><a>xmlns Road</a><b xmlns:p="v" id="1"/></r>)");
    EXPECT_EQ(XMLUtil::removeNameSpaces(document).toXml(), R"(<r><a>xmlns Road</a><b id="1"/></r>)");
    // The removal leaves its argument as it was and returns another tree.
    EXPECT_TRUE(document.hasAttribute("xmlns"));
}

TEST(XMLUtil, TurnsCdataIntoOrdinaryText)
{
    // As ordinary text, the ampersand and angle brackets have to be escaped when written.
    const XmlElement document = XmlElement::parse("<r><a><![CDATA[ramp & <b>]]></a><a><![CDATA[x]]></a></r>");
    EXPECT_EQ(XMLUtil::removeCDATA(document).toXml(), "<r><a>ramp &amp; &lt;b&gt;</a><a>x</a></r>");
}

} // namespace
} // namespace kestrin::maplib
