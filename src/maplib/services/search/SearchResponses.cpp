#include "maplib/services/search/SearchResponses.h"

#include "maplib/services/PositionXml.h"
#include "maplib/services/search/SearchPois.h"
#include "maplib/services/search/SearchXml.h"

namespace kestrin::maplib {
namespace {

template <class Record>
std::optional<std::vector<Record>> readList(const XmlElement& list)
{
    return list ? std::optional(readRecords<Record>(list.children())) : std::nullopt;
}

} // namespace

SearchResponseCommon::SearchResponseCommon(const XmlElement& xml)
    : ServiceResponse(xml),
      _search(xml.child("search")),
      _results(readRecords<SearchResult>(_search.child("searchResults").children()))
{
    if (echoesOptions()) {
        _options = SearchOptions::fromXml(_search.child("options"));
    }
}

int SearchResponseCommon::resultsCount() const
{
    if (_search && !_search.child("resultsCount")) {
        return -1;
    }
    return readLeadingInt(_search, "resultsCount").value_or(0);
}

const std::vector<std::shared_ptr<Poi>>& SearchResponseCommon::pois() const
{
    if (!_pois) {
        _pois = makeSearchPois(_results);
    }
    return *_pois;
}

std::optional<std::vector<SearchHostedData>> SearchResponseCommon::hostedDataList() const
{
    return readList<SearchHostedData>(_search.child("hostedDataList"));
}

std::optional<std::vector<SearchMapData>> SearchResponseCommon::mapDataList() const
{
    return readList<SearchMapData>(_search.child("mapDataList"));
}

std::optional<std::vector<SearchRemoteData>> SearchResponseCommon::remoteDataList() const
{
    return readList<SearchRemoteData>(_search.child("remoteDataList"));
}

std::optional<SearchOrigin> SearchResponseCommon::origin() const
{
    const XmlElement origin = _search.child("origin");
    return origin ? std::optional(SearchOrigin::fromXml(origin)) : std::nullopt;
}

std::optional<std::vector<SearchOrigin>> SearchResponseCommon::locations() const
{
    return readList<SearchOrigin>(_search.child("locations"));
}

std::optional<RectLL> SearchResponseCommon::boundingBox() const
{
    return readBoundingBox(_search.child("boundingBox"));
}

std::optional<QStringList> SearchResponseCommon::recordInfoIds() const
{
    const XmlElement ids = _search.child("ids");
    return ids ? std::optional(textsOf(ids.children())) : std::nullopt;
}

std::optional<LatLngCollection> SearchResponseCommon::pointsAt(std::string_view name) const
{
    return _search.child(name) ? std::optional(readShapePoints(_search, name)) : std::nullopt;
}

} // namespace kestrin::maplib
