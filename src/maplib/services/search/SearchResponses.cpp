/*
 * Reads the answer to a search in two ways. The constructor reads the count, the echoed options,
 * the hits and the origin at once and stores them. The other lists, shapes and ids are looked up
 * in the document again at each call, so a caller that needs one repeatedly should hold on to it.
 * The POIs are built from the stored hits on demand.
 */
#include "maplib/services/search/SearchResponses.h"

#include "maplib/services/PositionXml.h"
#include "maplib/services/search/SearchPois.h"
#include "maplib/services/search/SearchXml.h"

namespace kestrin::maplib {
namespace {

template <class Record>
std::optional<std::vector<Record>> readList(const XmlElement& list)
{
    // A missing element gives no list at all, which callers can tell from a list without entries.
    return list ? std::optional(readRecords<Record>(list.children())) : std::nullopt;
}

} // namespace

SearchResponseCommon::SearchResponseCommon(const XmlElement& xml, int mostResults) : ServiceResponse(xml)
{
    const XmlElement search = xml.child("search");
    // -1 needs a "search" element that lacks the count. Without a "search" element, or with a
    // count that yields no integer, the result is 0.
    _resultsCount =
        search && !search.child("resultsCount") ? -1 : readLeadingInt(search, "resultsCount").value_or(0);
    if (const XmlElement options = search.child("options")) {
        _echoesOptions = true;
        _options = SearchOptions::fromXml(options);
    }
    // One pool serves all the hits, so that texts they have in common can be shared between them.
    SharedTexts texts;
    auto hits = search.child("searchResults").children();
    // Cutting comes before reading, so surplus hits are never turned into records: of 25 hits with
    // `mostResults` 10, the first 10 are read. The test for a value above 0 also keeps the cast
    // from wrapping a negative number.
    if (mostResults > 0 && std::ssize(hits) > mostResults) {
        hits.resize(size_t(mostResults));
    }
    _results = readRecords<SearchResult>(hits, texts);
    if (const XmlElement origin = search.child("origin")) {
        _origin = SearchOrigin::fromXml(origin);
    }
}

const std::vector<std::shared_ptr<Poi>>& SearchResponseCommon::pois() const
{
    // The hits do not change after construction, so the cached list stays valid. The returned
    // reference lives as long as this response.
    if (!_pois) {
        _pois = makeSearchPois(_results);
    }
    return *_pois;
}

std::optional<std::vector<SearchHostedData>> SearchResponseCommon::hostedDataList() const
{
    return readList<SearchHostedData>(search().child("hostedDataList"));
}

std::optional<std::vector<SearchMapData>> SearchResponseCommon::mapDataList() const
{
    return readList<SearchMapData>(search().child("mapDataList"));
}

std::optional<std::vector<SearchRemoteData>> SearchResponseCommon::remoteDataList() const
{
    return readList<SearchRemoteData>(search().child("remoteDataList"));
}

std::optional<std::vector<SearchOrigin>> SearchResponseCommon::locations() const
{
    return readList<SearchOrigin>(search().child("locations"));
}

std::optional<RectLL> SearchResponseCommon::boundingBox() const
{
    return readBoundingBox(search().child("boundingBox"));
}

std::optional<QStringList> SearchResponseCommon::recordInfoIds() const
{
    const XmlElement ids = search().child("ids");
    return ids ? std::optional(textsOf(ids.children())) : std::nullopt;
}

std::optional<LatLngCollection> SearchResponseCommon::pointsAt(std::string_view name) const
{
    // `readShapePoints` returns an empty collection for a missing child too, so presence has to be
    // tested separately.
    return search().child(name) ? std::optional(readShapePoints(search(), name)) : std::nullopt;
}

} // namespace kestrin::maplib
