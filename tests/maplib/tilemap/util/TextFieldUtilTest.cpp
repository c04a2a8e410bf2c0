#include "maplib/tilemap/util/TextFieldUtil.h"

#include "runtime/text/TextField.h"
#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

TEST(TextFieldUtil, KeepsAsMuchOfTheTextAsFitsBeforeTheSuffix)
{
    TextField field;
    field.setText("Fish & ch...");
    const double room = field.textWidth();

    field.setHtmlText("<b>Fish</b>");
    EXPECT_EQ(TextFieldUtil::sizeTextField(field, room, "..."), "<b>Fish</b>");

    field.setHtmlText("Fish &amp; <i>chips</i>" + QString(" and more").repeated(500));
    EXPECT_EQ(TextFieldUtil::sizeTextField(field, room, "..."), "Fish &amp; ch...");
    EXPECT_EQ(TextFieldUtil::sizeTextField(field, 1, "..."), "");
}

} // namespace
} // namespace kestrin::maplib
