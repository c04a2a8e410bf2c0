#include "maplib/services/ServiceResponse.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace kestrin::maplib {
namespace {

ServiceResponse withInfo(const QByteArray& info)
{
    return ServiceResponse(XmlElement::parse("<any><info>" + info + "</info></any>"));
}

TEST(ServiceResponse, TheStatusIsTheLeadingNumberAndAnythingElseIsAFailure)
{
    // Fractions are cut towards zero, so -2.9 gives -2. 4294967296 is two to the power 32 and
    // stops at INT_MAX; wrapped to 32 bits it would be 0, a success.
    const std::pair<QByteArray, int> cases[] = {{"0", 0},     {"", 0},       {" 403 denied", 403},
                                                {"-2.9", -2}, {"error", -1}, {"4294967296", INT_MAX}};
    for (const auto& [text, status] : cases) {
        EXPECT_EQ(withInfo("<statusCode>" + text + "</statusCode>").statusCode(), status) << text.data();
    }
    EXPECT_EQ(withInfo("").statusCode(), 0);

    // A missing block counts as a failure, unlike a block that merely lacks a status.
    const ServiceResponse withoutInfo(XmlElement::parse("<response/>"));
    EXPECT_EQ(withoutInfo.statusCode(), -1);
    EXPECT_EQ(withoutInfo.messages(), std::nullopt);
}

TEST(ServiceResponse, CollectsMessagesFromAllOfTheInfoBlockOnlyWhenItHasAList)
{
    const QByteArray stray = "<note><message>a</message></note>";
    // Without a list the result is present but empty; once a list exists, the stray message counts
    // too and comes first, in document order.
    EXPECT_THAT(withInfo(stray).messages().value(), testing::IsEmpty());
    EXPECT_EQ(textsOf(withInfo(stray + "<messages><message>b</message></messages>").messages().value()),
              QStringList({"a", "b"}));

    const auto credited = withInfo("<copyright><text>Ours</text></copyright>");
    EXPECT_EQ(credited.copyrightText(), "Ours");
    EXPECT_EQ(credited.copyrightImageUrl(), std::nullopt);
}

} // namespace
} // namespace kestrin::maplib
