/*
 * Checks what traffic incidents and markets read from their XML records, the pins they make, and
 * how the traffic light icon is sized and painted. Records come from record() on their own or from
 * read() inside a whole response, and sit at 40, -100 unless a test writes its own position. Tests
 * of links dispatch a zoom event on the text field of a pin, which acts through the map the pin is
 * on. Tests of the icon add it to the driver's root and sample the painted colours.
 */
#include "TrafficAnswers.h"
#include "maplib/services/traffic/TrafficMarketIcon.h"
#include "maplib/services/traffic/TrafficPoiConfig.h"
#include "maplib/services/traffic/TrafficResponses.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/text/TextField.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

class TrafficRecords : public MapTest {
public:
    static XmlElement record(const QString& children)
    {
        return XmlElement::parse(trafficRecord(children).toUtf8());
    }

    template <class Response>
    static Response read(const QString& content)
    {
        return Response(XmlElement::parse(trafficAnswer(content)));
    }

    static TextField& contentOf(const Poi& poi)
    {
        // A cast to a reference throws std::bad_cast if the content is no text field, so the test
        // fails at this point instead of going on with a null pointer.
        return dynamic_cast<TextField&>(*poi.infoContent().object());
    }
};

TEST_F(TrafficRecords, WhatCannotBeReadOfAnIncidentCountsAsAbsent)
{
    // The three short records have no usable position: one lacks its longitude, one lies beyond
    // the pole, one is infinite. They are listed as incidents all the same, but get no pin.
    auto response = read<TrafficResponseIncident>(
        "<Incidents>" +
        trafficRecord("<id>7</id><type>4 (crash)</type><severity>high</severity>"
                      "<startTime>2026-03-01T10:20:30+01:00</startTime><endTime>soon</endTime>") +
        "<a><lat>40</lat></a><b><lat>91</lat><lng>0</lng></b><c><lat>0</lat><lng>Infinity</lng></c></"
        "Incidents>");

    ASSERT_EQ(response.incidents().size(), 4U);
    const auto incident = response.incidents().front();
    EXPECT_EQ(incident->id(), "7");
    // The number at the start of the text counts and the rest is ignored. Text without one gives
    // 0, as for the severity, while a missing event code gives -1.
    EXPECT_EQ(incident->type(), 4);
    EXPECT_EQ(incident->severity(), 0);
    EXPECT_EQ(incident->eventCode(), -1);
    EXPECT_EQ(incident->startTime(), QDateTime({2026, 3, 1}, {9, 20, 30}, Qt::UTC));
    EXPECT_FALSE(incident->endTime() || incident->fullDesc());

    // Pins are made once and kept, so the response and the incident hand out the same object until
    // clearPois() drops it.
    const auto pois = response.pois();
    EXPECT_EQ(pois, std::vector{incident->poi()});
    response.clearPois();
    EXPECT_NE(response.pois(), pois);
    // The element name is matched with its case: a lower-case incidents is not read.
    EXPECT_TRUE(read<TrafficResponseIncident>("<incidents><a/></incidents>").incidents().empty());
}

TEST_F(TrafficRecords, AnIncidentsTitleAndIconFollowItsTypeAndSeverityWhereTheListsReach)
{
    TrafficPoiConfig config;
    // The severity is the index into this list. 1 finds the icon, 0 finds the null entry, and 2
    // and -9 lie outside; in those cases the icon falls back to the picture named in the record.
    // Type 4 does not look into the construction list at all.
    config.constructionIcons = {nullptr, std::make_shared<TrafficMarketIcon>(21)};
    const struct {
        int type, severity;
        QString title;
        bool hasConfiguredIcon;
    } cases[] = {{1, 1, "Construction", true},
                 {1, 0, "Construction", false},
                 {1, 2, "Construction", false},
                 {1, -9, "Construction", false},
                 {4, 1, "Incident", false},
                 {2, 1, "UNKNOWN", false},
                 {5, 1, "", false},
                 {-1, 1, "", false}};
    for (const auto& row : cases) {
        TrafficIncident incident(
            record(QString("<type>%1</type><severity>%2</severity>").arg(row.type).arg(row.severity) +
                   "<iconURL>http://maps.test/cone.png</iconURL>"));
        const auto poi = incident.poi(&config);
        EXPECT_EQ(poi->infoWindowTitleText(),
                  "<font color='#51214D' size='16'>" + row.title + " - Expect Some Delays</font>");
        const auto& icon = dynamic_cast<ImageMapIcon&>(*poi->icon());
        // The pin has an icon of its own and not the configured object, which would otherwise be
        // shared by several pins.
        EXPECT_NE(&icon, config.constructionIcons[1].get());
        EXPECT_EQ(icon.getImageURL(), row.hasConfiguredIcon ? "" : "http://maps.test/cone.png");
        EXPECT_EQ(poi->maxInfoWindowWidth(), 210);
    }
    // The pin's narrower width of 210 must not be written back into the configuration, which other
    // pins may use too.
    EXPECT_EQ(config.maxInfoWindowWidth, 250);
}

