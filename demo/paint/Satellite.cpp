/*
 * Paints an aerial picture of the world in layers from the ground up. paintSatellite covers
 * everything with the landscape, adds either fields, areas, town blocks and roads or, from afar,
 * just grain and rivers, and lays the sea over it at the end. Sizes in metres become pixels
 * through canvas.scale(). Random choices come from chance() with the index of a field or the seed
 * of a block, so a thing keeps its look from one picture to the next. The helpers share one
 * painter, so a pen, brush or opacity set by one lasts into the next.
 */
#include "demo/paint/Satellite.h"

#include "demo/paint/Canvas.h"
#include "demo/paint/Textures.h"
#include "demo/world/Earth.h"
#include "demo/world/Projection.h"
#include "demo/world/Scenery.h"

#include <algorithm>
#include <span>

namespace kestrin::demo {
namespace {

constexpr int FIRST_LOCAL_ZOOM = 9;
constexpr int FIRST_BUILDING_ZOOM = 14;
constexpr int FIRST_DETAIL_ZOOM = 16;

constexpr double TREE_PATTERN_METRES = 290;

constexpr LandPalette LANDSCAPES{.ice = 0xEEF2F5,
                                 .tundra = 0x6F7358,
                                 .forest = 0x2F4E2A,
                                 .grass = 0x6C7545,
                                 .desert = 0xBFA273,
                                 .rock = 0x6B634C};
constexpr QRgb CROPS[] = {0x55693A, 0x46602F, 0x697644, 0x8A8556, 0x9E9164, 0x7C7049, 0x5F7040, 0xA89C72};
constexpr QRgb HOUSE_ROOFS[] = {0x8B8680, 0x6C6965, 0x96705C, 0xA9A398, 0x7D6455, 0x777E84};
constexpr QRgb FLAT_ROOFS[] = {0xC9C7C0, 0xA5A39E, 0xDEDDD8, 0x8A8B8C, 0xB5AA98};

// Needs a roll from 0 up to but not including 1, since 1 would index past the end. With the eight
// crops, a roll of 0.3 gives 2.4, which is cut to index 2.
QColor pick(std::span<const QRgb> colours, double roll)
{
    return colours[size_t(roll * double(colours.size()))];
}

/// Deep water, which gets lighter towards the shores.
QImage makeSeaCover()
{
    constexpr int BLURRED_SIZE = 200;
    Canvas canvas(planeBounds().center(), 1, QSize(2, 2) * TILE_SIZE);
    canvas.fillAll(QColor(0x23607F));
    canvas.fillOutside(earth().shores, QColor(0x0E2A50));
    // Shrinking mixes the two blues along the shores, and stretching the small picture over the
    // whole plane later turns that mixture into a wide, soft band.
    return canvas.finish().scaledToWidth(BLURRED_SIZE, Qt::SmoothTransformation);
}

QBrush worldBrush(const Canvas& canvas, const QImage& cover)
{
    return canvas.textureBrush(cover, planeBounds().width(), planeBounds().topLeft());
}

/// Roughens all that has been painted so far.
void addGrain(Canvas& canvas, double strength, double pixelsPerTexel)
{
    static const QImage grain = grainTexture();
    QPainter& painter = canvas.painter();
    painter.save();
    // Overlay lightens where the grain is lighter than middle grey and darkens where it is darker.
    // Saving and restoring the painter keeps this mode and the opacity out of the layers that
    // follow.
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    painter.setOpacity(strength);
    // The brush takes its width in metres, so pixels are divided by pixels per metre: 512 texels
    // of 2 pixels are 1024 pixels, or 2048 metres at a scale of 0.5. The grain thus keeps its size
    // on the screen whatever the zoom.
    canvas.fillAll(canvas.textureBrush(grain, grain.width() * pixelsPerTexel / canvas.scale()));
    painter.restore();
}

/// A square of farmland: strips of crops, or the green disc of a pivoting sprinkler.
void paintField(Canvas& canvas, QPoint index, const QRectF& square)
{
    const auto roll = [&](int salt) { return chance(index.x(), index.y(), salt); };
    QPainter& painter = canvas.painter();
    // A strip of 4 metres along each side stays unpainted, so the landscape shows between
    // neighbouring fields.
    const double verge = 4 * canvas.scale();
    const QRectF field = canvas.toPixels().mapRect(square).adjusted(verge, verge, -verge, -verge);
    painter.fillRect(field, pick(CROPS, roll(10)));
    // Salt 11 gives the same roll in both tests: below 0.28 the field gets a disc, from there up
    // to 0.8 a second strip, and otherwise it stays plain.
    if (roll(11) < 0.28) {
        painter.setBrush(pick(std::span(CROPS).first(4), roll(12)));
        painter.drawEllipse(field);
    } else if (roll(11) < 0.8) {
        // With a field of 100 pixels and a roll of 0.2 the cut is at 35, and the other 65 pixels
        // get the second crop. The width serves both directions because the field is square.
        const double cut = field.width() * (0.25 + 0.5 * roll(13));
        const bool across = roll(14) < 0.5;
        painter.fillRect(field.adjusted(across ? cut : 0, across ? 0 : cut, 0, 0), pick(CROPS, roll(15)));
    }
}

QBrush scatteredTrees(const Canvas& canvas)
{
    static const QImage trees = treeTexture(300);
    return canvas.textureBrush(trees, TREE_PATTERN_METRES);
}

QBrush denseTrees(const Canvas& canvas)
{
    static const QImage trees = treeTexture(1800);
    return canvas.textureBrush(trees, TREE_PATTERN_METRES);
}

void paintShadow(Canvas& canvas, const QPolygonF& pixels, double metres)
{
    // Equal shifts to the right and down cast the shadow to the south-east. The pen and brush set
    // here stay on, so a caller must choose its own before it draws the thing itself.
    const double reach = metres * canvas.scale();
    canvas.painter().setPen(Qt::NoPen);
    canvas.painter().setBrush(QColor(12, 16, 20, 130));
    canvas.painter().drawPolygon(pixels.translated(reach, reach));
}

void paintArea(Canvas& canvas, const Area& area)
{
    const double metre = canvas.scale();
    switch (area.cover) {
    case Cover::Park:
        canvas.fill(area.ring, QColor(0x587440));
        return canvas.fill(area.ring, scatteredTrees(canvas));
    case Cover::Wood:
        canvas.fill(area.ring, QColor(0x2C4226));
        return canvas.fill(area.ring, denseTrees(canvas));
    case Cover::Campus:
        return canvas.fill(area.ring, QColor(0x6F8250));
    case Cover::Water:
        return canvas.fill(area.ring, QColor(0x27474F), QPen(QColor(0x4F6252), 6 * metre));
    case Cover::Track:
        return canvas.fill(area.ring, QColor(0xA55C48));
    case Cover::Pitch:
        return canvas.fill(area.ring, QColor(0x4E8040), QPen(QColor(0xD5DECB), 0.6 * metre));
    case Cover::Building:
        paintShadow(canvas, canvas.pixelsOf(area.ring), 4);
        return canvas.fill(area.ring, QColor(0xB08468), QPen(QColor(0xD2C4B4), 1.2 * metre));
    }
}

void paintAreas(Canvas& canvas, const std::vector<Area>& areas)
{
    for (const Area& area : areas) {
        if (canvas.shows(area.ring)) {
            paintArea(canvas, area);
        }
    }
}

/// Fields, woods and ponds, which fade in as the zoom rises.
void paintCountryside(Canvas& canvas)
{
    canvas.painter().setPen(Qt::NoPen);
    // The opacity is 0.25 at zoom 9 and reaches 1 at zoom 12. It must go back to 1 afterwards, or
    // the towns and roads would be faded too.
    canvas.painter().setOpacity(std::min((canvas.zoom() - 8) / 4, 1.0));
    forEachFarmSquare(canvas.area(), FIELD_METRES,
                      [&](QPoint index, const QRectF& square) { paintField(canvas, index, square); });
    paintAreas(canvas, woodsAndPonds(canvas.area()));
    canvas.painter().setOpacity(1);
}

void paintBuildings(Canvas& canvas, const Block& block)
{
    QPainter& painter = canvas.painter();
    const bool homes = block.use == Block::Use::Homes;
    const bool detailed = canvas.zoomLevel() >= FIRST_DETAIL_ZOOM;
    for (int index = 0; const QPolygonF& building : buildingsOf(block)) {
        const QPolygonF roof = canvas.toPixels().map(building);
        const double roll = chance(block.seed, ++index, 9);
        const QColor colour = homes ? pick(HOUSE_ROOFS, roll) : pick(FLAT_ROOFS, roll);
        if (detailed) {
            paintShadow(canvas, roof, homes ? 1.8 : 3.5);
        }
        painter.setPen(detailed && !homes ? QPen(colour.darker(120), canvas.scale()) : Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(roof);
        if (detailed && homes) {
            // The slope of a hipped roof that faces away from the sun.
            const QPointF west = mix(roof[0], roof[3], 0.5);
            const QPointF east = mix(roof[1], roof[2], 0.5);
            painter.setBrush(colour.darker(135));
            // Expects the first four corners in order around the roof. For (0,0), (12,0), (12,8)
            // and (0,8) the ridge runs from (3,4) to (9,4), and the darker shape covers the slopes
            // to its right and below it.
            painter.drawPolygon(
                QPolygonF({mix(west, east, 0.25), mix(west, east, 0.75), roof[1], roof[2], roof[3]}));
        }
    }
}

void paintBlocks(Canvas& canvas)
{
    const bool built = canvas.zoomLevel() >= FIRST_BUILDING_ZOOM;
    const QBrush trees = scatteredTrees(canvas);
    for (const Block& block : world().blocks) {
        if (!canvas.shows(block.ring)) {
            continue;
        }
        // From afar the roofs blend into the colour of the ground.
        const bool homes = block.use == Block::Use::Homes;
        const QColor ground = homes ? (built ? 0x66744A : 0x8A8B78) : (built ? 0x7C7B76 : 0x8E8C84);
        // The factor lies between 94 and 107, and darker() brightens below 100, so blocks vary a
        // little to both sides of one colour.
        canvas.fill(block.ring, ground.darker(94 + int(14 * chance(block.seed, 0, 8))));
        if (homes) {
            canvas.fill(block.ring, trees);
        }
        if (built) {
            paintBuildings(canvas, block);
        }
    }
}

/// Roads at their true width, with pavements and a centre line.
void paintAsphalt(Canvas& canvas)
{
    constexpr double METRES[] = {0, 8, 13, 22};
    const double metre = canvas.scale();
    // One layer is finished for all roads before the next begins. Otherwise the pavement of a
    // later road would cut across the asphalt of an earlier one at their crossing.
    const auto strokeRoads = [&](RoadClass leastClass, QRgb colour, const auto& metresOf) {
        for (const Road& road : world().roads) {
            if (road.kind >= leastClass && canvas.shows(road.line)) {
                canvas.stroke(road.line, roundPen(colour, metresOf(METRES[int(road.kind)]) * metre));
            }
        }
    };
    // A road of 13 metres gets 16.5 here, which leaves 1.75 metres of pavement on either side of
    // its asphalt. An entry of 0 still gives a path of 3.5 metres.
    strokeRoads(RoadClass::Footpath, 0xA5A193, [](double width) { return width + 3.5; });
    if (canvas.zoomLevel() >= FIRST_BUILDING_ZOOM) {
        strokeRoads(RoadClass::Street, 0x666768, [](double width) { return width; });
    }
    if (canvas.zoomLevel() >= FIRST_DETAIL_ZOOM) {
        strokeRoads(RoadClass::Arterial, 0xC9B869, [](double) { return 0.45; });
    }
}

} // namespace

void paintSatellite(Canvas& canvas)
{
    static const QImage land = landCover(LANDSCAPES);
    static const QImage sea = makeSeaCover();

    canvas.fillAll(worldBrush(canvas, land));
    if (canvas.zoomLevel() >= FIRST_LOCAL_ZOOM) {
        paintCountryside(canvas);
        addGrain(canvas, 0.55, 2);
        paintAreas(canvas, world().areas);
        paintBlocks(canvas);
        paintAsphalt(canvas);
        addGrain(canvas, 0.45, 0.5);
    } else {
        addGrain(canvas, 0.3, 1.7);
        addGrain(canvas, 0.7, 0.6);
        canvas.stroke(earth().rivers, roundPen(QColor(35, 65, 55, 150), canvas.zoom() / 5));
    }
    // Coming last, the sea hides the fields, blocks and grain that reach beyond the shores.
    canvas.fillOutside(earth().shores, worldBrush(canvas, sea));
}

} // namespace kestrin::demo
