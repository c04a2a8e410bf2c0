/*
 * Checks the parser of W3C date texts: accepted ones are converted to UTC, and the others raise an
 * error that quotes them.
 */
#include "maplib/util/DateUtil.h"

#include "runtime/Error.h"
#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

TEST(DateUtil, ReadsTimesWithAZoneAsUtc)
{
    // A zone's offset is subtracted, so 22:20 at -05:30 is 03:50 the next day. Digits past
    // milliseconds are dropped, and month 13, day 32 carries over to February 1 of the next year.
    const std::pair<QString, QString> cases[] = {
        {"2011-03-01T10:20:30Z", "2011-03-01T10:20:30.000Z"},
        {"2011-03-01T10:20:30.57+01:00", "2011-03-01T09:20:30.570Z"},
        {"2011-03-01T22:20:30.12399-05:30", "2011-03-02T03:50:30.123Z"},
        {"1969-02-28T10:20Z", "1969-02-28T10:20:00.000Z"},
        {"2011-13-32T00:00Z", "2012-02-01T00:00:00.000Z"},
    };
    for (const auto& [text, utc] : cases) {
        EXPECT_EQ(DateUtil::parseW3CDTF(text).toString(Qt::ISODateWithMs), utc);
    }
}

TEST(DateUtil, NamesTheTextThatItCannotRead)
{
    // A missing day, minute or zone is refused, as are huge numbers and letters in the offset.
    for (const std::string text :
         {"", "2011-03-01", "2011-03-01T10:20:30", "2011-03T10:20Z", "2011-03-01T10Z", "1e300-03-01T10:20Z",
          "2011-03-01T1e300:20Z", "2011-03-01T10:20+a:00"}) {
        EXPECT_THAT([&text] { DateUtil::parseW3CDTF(QString::fromStdString(text)); },
                    testing::ThrowsMessage<Error>(
                        testing::StartsWith("Unable to parse the string [" + text + "] into a date. ")));
    }
}

} // namespace
} // namespace kestrin::maplib
