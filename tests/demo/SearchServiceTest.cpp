/*
 * Checks the search and geocoding services against the places of the demo world. searchNear() and
 * geocode() build the request documents; the tests read names, distances and addresses from the
 * answers by XPath. Several tests are round trips: the answer to one request, such as an address
 * or a position, becomes the input of the next and has to lead back to the same place. Others
 * compare two searches that differ in one option.
 */
#include "Ask.h"

#include <algorithm>

namespace kestrin::demo::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

constexpr const char* NAMES = "/*/search/searchResults/*/fields/N";
constexpr const char* DISTANCES = "/*/search/searchResults/*/distance";

// Options go in as raw XML, but the criterion is escaped because it may hold an ampersand or
// quotes. All three texts are filled in by a single arg() call, so percent signs in a criterion
// are not mistaken for place markers.
Document searchNear(const QString& origin, const QString& options, const QString& criterion = {})
{
    const QString form =
        "<search><options>%1</options><hostedDataList><hostedData><name>ZVA.HSTDB</name>"
        "<extraCriteria>%2</extraCriteria></hostedData></hostedDataList><origin>%3</origin></search>";
    return Document("/search/v1/radius", form.arg(options, criterion.toHtmlEscaped(), origin));
}

TEST(SearchService, SortsByDistanceWithinRadiusUnitAndMaximum)
{
    const Document miles = searchNear("Kestrin", "<radius>1</radius>");
    const Document kilometres = searchNear("Kestrin", "<units>k</units><radius>1</radius>");
    const std::vector<double> distances = miles.numbers(DISTANCES);
    EXPECT_TRUE(std::ranges::is_sorted(distances));
    EXPECT_THAT(distances, Each(Le(1)));
    // One kilometre is shorter than one mile, so the same radius figure must find fewer places.
    EXPECT_LT(kilometres.numbers(DISTANCES).size(), distances.size());
    // The nearest place is the same in both lists, so its two distances differ only by the unit.
    EXPECT_NEAR(kilometres.number(DISTANCES), distances.at(0) * 1.609344, 1e-5);
    EXPECT_EQ(miles.number("/*/search/options/radius"), 1);
    EXPECT_EQ(miles.text("/*/search/origin/adminArea5"), "Kestrin");

    // These comparisons rely on the first list being sorted and having at least six entries.
    EXPECT_EQ(searchNear("Kestrin", "<maxMatches>3</maxMatches>").texts(NAMES), miles.texts(NAMES).first(3));
    // Page 3 with two entries per page skips (3 - 1) * 2 = 4 entries and shows the next two.
    EXPECT_EQ(searchNear("Kestrin", "<pageSize>2</pageSize><currentPage>3</currentPage>").texts(NAMES),
              miles.texts(NAMES).sliced(4, 2));
}

TEST(SearchService, MeasuresDrivingAndWalkingAlongTheStreets)
{
    const auto distance = [](const QString& unit) {
        // The wide radius keeps the station in the result for each unit, including those that
        // measure minutes; number() throws if nothing is found.
        const QString options = "<units>" + unit + "</units><radius>99</radius>";
        return searchNear("Kestrin School", options, "N LIKE 'Union Station'").number(DISTANCES);
    };
    // The way along the streets must be clearly longer than the straight line, and walking must
    // take over four times as long as driving.
    EXPECT_GT(distance("dk"), distance("k") * 1.2);
    EXPECT_GT(distance("wmin"), distance("dmin") * 4);
}

TEST(SearchService, ReadsTheCriterionAsOneLikePattern)
{
    // A doubled quote stands for one quote inside the pattern. Case and accents do not matter, and
    // an underscore matches one character, so cafe ol_ finds Café Olé. Without percent signs the
    // whole name has to match, which is why Pub finds nothing. The last pattern is valid but
    // matches no name.
    const std::pair<const char*, QStringList> cases[] = {{"N LIKE '%o''malley%'", {"O'Malley's Pub"}},
                                                         {"N like '%Salt & P%'", {"Salt & Pepper Diner"}},
                                                         {"N LIKE 'cafe ol_'", {"Café Olé"}},
                                                         {"N LIKE 'Pub'", {}},
                                                         {"N LIKE '%'' OR ''1''=''1%'", {}}};
    for (const auto& [criterion, names] : cases) {
        const Document found = searchNear("Kestrin", "", criterion);
        EXPECT_EQ(found.status(), 0) << criterion;
        EXPECT_EQ(found.texts(NAMES), names) << criterion;
    }
    // Here the quotes are not doubled, so the pattern ends early and the text after it makes the
    // criterion invalid.
    EXPECT_EQ(searchNear("Kestrin", "", "N LIKE '%' OR '1'='1'").status(), 400);
}