TEST_F(TrafficRecords, OnADesktopAnIncidentShowsItsTextsAsTextWithItsTimesAndAZoomLink)
{
    // The centre lies a degree off the record, so that the move made by the zoom link can be seen.
    makeMap({.center = {41, -101}, .mobile = false});
    const auto local = [](int day, int hour) { return QDateTime({2026, 9, day}, {hour, 5}); };
    // The clock stands on day 20, so the end at hour 15 reads as Today at 3:05 PM. The start is
    // exactly a week earlier, on the same weekday, and must still show its date; its hour 0 reads
    // as 12:05 AM. The times are built as local ones and sent as UTC, so the outcome does not
    // depend on the time zone of the machine.
    clock.setWallTime(local(20, 9).toMSecsSinceEpoch());
    const auto poi =
        TrafficIncident(
            record("<shortDesc>a&amp;b</shortDesc><fullDesc>&lt;b&gt;Closed</fullDesc><startTime>" +
                   local(13, 0).toUTC().toString(Qt::ISODate) + "</startTime><endTime>" +
                   local(20, 15).toUTC().toString(Qt::ISODate) + "</endTime>"))
            .poi();

    EXPECT_EQ(poi->rolloverContent().text(), "a&amp;b");
    EXPECT_EQ(poi->maxInfoWindowWidth(), 285);
    // simplified() folds line breaks and runs of spaces, which leaves the wording to be compared
    // without the layout. The tag sent in the description appears here as plain characters.
    EXPECT_EQ(contentOf(*poi).text().simplified(),
              "<b>Closed Start: Sep 13 2026 at 12:05 AM "
              "End Expected: Today at 3:05 PM (All times estimated) Zoom");
    map->addShape(poi);
    contentOf(*poi).dispatchEvent(TextEvent("zoom"));
    EXPECT_EQ(map->zoom(), 15);
    EXPECT_NEAR(map->center().lat(), 40, 0.001);
}

TEST_F(TrafficRecords, AMarketsBoxReadsAMissingCoordinateAsZeroAndIsAbsentWithABadOne)
{
    const auto boxOf = [](const QString& corners) {
        return TrafficMarket(record("<boundingBox>" + corners + "</boundingBox>")).boundingBox();
    };
    // The lower corner has no latitude and gets 0. An unreadable latitude is treated otherwise: it
    // voids the whole box.
    EXPECT_EQ(boxOf("<ul><lat>41</lat><lng>-101</lng></ul><lr><lng>-99</lng></lr>"),
              RectLL({41, -101}, {0, -99}));
    EXPECT_FALSE(boxOf("<ul><lat>north</lat></ul>"));
    EXPECT_FALSE(TrafficMarket(record("")).boundingBox());

    auto none = read<TrafficResponseMarket>("");
    EXPECT_FALSE(none.markets());
    EXPECT_TRUE(none.pois().empty());
    // An empty list is still a list, unlike the missing one above, for which markets() is none.
    EXPECT_TRUE(read<TrafficResponseMarket>("<markets/>").markets());
}

TEST_F(TrafficRecords, AMarketsLinkOutlivesItsRecordButNeedsAZoomAndAMap)
{
    // Both markets are temporaries that are gone after these lines, so the pins must carry what
    // the link needs.
    const auto withZoom = TrafficMarket(record("<city>A&amp;B</city><state>KS</state><zoom>12</zoom>")).poi();
    const auto withoutZoom = TrafficMarket(record("")).poi();
    EXPECT_TRUE(withZoom->infoWindowTitleText()->contains(">A&amp;B, KS<"));
    map->setZoomLevel(4);

    // The pin is on no map yet, so the link has nothing to act on; after that a pin without a zoom
    // is tried. Both leave the map at 4.
    contentOf(*withZoom).dispatchEvent(TextEvent("zoom"));
    map->addShapes({withZoom, withoutZoom});
    contentOf(*withoutZoom).dispatchEvent(TextEvent("zoom"));
    EXPECT_EQ(map->zoom(), 4);
    contentOf(*withZoom).dispatchEvent(TextEvent("zoom"));
    // The zoom of 12 in the record is on another scale than the map's levels and is converted to
    // 9.
    EXPECT_EQ(map->zoom(), 9);
}

