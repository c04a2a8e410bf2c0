/*
 * Paints the flat street map, and the set of lines that turns a satellite picture into a hybrid
 * one. paintStreetMap goes from the land through fields, areas, blocks and buildings to the sea,
 * and then draws borders and roads above the water; the zoom level decides which of these layers
 * take part. paintHybridLines shares the border and road painting but uses its own colours and
 * fades the roads as a whole.
 */
#include "demo/paint/StreetMap.h"

#include "demo/paint/Canvas.h"
#include "demo/paint/Roads.h"
#include "demo/paint/Textures.h"
#include "demo/world/Earth.h"
#include "demo/world/Projection.h"
#include "demo/world/Scenery.h"

#include <algorithm>

namespace kestrin::demo {
namespace {

constexpr int FIRST_RIVER_ZOOM = 4;
constexpr int FIRST_LOCAL_ZOOM = 9;
constexpr int FIRST_FIELD_ZOOM = 11;
constexpr int FIRST_BUILDING_ZOOM = 15;

constexpr QRgb LAND = 0xEDF2E2;
constexpr QRgb WATER = 0xA6D3F0;
constexpr QRgb BUILDING = 0xDDD8D0;
constexpr QRgb BUILDING_EDGE = 0xCBC4BA;
constexpr LandPalette LANDSCAPES{.ice = 0xFCFDFE,
                                 .tundra = 0xE8ECE2,
                                 .forest = 0xCDE6C3,
                                 .grass = 0xE8EFD8,
                                 .desert = 0xF6EEDA,
                                 .rock = 0xE2E2D0};
constexpr RoadPalette STREET_ROADS{
    {{0xFFFDF6, 0xBFC0A6}, {0xFFFFFF, 0xD3CFC7}, {0xFFF3C2, 0xE2CA86}, {0xFCC873, 0xE3A445}}};
constexpr RoadPalette HYBRID_ROADS{
    {{0xD8D8CC, 0x70746C}, {0xE8E8E8, 0x606060}, {0xFFF0B0, 0x504830}, {0xFFB840, 0x604010}}};

QColor colourOf(Cover cover)
{
    switch (cover) {
    case Cover::Park:
        return 0xC8E8BC;
    case Cover::Wood:
        return 0xD3E8C6;
    case Cover::Campus:
        return 0xF7E9C9;
    case Cover::Water:
        return WATER;
    case Cover::Track:
        return 0xE8AE9A;
    case Cover::Pitch:
        return 0xA9DBA8;
    case Cover::Building:
        // Leaves the switch for the colour at the end, which also gives the function a result for
        // a value outside the enum.
        break;
    }
    return 0xE0C9A6;
}

QColor colourOf(Block::Use use)
{
    return use == Block::Use::Homes ? 0xEBE8E3 : use == Block::Use::Shops ? 0xF8EBDD : 0xE6E3EA;
}

void paintLand(Canvas& canvas)
{
    static const QImage cover = landCover(LANDSCAPES);
    canvas.fillAll(QColor(LAND));
    if (canvas.zoomLevel() < FIRST_LOCAL_ZOOM) {
        // The landscape is at full strength up to zoom 6, then drops to two thirds at 7 and one
        // third at 8. It has thus nearly gone when the plain land colour takes over at zoom 9.
        canvas.painter().setOpacity(std::min((FIRST_LOCAL_ZOOM - canvas.zoom()) / 3, 1.0));
        canvas.fillAll(canvas.textureBrush(cover, planeBounds().width(), planeBounds().topLeft()));
        canvas.painter().setOpacity(1);
    }
}

/// A faint patchwork, so that open country is seen to move when the map does.
void paintFields(Canvas& canvas)
{
    forEachFarmSquare(canvas.area(), FIELD_METRES, [&](QPoint index, const QRectF& square) {
        // Gives an alpha from 0 to 69 out of 255. The roll depends on the index of the square
        // alone, so a field keeps its shade while the map moves.
        const int strength = int(70 * chance(index.x(), index.y(), 10));
        canvas.painter().fillRect(canvas.toPixels().mapRect(square), QColor(218, 234, 200, strength));
    });
}

void paintBlocks(Canvas& canvas)
{
    // Smoothed edges would leave seams between the blocks.
    canvas.painter().setRenderHint(QPainter::Antialiasing, false);
    for (const Block& block : world().blocks) {
        if (canvas.shows(block.ring)) {
            canvas.fill(block.ring, colourOf(block.use));
        }
    }
    canvas.painter().setRenderHint(QPainter::Antialiasing);
}

void paintAreas(Canvas& canvas, const std::vector<Area>& areas)
{
    for (const Area& area : areas) {
        const QColor colour = colourOf(area.cover);
        // Relies on the order of Cover: whatever is declared from Water onwards gets an outline,
        // so a new cover must be placed with that in mind.
        const bool hasEdge = area.cover >= Cover::Water;
        canvas.fill(area.ring, colour,
                    hasEdge ? QPen(colour.darker(area.cover == Cover::Water ? 104 : 114)) : Qt::NoPen);
    }
}

void paintBuildings(Canvas& canvas)
{
    QPainter& painter = canvas.painter();
    // One pen and one brush serve all buildings, as nothing in the loop changes them. The outline
    // starts one level after the buildings themselves.
    painter.setPen(canvas.zoomLevel() > FIRST_BUILDING_ZOOM ? QPen(QColor(BUILDING_EDGE), 0.8) : Qt::NoPen);
    painter.setBrush(QColor(BUILDING));
    for (const Block& block : world().blocks) {
        if (canvas.shows(block.ring)) {
            for (const QPolygonF& building : buildingsOf(block)) {
                painter.drawPolygon(canvas.toPixels().map(building));
            }
        }
    }
}

void paintBorders(Canvas& canvas, const QColor& states, const QColor& countries)
{
    // Widths grow with the zoom up to a limit: at zoom 6 a country border is 1.5 pixels wide, and
    // from zoom 9 on it stays at 2. Countries come second, so they cover state lines that run
    // along them.
    canvas.stroke(earth().stateLines, roundPen(states, std::min(0.25 + canvas.zoom() / 7, 1.5)));
    canvas.stroke(earth().borders, roundPen(countries, std::min(0.5 + canvas.zoom() / 6, 2.0)));
}

} // namespace

void paintStreetMap(Canvas& canvas)
{
    const int zoom = canvas.zoomLevel();
    paintLand(canvas);
    if (zoom >= FIRST_FIELD_ZOOM) {
        paintFields(canvas);
    }
    if (zoom >= FIRST_LOCAL_ZOOM) {
        paintAreas(canvas, woodsAndPonds(canvas.area()));
        paintAreas(canvas, world().areas);
        paintBlocks(canvas);
    } else if (zoom >= FIRST_RIVER_ZOOM) {
        canvas.stroke(earth().rivers, roundPen(WATER, zoom / 4.5));
    }
    if (zoom >= FIRST_BUILDING_ZOOM) {
        paintBuildings(canvas);
    }
    // The sea has to follow the land layers, to cut them off at the shores, and to precede borders
    // and roads, which it would otherwise hide where they cross water.
    canvas.fillOutside(earth().shores, QColor(WATER));
    paintBorders(canvas, 0xBDB8C6, 0x9A91A8);
    paintRoads(canvas, STREET_ROADS);
}

void paintHybridLines(Canvas& canvas)
{
    paintRoads(canvas, HYBRID_ROADS);

    // Fading the finished roads, not each of them, keeps their crossings from showing as brighter spots.
    canvas.painter().setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // DestinationIn keeps what is on the canvas and multiplies its opacity by the alpha given
    // here: 170 of 255 leaves two thirds, 105 about two fifths. It affects everything painted so
    // far, so the borders, which bring their own alpha, have to wait until the normal mode is
    // back.
    canvas.fillAll(QColor(0, 0, 0, canvas.zoomLevel() < FIRST_BUILDING_ZOOM ? 170 : 105));
    canvas.painter().setCompositionMode(QPainter::CompositionMode_SourceOver);

    paintBorders(canvas, QColor(255, 255, 255, 130), QColor(255, 245, 200, 220));
}

} // namespace kestrin::demo
