/*
 * Decides which texts appear at each zoom and where, for the whole world at once. labelsAt() runs
 * a LabelLayout on the first request for a zoom and keeps the list for later ones. Within a run,
 * the add functions propose labels in order of importance, and add() accepts one only if its cells
 * in a grid of 8 pixels are free. Positions stay on the plane, while widths and offsets are in
 * pixels, so a list suits its own zoom only.
 */
#include "demo/paint/LabelLayout.h"

#include "demo/paint/Canvas.h"
#include "demo/world/Earth.h"
#include "demo/world/Gazetteer.h"
#include "demo/world/Projection.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_set>

namespace kestrin::demo {
namespace {

// All these bounds are inclusive.
constexpr int LAST_COUNTRY_ZOOM = 5;
constexpr int LAST_REGION_ZOOM = 8;
constexpr int LAST_TOWN_DOT_ZOOM = 10;
constexpr int LAST_TOWN_ZOOM = 14;
constexpr int FIRST_SHIELD_ZOOM = 6;
constexpr int FIRST_SCHOOL_ZOOM = 13;
constexpr int FIRST_ARTERIAL_ZOOM = 14;
constexpr int FIRST_STREET_ZOOM = 15;
constexpr int FIRST_PLACE_ZOOM = 16;
constexpr int FIRST_DETAIL_ZOOM = 17;

/// Places the labels of one zoom. What comes first keeps its room.
class LabelLayout {
public:
    explicit LabelLayout(int zoom) : _zoom(zoom), _scale(pixelsPerUnit(zoom)) {}

    // The order of the calls is the priority: a street name gives way to a town, never the
    // reverse. Call it once per object, as it moves the list out.
    std::vector<Label> run()
    {
        addTowns();
        addRegions(LabelKind::Country, earth().countries, LAST_COUNTRY_ZOOM);
        addRegions(LabelKind::State, earth().states, LAST_REGION_ZOOM);
        addRegions(LabelKind::Sea, earth().seas, LAST_REGION_ZOOM);
        addPlaces();
        addAreas();
        addRoads(RoadClass::Highway, FIRST_SHIELD_ZOOM);
        addRoads(RoadClass::Arterial, FIRST_ARTERIAL_ZOOM);
        addRoads(RoadClass::Street, FIRST_STREET_ZOOM);
        return std::move(_labels);
    }

private:
    static constexpr double CELL_PIXELS = 8;

    // The width depends on the font, so the text must be drawn with labelFont() for the same kind
    // and zoom.
    Label measured(LabelKind kind, const QString& text, QPointF point) const
    {
        return {.kind = kind,
                .text = text,
                .point = point,
                .width = QFontMetricsF(labelFont(kind, _zoom)).horizontalAdvance(text)};
    }

    static qint64 cellAt(QPointF point)
    {
        // Packs column and row into one key. At zoom 18 the plane is 67,108,864 pixels wide, or
        // 8,388,608 cells, far below the multiplier. Rounding down keeps the cells on both sides
        // of zero apart.
        return qint64(qFloor(point.x())) * std::numeric_limits<int>::max() + qFloor(point.y());
    }

    /// Takes the label unless one of the cells under its text is in use.
    bool add(const Label& label)
    {
        const double radians = qDegreesToRadians(label.angle);
        const QPointF along(std::cos(radians), std::sin(radians));
        const QPointF across = rightOf(along);
        const QPointF middle = (label.point * _scale + label.offset) / CELL_PIXELS;
        // Cells to each side of the middle: a width of 60 pixels gives 3.75, rounded up to 4, so 9
        // steps. Text beside a dot gets one more.
        const int reach = qCeil(label.width / 2 / CELL_PIXELS) + (label.offset.x() != 0 ? 1 : 0);

        // The cells at the point are taken as well, which keeps later texts off the dot.
        const QPointF dot = label.point * _scale / CELL_PIXELS;
        std::vector<qint64> cells{cellAt(dot - across / 2), cellAt(dot + across / 2)};
        for (int step = -reach; step <= reach; ++step) {
            // Three rows, 6.4 pixels apart, cover the height of the text.
            for (const double side : {-0.8, 0.0, 0.8}) {
                cells.push_back(cellAt(middle + along * step + across * side));
                if (_usedCells.contains(cells.back())) {
                    return false;
                }
            }
        }
        // Cells are taken only once the whole text fits, so a refused label leaves no trace and
        // addDotted() can try another side.
        _usedCells.insert(cells.begin(), cells.end());
        _labels.push_back(label);
        return true;
    }

    /// Sets the text above, below or beside a dot, wherever there is room.
    void addDotted(Label label)
    {
        const double beside = label.width / 2 + 9;
        // In order of preference. When all four are refused, the label is left out.
        for (const QPointF offset :
             {QPointF(0, -13), QPointF(0, 14), QPointF(beside, 0), QPointF(-beside, 0)}) {
            label.offset = offset;
            if (add(label)) {
                return;
            }
        }
    }

    void addTowns()
    {
        for (const Town& town : world().towns) {
            if (_zoom < town.firstZoom || _zoom > LAST_TOWN_ZOOM) {
                continue;
            }
            // The first town in the list ranks as the main one. The test compares addresses, so
            // the loop variable must stay a reference.
            const LabelKind kind = &town == &world().towns.front() ? LabelKind::Town : LabelKind::Village;
            const Label label = measured(kind, town.name, toPlane(town.position));
            // From zoom 11 on there is no dot, and the name lies on the point itself.
            if (_zoom <= LAST_TOWN_DOT_ZOOM) {
                addDotted(label);
            } else {
                add(label);
            }
        }
    }

