/*
 * Compares the boundaries found in each of the shared script samples with the listed ones; an
 * empty text has none, not even at its start.
 */
#include "runtime/text/CharacterBoundaries.h"

#include "support/ScriptSamples.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(CharacterBoundaries, LieBetweenCharactersAsAReaderSeesThemInEveryScript)
{
    for (const auto& [what, text, boundaries] : scriptSamples()) {
        EXPECT_EQ(characterBoundaries(text), boundaries) << what;
    }
    EXPECT_EQ(characterBoundaries(u""), std::vector<qsizetype>());
}

} // namespace
} // namespace kestrin
