/*
 * Checks that texts are looked up in the bundles of the current locale and that a listener hears
 * of the changes.
 */
#include "runtime/text/TextBundles.h"

#include "support/EventLog.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(TextBundles, FollowTheLocaleAndAnnounceEachChange)
{
    TextBundles& bundles = TextBundles::instance();
    const QLocale english = bundles.locale();
    const QLocale german("de_DE");
    EventLog log(bundles, TextBundles::CHANGE);

    bundles.setBundle(german, "Greetings", {{"morning", QString("Guten Morgen")}});
    // The German bundle is not seen yet, because the locale is still the one the test began with.
    EXPECT_EQ(bundles.text("Greetings", "morning"), std::nullopt);
    EXPECT_EQ(bundles.text(TextBundles::SHARED, "dateFormat"), "MM/DD/YYYY");

    bundles.setLocale(german);
    EXPECT_EQ(bundles.text("Greetings", "morning"), "Guten Morgen");
    EXPECT_EQ(bundles.texts("Greetings", "morning"), std::nullopt);
    EXPECT_EQ(bundles.text(TextBundles::SHARED, "dateFormat"), "DD.MM.YYYY");
    EXPECT_EQ(bundles.texts(TextBundles::SHARED, "dayNames").value().first(), "Sonntag");
    EXPECT_EQ(log.take(), "change change");

    // The instance outlives the test, so the added bundle is emptied and the first locale put
    // back.
    bundles.setBundle(german, "Greetings", {});
    bundles.setLocale(english);
}

} // namespace
} // namespace kestrin
