/*
 * Resolves the entities of one text and checks which source index each place in the result comes
 * from.
 */
#include "runtime/text/SimpleHtml.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(SimpleHtml, ResolvesAPlainTextAsItIsShownAndTellsWhereEachOfItsPlacesBegins)
{
    const ResolvedText resolved = resolvedText(u"a&amp;b&#x1F600;&bogus;");
    EXPECT_EQ(resolved.text, QString::fromUtf8(u8"a&b\U0001F600&bogus;"));
    // Both surrogates of the emoji point to 7, where its entity begins. The unknown entity stays
    // letter by letter from 16 on, and the extra last entry, 23, is the end of the source.
    EXPECT_EQ(resolved.sources, (std::vector<qsizetype>{0, 1, 6, 7, 7, 16, 17, 18, 19, 20, 21, 22, 23}));
}

} // namespace
} // namespace kestrin
