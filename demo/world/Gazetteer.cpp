/*
 * Finds locations for a text and an address for a point. geocode() tries coordinates first, then
 * splits a town off the end of the normalised text and looks for the rest among the roads, and
 * only then among places and parks. reverseGeocode() goes the other way, from the nearest town and
 * road to a house number, using the same numbering as houseOn(). The table of places is read once,
 * and its addresses are resolved against the roads of the world.
 */
#include "demo/world/Gazetteer.h"

#include "demo/world/DataFile.h"
#include "demo/world/Projection.h"

#include <algorithm>
#include <map>

namespace kestrin::demo {
namespace {

constexpr double METRES_FROM_KERB = 20;
constexpr double STREET_REACH_METRES = 1000;
constexpr double TOWN_REACH_METRES = 25'000;

/// Folded words with single blanks between them, and the usual abbreviations written out.
QString normalised(const QString& text)
{
    static const std::map<QString, QString> ABBREVIATIONS{
        {"st", "street"}, {"ave", "avenue"}, {"dr", "drive"}};
    // Apostrophes go before other signs become blanks, so "Mary's" stays one word, "marys". Both
    // sides of a comparison must pass through here, since "St" becomes "street" even in a saint's
    // name.
    QString letters = folded(text).remove('\'');
    std::ranges::replace_if(
        letters, [](QChar c) { return !c.isLetterOrNumber(); }, ' ');
    QStringList words = letters.split(' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        if (const auto found = ABBREVIATIONS.find(word); found != ABBREVIATIONS.end()) {
            word = found->second;
        }
    }
    return words.join(' ');
}

/// The house with a number, when the road has it. Even numbers are on the right.
std::optional<Location> houseOn(const Road& road, int number)
{
    const QPolygonF& line = road.line.points;
    // The whole part is the segment and the rest the way along it. If a segment had 100 numbers
    // and the road began at 100, number 250 would give 1.5: the middle of the second segment, on
    // the right.
    const double along = (double(number) - road.firstNumber) / Road::NUMBERS_PER_SEGMENT;
    if (along < 0 || along >= double(line.size() - 1)) {
        return std::nullopt;
    }
    const int segment = int(along);
    const QPointF side = rightOf(line[segment + 1] - line[segment]) * (number % 2 == 0 ? 1 : -1);
    return Location{mix(line[segment], line[segment + 1], along - segment) + side * METRES_FROM_KERB,
                    QString::number(number) + ' ' + road.name, road.town};
}

Place readPlace(int id, const QStringList& fields)
{
    for (const Road& road : world().roads) {
        if (road.name == fields[2] && road.town && road.town->name == fields[3]) {
            // Several roads may share a name within a town, so the search goes on until one of
            // them has the number.
            if (const std::optional<Location> house = houseOn(road, fields[1].toInt())) {
                return {id, fields[0], *house, fields[4]};
            }
        }
    }
    throw std::runtime_error("No such address: " + fields.join(' ').toStdString());
}

/// A normalised text, taken apart.
struct Query {
    QString name;
    const Town* town = nullptr;

