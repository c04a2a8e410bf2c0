/*
 * Checks the links and texts that a `SearchItem` builds from its fields, mainly that reserved
 * characters are percent-encoded.
 */
#include "app/search/SearchItem.h"

#include "maplib/services/geocode/GeocoderLocation.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kestrin::app {
namespace {

using namespace maplib;

// The ampersand in the name would end the body of a mail link if it were left bare.
SearchItem place(const QHash<QString, QString>& fields, double distance = 0)
{
    return {{.name = "B&B", .distance = distance, .fields = fields}, DistanceUnits::KILOMETERS};
}

TEST(SearchItem, APhoneCannotAddAnythingToItsLink)
{
    EXPECT_EQ(place({{"Phone", "+1(555)010-01.23"}}).phoneLink(), "tel:+1(555)010-01.23");
    // Only the characters of a written number stay bare; an encoded `;` or `?` can't begin a
    // parameter or query.
    EXPECT_EQ(place({{"Phone", "*21*555#;a=b?c %"}}).phoneLink(), "tel:%2A21%2A555%23%3Ba%3Db%3Fc%20%25");
}

TEST(SearchItem, AnEmailCarriesNameAddressAndDistanceWholeInItsBody)
{
    const QString head = "mailto:?subject=Location%20Information&body=";
    EXPECT_EQ(
        place({{"Address", "1 Rue é"}, {"State", "KS"}, {"ZIP", "67"}}, 1.5).emailLink(),
        head +
            "B%26B%0D%0A1%20Rue%20%C3%A9%0D%0AKS%2067%0D%0A%0D%0A%0D%0A1.50%20km%20from%20search%20location");
    // Without fields and at distance 0, the address, area and distance texts drop out, but the two
    // blank lines stay.
    EXPECT_EQ(place({}).emailLink(), head + "B%26B%0D%0A%0D%0A%0D%0A");
}

TEST(SearchItem, AnAddressIsNamedAfterItsAreasAndTravelsAsAPosition)
{
    GeocoderLocation candidate{.adminArea3 = "KS", .adminArea5 = "Ash", .displayLatLng = LatLng(1.5, -2)};
    EXPECT_EQ(SearchItem(candidate).name(), "Ash, KS - ");
    EXPECT_EQ(SearchItem(candidate).directionsText(), "latlng 1.5,-2");

    // The areas are still set, so this name comes from the position alone.
    candidate.displayLatLng = LatLng(39.527596, -99.141968);
    EXPECT_EQ(SearchItem(candidate).name(), "Center of Unites States");
}

} // namespace
} // namespace kestrin::app
