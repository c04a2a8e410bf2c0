/*
 * Answers place searches with one page of hits, nearest first. serveSearch echoes the request, has
 * the area read from it, gathers records from the table of places and from remote data, and lets
 * findHits measure, sort and cut them. addHit then writes the hits of the wanted page. Records are
 * copies that carry their source, wanted fields and distance, so the writing step needs nothing
 * from the request but the unit.
 */
#include "demo/services/Criterion.h"
#include "demo/services/SearchArea.h"
#include "demo/services/Services.h"
#include "demo/services/Wire.h"
#include "demo/world/Projection.h"

#include <algorithm>

namespace kestrin::demo {
namespace {

constexpr const char* HOSTED_TABLE = "ZVA.HSTDB";
constexpr double DEFAULT_MAX_MATCHES = 500;

/// A place that the search considers.
struct Record {
    Place place;
    QString source;
    QStringList fieldNames; ///< Those asked for; all when empty.
    double distance = 0;
};

void appendPlaces(std::vector<Record>& records, pugi::xml_node source)
{
    const Criterion criterion(textOf(source, "extraCriteria"));
    QStringList fieldNames;
    for (const pugi::xml_node field : source.child("fields").children("field")) {
        fieldNames << field.child_value();
    }
    // The criterion is tested against the name only, and each match takes the source's name and
    // field list with it.
    for (const Place& place : places()) {
        if (criterion.matches(place.name)) {
            records.push_back({place, textOf(source, "name"), fieldNames});
        }
    }
}

/// The one table of places also stands in for the map's own data, and for a request that names no source.
/// Remote data brings its own records.
std::vector<Record> readRecords(pugi::xml_node request)
{
    const pugi::xml_node hosted = request.child("hostedDataList").child("hostedData");
    const pugi::xml_node mapData = request.child("mapDataList").child("mapData");
    const pugi::xml_node remoteList = request.child("remoteDataList");
    // Another table's name is refused before any record is gathered.
    if (hosted && textOf(hosted, "name") != HOSTED_TABLE) {
        throw Refusal("The hosted table is unknown");
    }

    std::vector<Record> records;
    // The table is read once at most, and hosted data wins over map data when both are given. A
    // request with nothing but a remote list skips it.
    if (hosted || mapData || !remoteList) {
        appendPlaces(records, hosted ? hosted : mapData);
    }
    for (const pugi::xml_node remote : remoteList.children("remoteData")) {
        // Remote records list no field names, so addFields writes all their fields.
        records.push_back(
            {{.name = textOf(remote, "name"), .location = {readPoint(remote.child("shapePoints"))}},
             textOf(remote, "key")});
    }
    return records;
}

std::vector<Record> findHits(const std::vector<Record>& records, const SearchArea& area, double maxMatches)
{
    std::vector<Record> hits;
    for (const Record& record : records) {
        if (const std::optional<double> distance = area(record.place)) {
            hits.push_back(record);
            hits.back().distance = *distance;
        }
    }
    // Sorting comes before the cut, so the nearest hits survive it. Equal distances keep the order
    // of the records.
    std::ranges::stable_sort(hits, {}, &Record::distance);
    // The minimum keeps resize from adding blank hits when fewer were found.
    hits.resize(std::min(hits.size(), size_t(maxMatches)));
    return hits;
}

void addFields(pugi::xml_node fields, const Record& hit)
{
    const Location& location = hit.place.location;
    // A location without a town gets blank values for city, state and postal code.
    const Town town = location.town ? *location.town : Town();
    const QStringList latLng = formatPoint(location.point).split(',');
    const std::pair<const char*, QString> values[] = {
        {"N", hit.place.name},    {"Address", location.street}, {"City", town.name}, {"State", town.state},
        {"ZIP", town.postalCode}, {"Phone", hit.place.phone},   {"Lat", latLng[0]},  {"Lng", latLng[1]}};
    for (const auto& [name, value] : values) {
        // Names must match exactly, and the fields come in the order of this table, not in that of
        // the request.
        if (hit.fieldNames.isEmpty() || hit.fieldNames.contains(name)) {
            add(fields, name, value);
        }
    }
}

void addHit(pugi::xml_node results, const Record& hit, size_t number, const QString& unit)
{
    pugi::xml_node result = results.append_child("searchResult");
    add(result, "resultNumber", double(number));
    add(result, "key", hit.place.id);
    add(result, "name", hit.place.name);
    add(result, "sourceName", hit.source);
    add(result, "distance", hit.distance);
    add(result, "distanceUnit", unit);
    addPoints(result, "shapePoints", QPolygonF{hit.place.location.point});
    addFields(result.append_child("fields"), hit);
}

} // namespace

Response serveSearch(const Request& request, const QString& operation)
{
    const pugi::xml_document document = readDocument(request);
    const pugi::xml_node asked = document.first_child();
    const pugi::xml_node options = asked.child("options");

    const Answer answer;
    pugi::xml_node search = answer.root().append_child("search");
    // The copies must be made before the area is read, because the reader puts the values it used
    // into the copied options. Elements that the request lacks add nothing.
    for (const char* echoed : {"options", "hostedDataList", "mapDataList", "remoteDataList"}) {
        search.append_copy(asked.child(echoed));
    }
    const SearchArea area = readSearchArea(operation, asked, search);
    const std::vector<Record> hits =
        findHits(readRecords(asked), area, readOption(options, "maxMatches", DEFAULT_MAX_MATCHES));

    // Without a page size, all hits go on one page.
    const auto pageSize = size_t(readOption(options, "pageSize", double(hits.size())));
    // Pages count from 1: page 3 of size 10 starts at index 20, so its results are numbered 21 to
    // 30. Raising a lower page to 1 keeps the unsigned subtraction from wrapping round.
    const size_t first = pageSize * (size_t(std::max(readOption(options, "currentPage", 1), 1.0)) - 1);
    // This counts the hits on all pages, after the cut to maxMatches.
    add(search, "resultsCount", double(hits.size()));
    const pugi::xml_node results = search.append_child("searchResults");
    // A page beyond the last hit leaves the list of results empty.
    for (size_t i = first; i < std::min(first + pageSize, hits.size()); ++i) {
        addHit(results, hits[i], i + 1, readSearchUnit(asked));
    }
    return answer.toResponse();
}

} // namespace kestrin::demo