TEST(SearchService, SearchesEveryKindOfArea)
{
    const QString northWest = latLng(38.135, -98.4382);
    const QString southEast = latLng(38.1343, -98.4375);
    // The ring closes by repeating its first corner.
    const QString ring = northWest + latLng(38.135, -98.437) + latLng(38.134, -98.4378) + northWest;
    // Each area is drawn so tightly that only the school lies in it. The radius search names no
    // origin and must still find the school, and the unknown id 9999 must add no record.
    const std::pair<const char*, QString> cases[] = {
        {"rectangle", "<boundingBox><ul>" + northWest + "</ul><lr>" + southEast + "</lr></boundingBox>"},
        {"rectangle",
         "<locations><location>38.135,-98.4382</location><location>38.1343,-98.4375</location></locations>"},
        {"polygon", "<polygon>" + ring + "</polygon>"},
        {"corridor", "<options><width>0.1</width></options><line>" + northWest + southEast + "</line>"},
        {"search", "<shapePoints>" + northWest + southEast + "</shapePoints>"},
        {"search", "<shapePoints>" + ring + "</shapePoints>"},
        {"search", "<options><radius>0.05</radius></options><shapePoints>281 School Dr</shapePoints>"},
        {"radius", "<options><radius>0.05</radius></options>"},
        {"recordInfo", "<ids><id>1</id><id>9999</id></ids>"}};
    for (const auto& [operation, area] : cases) {
        const Document found(QString("/search/v1/") + operation, "<search>" + area + "</search>");
        EXPECT_THAT(found.texts(NAMES), ElementsAre("Kestrin School")) << area.toStdString();
    }
}

TEST(SearchService, SearchesTheRecordsThatRemoteDataBrings)
{
    // The records lie on the meridian of the origin, so their distance depends on latitude alone.
    const auto record = [](const QString& name, double lat) -> QString {
        return "<remoteData><name>" + name + "</name><shapePoints>" + latLng(lat, 10) +
               "</shapePoints></remoteData>";
    };
    const Document found("/search/v1/radius", "<search><remoteDataList>" + record("near", 0.1) +
                                                  record("far", 1) +
                                                  "</remoteDataList><origin>0,10</origin></search>");
    // The request sets no radius, so the default one has to take in a tenth of a degree but not a
    // whole degree, about 69 miles.
    EXPECT_THAT(found.texts(NAMES), ElementsAre("near"));
    // A tenth of a degree is 1/3600 of the earth's circumference: 11.13 km, or about 6.92 miles.
    EXPECT_NEAR(found.number(DISTANCES), 40'075.017 / 3600 / 1.609344, 0.001);
}

// Sends the whole text as the street, leaving it to the service to find out whether it is an
// address, a town, a place or a position.
Document geocode(const QString& text)
{
    return Document("/geocoding/v1/address",
                    "<address><location><street>" + text + "</street></location></address>");
}

TEST(GeocodingService, FindsAddressesTownsPlacesAndPositions)
{
    // Each text must give exactly one location. A town or a bare position still has a street
    // element, but an empty one.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2250 Main Street, Kestrin", "2250 Main Street", "Kestrin"},
        {"850 main st. wrenfield ks 67592", "850 Main Street", "Wrenfield"},
        {"Alder Falls", "", "Alder Falls"},
        {"omalleys", "2250 Main Street", "Kestrin"},
        {"Kestrin School", "281 School Drive", "Kestrin"},
        {"48.1, 11.5", "", ""}};
    for (const auto& [text, street, town] : cases) {
        const Document found = geocode(text);
        EXPECT_THAT(found.texts("//locations/location/street"), ElementsAre(street)) << text;
        EXPECT_EQ(found.text("//locations/location/adminArea5"), town) << text;
    }
    // Main Street without a town is ambiguous and returns all 11 matches, while an unknown name
    // returns no location.
    EXPECT_THAT(geocode("Main Street").texts("//locations/location"), SizeIs(11));
    EXPECT_THAT(geocode("Atlantis").texts("//locations/location"), IsEmpty());
}

TEST(GeocodingService, FindsEveryPlaceAgainByItsAddress)
{
    // The radius is meant to reach all places. The minimum of 100 below keeps the comparison from
    // passing on a nearly empty list.
    const Document all = searchNear("Kestrin", "<radius>3000</radius>");
    const QStringList addresses = all.texts("//fields/Address");
    const QStringList towns = all.texts("//fields/City");
    ASSERT_GE(addresses.size(), 100);
    QString locations;
    // Address and town are paired by position, which works because both lists follow the order of
    // the results.
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        locations += "<location><street>" + addresses[i] + "</street><adminArea5>" + towns[i] +
                     "</adminArea5></location>";
    }
    const Document batch("/geocoding/v1/batch", "<batch><locations>" + locations + "</locations></batch>");
    // Pointwise also requires equal lengths, so each address has to lead to exactly one location,
    // in the order asked.
    EXPECT_THAT(batch.numbers("//displayLatLng/latLng/lng"),
                testing::Pointwise(testing::DoubleNear(2e-6), all.numbers("//fields/Lng")));
}

TEST(GeocodingService, TurnsAHousesPositionBackIntoItsAddress)
{
    for (const char* address : {"2250 Main Street", "2151 Central Avenue"}) {
        const Document house = geocode(QString(address) + " Kestrin");
        // number() takes the first match in the document, so latitude and longitude come from the
        // same position.
        const QString point = latLng(house.number("//locations//lat"), house.number("//locations//lng"));
        const Document found("/geocoding/v1/reverse",
                             "<reverse><location>" + point + "</location></reverse>");
        EXPECT_EQ(found.text("//locations/location/street"), address);
    }
}

} // namespace
} // namespace kestrin::demo::test
