/*
 * Walks through the settings screens by tapping and typing, then checks what each choice does to
 * the stored settings, the overlays on the map and the requests sent out. Every test begins with
 * openSettings, which leaves the app on one settings screen with the map already opened behind it.
 * From there the order of taps matters, because a choice is checked only after the tap that leaves
 * the screen.
 */
#include "app/widgets/RadioGroup.h"
#include "e2e/support/Journey.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/overlays/CircleOverlay.h"
#include "maplib/tilemap/overlays/LineOverlay.h"
#include "runtime/xml/XmlElement.h"

#include <QTest>

namespace kestrin::app {
namespace {

class SettingsJourney : public Journey {
protected:
    void openSettings(const QString& entry)
    {
        start();
        openMap();
        tap("imgConfig");
        tapRow("lstSamples", entry);
    }

    // Parses the oldest recorded request whose path contains the given text; at(0) throws if none
    // was sent.
    XmlElement firstRequestTo(const QString& path) const
    {
        return XmlElement::parse(requests(path).at(0).body);
    }
};

TEST_F(SettingsJourney, ANumberFieldStoresWhateverIsTypedAsAnInteger)
{
    // Fractions are cut off, exponents and hex are understood, and text without a number gives 0.
    // Numbers too large for 32 bits wrap: 4294967298 is 2^32 + 2 and is stored as 2.
    const std::pair<QString, int> cases[] = {
        {"12.9", 12}, {"-3", -3},        {"1e2", 100},
        {"0x10", 16}, {" 7 ", 7},        {"", 0},
        {"many", 0},  {"4294967298", 2}, {"2147483648", -2147483648},
    };
    openSettings("Search");
    for (const auto& [typed, stored] : cases) {
        type("txtMaxSearchResults", typed);
        type("txtSearchRadius", typed);
        tap("btnSearch");
        EXPECT_EQ(app().settings.searchMaxMatches, stored);

        type("txtSearchTerm", "pizza");
        tap("btnSearch");
        // Odd limits may bring results or an error, and both are accepted. Results add one more
        // screen, which has to be left before the step back to the settings.
        if (screen().title() == "Search Results") {
            back();
        } else {
            EXPECT_NE(textOf("lblError"), "");
        }
        back();
        // The field shows the stored number and not the typed text, so "12.9" comes back as "12".
        EXPECT_EQ(textOf("txtSearchRadius"), QString::number(stored));
    }
}

TEST_F(SettingsJourney, SearchSettingsShapeTheNextSearch)
{
    openSettings("Search");
    type("txtMaxSearchResults", "2");
    type("txtSearchRadius", "9");
    EXPECT_EQ(textOf("swhUnits"), "mi");
    tap("swhUnits");
    EXPECT_EQ(textOf("swhUnits"), "km");
    tap("Red");
    tap("btnSearch");
    type("txtSearchTerm", "pizza");
    type("txtSearchOrigin", "Kestrin");
    tap("btnSearch");
    EXPECT_EQ(rowsOf("lstResults").size(), 2);
    tap("btnMap");
    const auto circle =
        map().getShapeCollection("searchShapeCollection")->getAll<maplib::CircleOverlay>().at(0);
    EXPECT_EQ(circle->fillColor(), 0xFC0000U);
    EXPECT_EQ(circle->radius(), 9);
    EXPECT_EQ(circle->radiusUnit(), maplib::DistanceUnits::KILOMETERS);

    tap("imgConfig");
    tapRow("lstSamples", "Search");
    tap("swhOverlay");
    EXPECT_FALSE(find("rdgColor").isEnabled());
    // The first tap leaves the settings for the search form, the second sends the search.
    tap("btnSearch");
    tap("btnSearch");
    tap("btnMap");
    EXPECT_TRUE(map().getShapeCollection("searchShapeCollection")->getAll<maplib::CircleOverlay>().empty());
}

TEST_F(SettingsJourney, DirectionsSettingsShapeTheNextRoute)
{
    openSettings("Directions");
    // The button comes last, since it leaves the screen on which the other controls are found.
    for (const char* control : {"Walking", "German", "swhUnits", "Yellow", "Numbers", "btnDirections"}) {
        tap(control);
    }
    back();
    EXPECT_EQ(find<RadioGroup>("rdgType").selectedValue(), "walking");
    tap("btnDirections");
    type("txtFromAddress", "Kestrin School");
    type("txtToAddress", "Union Station");
    tap("btnRoute");

    const XmlElement options = firstRequestTo("/route").child("options");
    EXPECT_EQ(options.textAt("routeType"), "pedestrian");
    EXPECT_EQ(options.textAt("locale"), "de_DE");
    EXPECT_EQ(options.textAt("unit"), "k");
    EXPECT_EQ(app().settings.directionsPoiText, "numbers");
    EXPECT_EQ(map().getShapeCollection("routeRibbon")->getAll<maplib::LineOverlay>().at(0)->color(),
              0xFFFF00U);
}

TEST_F(SettingsJourney, MapSettingsActOnTheMap)
{
    openSettings("Map");
    // Puts a POI on the map, so that the broom has something to clear.
    app().addGpsPoi();
    tap("imgBroom");
    EXPECT_TRUE(map().displayedPois().empty());

    QTest::keyClick(&find("sldFriction"), Qt::Key_Right);
    EXPECT_EQ(map().mapFriction(), 1.32);

    tap("Hybrid");
    tap("swhZoomControl");
    // Tapping Hybrid alone changes nothing on the map yet; the type follows when btnMap leaves the
    // settings.
    EXPECT_EQ(map().mapType(), "map");
    tap("btnMap");
    EXPECT_EQ(map().mapType(), "hyb");
    EXPECT_TRUE(map().getControls().empty());

    back();
    EXPECT_EQ(find<RadioGroup>("rdgMapType").selectedValue(), "hybrid");
    tap("swhZoomControl");
    back();
    EXPECT_EQ(map().getControls().size(), 1U);
}

} // namespace
} // namespace kestrin::app
