/*
 * Checks date patterns against the texts they give, including characters that are copied as they
 * stand.
 */
#include "runtime/time/DateFormatter.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(DateFormatter, PadsNumbersNamesMonthsAndWeekdaysAndCopiesTheRest)
{
    // Months count from 0, so 8 is September. YY still writes all four digits of the year.
    const LocalDateTime date(2012, 8, 2, 7, 5, 9, 40);
    const std::pair<const char*, const char*> cases[] = {
        {"EEEE D MMMM YYYY", "Sunday 2 September 2012"},
        {"EEE, DD MMM", "Sun, 02 Sep"},
        {"D/MM/YY J:N", "2/09/2012 7:5"},
        {"JJ:NN SSs QQQ -- mm", "07:05 09s 040 -- mm"},
        {"", ""},
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(DateFormatter(pattern).format(date), text);
    }
}

} // namespace
} // namespace kestrin