    void addRegions(LabelKind kind, const std::vector<RegionName>& names, int lastZoom)
    {
        for (const RegionName& name : names) {
            if (_zoom >= name.firstZoom && _zoom <= lastZoom) {
                // Capitals are wider, so the conversion comes before the measuring.
                add(measured(kind, kind == LabelKind::State ? name.text.toUpper() : name.text, name.point));
            }
        }
    }

    void addPlaces()
    {
        for (const Place& place : places()) {
            // The first place in the list is the school, which appears three zooms before the
            // others.
            const bool isSchool = &place == &places().front();
            if (_zoom >= (isSchool ? FIRST_SCHOOL_ZOOM : FIRST_PLACE_ZOOM)) {
                addDotted(measured(isSchool ? LabelKind::School : LabelKind::Place, place.name,
                                   place.location.point));
            }
        }
    }

    void addAreas()
    {
        for (const Area& area : world().areas) {
            const bool isDetail = area.cover == Cover::Building || area.cover == Cover::Pitch;
            if (area.name.isEmpty() || (isDetail && _zoom < FIRST_DETAIL_ZOOM)) {
                continue;
            }
            const LabelKind kind = isDetail                     ? LabelKind::Building
                                   : area.cover == Cover::Water ? LabelKind::Water
                                                                : LabelKind::Park;
            const Label label = measured(kind, area.name, area.ring.bounds.center());
            // A name may stick out a little: one of 100 pixels needs an area wider than 70.
            if (area.ring.bounds.width() * _scale > label.width * 0.7) {
                add(label);
            }
        }
    }

    void addRoads(RoadClass kind, int firstZoom)
    {
        for (const Road& road : world().roads) {
            if (road.kind == kind && _zoom >= firstZoom) {
                addAlong(road);
            }
        }
    }

    /// Repeats a road's name, or its number on a shield, at the middles of its segments.
    void addAlong(const Road& road)
    {
        constexpr double GAP_PIXELS = 210;
        // "Highway 7" gives "7"; a name without that word gives an empty string and is written out
        // along the road.
        const QString number = road.name.section("Highway ", 1);
        const bool isShield = !number.isEmpty();
        if (!isShield && _zoom < FIRST_ARTERIAL_ZOOM) {
            return;
        }
        Label label =
            isShield ? measured(LabelKind::Shield, number, {}) : measured(LabelKind::Street, road.name, {});
        const QPolygonF& line = road.line.points;
        // On the plane, unlike the gap. It keeps a name from running past the ends of the road.
        const double endRoom = (isShield ? GAP_PIXELS / 4 : label.width / 2) / _scale;
        std::optional<QPointF> last;
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            label.point = mix(line[i], line[i + 1], 0.5);
            // The gap counts from the last label that was accepted, so after a refusal the very
            // next segment gets a try. A name 80 pixels wide needs 290 from middle to middle.
            if (length(label.point - line.first()) < endRoom || length(label.point - line.last()) < endRoom ||
                (last && length(label.point - *last) * _scale < GAP_PIXELS + label.width)) {
                continue;
            }
            const QPointF along = line[i + 1] - line[i];
            label.angle = isShield ? 0 : uprightAngle(along);
            if (add(label)) {
                last = label.point;
            }
        }
    }

    /// Text on a steep line reads upwards.
    static double uprightAngle(QPointF along)
    {
        const double degrees = qRadiansToDegrees(std::atan2(along.y(), along.x()));
        // Turns by half circles into the range from -110 to just under 70. A line to the left,
        // 180, gives 650 % 180 - 110 = 0, and one straight down, 90, gives -90. The 360 keeps the
        // dividend positive, as fmod takes over its sign.
        return std::fmod(degrees + 360 + 110, 180) - 110;
    }

    int _zoom;
    double _scale;
    std::unordered_set<qint64> _usedCells;
    std::vector<Label> _labels;
};

int pixelSizeOf(LabelKind kind, int zoom)
{
    switch (kind) {
    case LabelKind::Town:
        return 13 + zoom / 2;
    case LabelKind::Village:
    case LabelKind::Country:
        return 11 + zoom / 3;
    case LabelKind::Sea:
    case LabelKind::School:
        return 13;
    case LabelKind::Shield:
    case LabelKind::State:
        return 11;
    default:
        return zoom >= FIRST_DETAIL_ZOOM ? 13 : 11;
    }
}

} // namespace

QFont labelFont(LabelKind kind, int zoom)
{
    using enum LabelKind;
    QFont font("Liberation Sans");
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(pixelSizeOf(kind, zoom));
    font.setBold(kind == Country || kind == Town || kind == Shield || kind == School);
    font.setItalic(kind == Sea || kind == Water);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kind == State || kind == Sea ? 1.2 : 0.15);
    return font;
}

const std::vector<Label>& labelsAt(int zoom)
{
    static std::array<std::once_flag, MAX_ZOOM + 1> laidOut;
    static std::array<std::vector<Label>, MAX_ZOOM + 1> labels;
    // at() throws std::out_of_range for a zoom outside 0 to 18, before the unchecked access.
    // Threads that ask for the same zoom wait for the first; afterwards the list no longer
    // changes, so the reference can be read without a lock.
    std::call_once(laidOut.at(zoom), [zoom] { labels[zoom] = LabelLayout(zoom).run(); });
    return labels[zoom];
}

} // namespace kestrin::demo