    // Without a town in the query any town will do, but a candidate outside all towns is turned
    // down either way.
    bool allows(const Town* candidate) const { return candidate && (!town || town == candidate); }
};

Query splitOffTown(const QString& text)
{
    for (const Town& town : world().towns) {
        const QString name = normalised(town.name);
        const QString withState = name + ' ' + folded(town.state);
        const QString code = ' ' + town.postalCode;
        // The postal code alone must come last. Tried earlier, it would match a full address and
        // leave the town's name in the rest.
        for (const QString& ending :
             {QString(withState + code), withState, QString(name + code), name, town.postalCode}) {
            // The blank in front makes the ending start at a word, so a town "Ford" is not found
            // in "Milford".
            if (text == ending || text.endsWith(' ' + ending)) {
                return {text.chopped(ending.size()).trimmed(), &town};
            }
        }
    }
    return {text};
}

/// In each town the house, or else the middle of the street.
std::vector<Location> findAddresses(const Query& query)
{
    bool numbered = false;
    const int number = query.name.section(' ', 0, 0).toInt(&numbered);
    const QString street = numbered ? query.name.section(' ', 1) : query.name;

    std::map<const Town*, Location> houses;
    std::map<const Town*, Location> streets;
    for (const Road& road : world().roads) {
        if (query.allows(road.town) && normalised(road.name) == street) {
            const QPolygonF& line = road.line.points;
            // insert() keeps the first entry for a town, so a street made of several roads is
            // listed once. Its point is the middle one of the line: index 2 of 5.
            streets.insert({road.town, {line[line.size() / 2], road.name, road.town}});
            if (const std::optional<Location> house = houseOn(road, number)) {
                houses.insert({road.town, *house});
            }
        }
    }
    std::vector<Location> found;
    // One town with the house is enough to drop all the towns that have only the street.
    for (const auto& [town, location] : houses.empty() ? streets : houses) {
        found.push_back(location);
    }
    return found;
}

/// The places and parks with exactly that name, or else those whose name holds its words.
std::vector<Location> findPlaces(const Query& query)
{
    std::vector<Location> exact;
    std::vector<Location> partial;
    const auto consider = [&](const QString& name, const auto& locate) {
        const QString words = normalised(name);
        // The blanks around both texts allow matches of whole words only: "park" is found in "Park
        // Lane" but not in "Parkway".
        if (QString(' ' + words + ' ').contains(' ' + query.name + ' ')) {
            if (const Location location = locate(); query.allows(location.town)) {
                (words == query.name ? exact : partial).push_back(location);
            }
        }
    };
    for (const Place& place : places()) {
        consider(place.name, [&] { return place.location; });
    }
    for (const Area& area : world().areas) {
        // The address is looked up inside the lambda, so that only areas whose name matches cost a
        // search for the nearest road.
        consider(area.name, [&] { return reverseGeocode(area.ring.bounds.center()); });
    }
    return exact.empty() ? partial : exact;
}

} // namespace

const std::vector<Place>& places()
{
    static const std::vector<Place> table = [] {
        std::vector<Place> rows;
        for (const QStringList& fields : readDataFile("places.txt", '|')) {
            // Ids count from 1 in the order of the file, so moving a row changes the ids.
            rows.push_back(readPlace(int(rows.size()) + 1, fields));
        }
        return rows;
    }();
    return table;
}

QString folded(const QString& text)
{
    // Decomposing splits an accented letter into the letter and its mark, and the mark is then
    // removed: "é" becomes "e".
    return text.toLower().normalized(QString::NormalizationForm_D).removeIf([](QChar c) {
        return c.isMark();
    });
}

std::vector<Location> geocode(const QString& text)
{
    if (const std::optional<QPointF> point = parsePoint(text)) {
        return {reverseGeocode(*point)};
    }
    const Query query = splitOffTown(normalised(text));
    // Nothing is left when the text was just a town, which then is the answer, or held only
    // punctuation, which gives no candidates.
    if (query.name.isEmpty()) {
        return query.town ? std::vector<Location>{{toPlane(query.town->position), "", query.town}}
                          : std::vector<Location>{};
    }
    const std::vector<Location> addresses = findAddresses(query);
    return addresses.empty() ? findPlaces(query) : addresses;
}

Location reverseGeocode(QPointF point)
{
    Location location{point};
    if (const Town& town = nearestTown(point);
        metresBetween(point, toPlane(town.position)) < TOWN_REACH_METRES) {
        location.town = &town;
    }
    const RoadPoint nearest = nearestRoad(point, RoadClass::Street);
    // Too far from any road, the point keeps its town, if it has one, but gets no street.
    if (metresBetween(point, nearest.point) > STREET_REACH_METRES) {
        return location;
    }
    const Road& road = *nearest.road;
    location.street = road.name;
    if (road.town) {
        const QPointF from = road.line.points[nearest.segment];
        const QPointF along = road.line.points[nearest.segment + 1] - from;
        // The inverse of the sum in houseOn(). The cap of 0.98 keeps a point at the very end of a
        // segment from taking the first number of the next one, which at the end of the road would
        // not exist.
        const double segments =
            double(nearest.segment) + std::min(length(nearest.point - from) / length(along), 0.98);
        const bool onLeft = QPointF::dotProduct(point - from, rightOf(along)) < 0;
        // Halving and doubling makes the number even, and the left side adds one: 250 and 251 both
        // become 250 on the right and 251 on the left. A point on the line itself counts as right.
        const int number =
            (road.firstNumber + qRound(segments * Road::NUMBERS_PER_SEGMENT)) / 2 * 2 + (onLeft ? 1 : 0);
        location.street.prepend(QString::number(number) + ' ');
    }
    return location;
}

} // namespace kestrin::demo