TEST_F(TrafficRecords, TheTrafficLightHasAnOddWidthWithinItsLimitsAndIsDrawnAnew)
{
    // An even width goes up to the next odd one, 14 to 15, except at the top, where 400 comes down
    // to 399. A width with a fraction such as 20.5 stays as it is.
    for (const auto& [asked, width] : {std::pair(14.0, 15.0), {12, 13}, {400, 399}, {20.5, 20.5}}) {
        EXPECT_EQ(TrafficMarketIcon(asked).iconWidth(), width);
    }
    const auto light = driver.root().addNew<TrafficMarketIcon>(99);
    light->setPosition({100, 100});
    const QRgb background = driver.colorAt({300, 160});
    // The height asked for is ignored: at a width of 15 it is 30, with the three lights about 5,
    // 15 and 25 below the top. The icon was 99 wide before, and the background colour at 160 shows
    // that nothing of the larger drawing is left.
    light->setSize(15, 1000);

    EXPECT_EQ(light->height(), 30);
    EXPECT_EQ(driver.colorAt({100, 105}), 0xD22604U);
    EXPECT_EQ(driver.colorAt({100, 115}), 0xF1E304U);
    EXPECT_EQ(driver.colorAt({100, 125}), 0x33A606U);
    EXPECT_EQ(driver.colorAt({100, 160}), background);
}

TEST_F(TrafficRecords, TrafficLightsOfOneWidthShareTheirLook)
{
    TrafficMarketIcon first(15);
    const TrafficMarketIcon second(15);
    const TrafficMarketIcon wider(17);
    EXPECT_TRUE(first.sharedLook());
    EXPECT_EQ(first.sharedLook(), second.sharedLook());
    EXPECT_NE(first.sharedLook(), wider.sharedLook());
    // A change of width moves this icon over to the look of the new width.
    first.setIconWidth(17);
    EXPECT_EQ(first.sharedLook(), wider.sharedLook());
}

TEST_F(TrafficRecords, ATrafficLightPaintsADrawingOfItsOwnAboveItsLight)
{
    const auto plain = driver.root().addNew<TrafficMarketIcon>(15);
    plain->setPosition({100, 100});
    // Has the same width as the plain one, so a drawing that went into the shared look would turn
    // up on both.
    const auto drawnOn = driver.root().addNew<TrafficMarketIcon>(15);
    drawnOn->setPosition({200, 100});
    // Over the whole of the red light, which lies about 5 below the top.
    drawnOn->drawing().beginFill(0x0000FF);
    drawnOn->drawing().drawRect({-6, 0, 12, 11});
    drawnOn->drawing().endFill();

    EXPECT_EQ(driver.colorAt({100, 105}), 0xD22604U);
    EXPECT_EQ(driver.colorAt({200, 105}), 0x0000FFU);
    EXPECT_EQ(driver.colorAt({200, 115}), 0xF1E304U);
}

TEST_F(TrafficRecords, ATrafficLightClippedToItsTopHalfShowsNoGreenAfterAnUnclippedOneWasPainted)
{
    const auto whole = driver.root().addNew<TrafficMarketIcon>(15);
    whole->setPosition({100, 100});
    const QRgb background = driver.colorAt({300, 160});
    const auto clipped = driver.root().addNew<TrafficMarketIcon>(15);
    // Covers the upper 15 of a height of 30, which leaves out the green light at 25. A clipped
    // icon has no shared look, while the whole one keeps its own.
    clipped->setClipRect(QRectF(-8, 0, 16, 15));
    clipped->setPosition({200, 100});

    EXPECT_EQ(driver.colorAt({100, 125}), 0x33A606U);
    EXPECT_EQ(driver.colorAt({200, 105}), 0xD22604U);
    EXPECT_EQ(driver.colorAt({200, 125}), background);
    EXPECT_FALSE(clipped->sharedLook());
    EXPECT_TRUE(whole->sharedLook());
}

} // namespace
} // namespace kestrin::maplib
