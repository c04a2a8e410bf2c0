#pragma once

#include "maplib/services/ServiceResponse.h"
#include "maplib/services/search/SearchDataSources.h"
#include "maplib/services/search/SearchOptions.h"
#include "maplib/services/search/SearchOrigin.h"
#include "maplib/services/search/SearchResult.h"
#include "maplib/tilemap/RectLL.h"

namespace kestrin::maplib {

class Poi;

/// The answer to a search of any kind. Every part of it is optional, so reading one never fails.
class SearchResponseCommon : public ServiceResponse {
public:
    /// Keeps no more than `mostResults` hits when that is above 0: a request that asks for so many gets no
    /// more, however many a service sends.
    explicit SearchResponseCommon(const XmlElement& xml, int mostResults = 0);

    const std::vector<SearchResult>& results() const { return _results; }
    /// The count that the service reports; -1 when its "search" element gives none.
    int resultsCount() const { return _resultsCount; }
    /// One POI for each hit that has a position, made at the first call.
    const std::vector<std::shared_ptr<Poi>>& pois() const;

    // What the service echoes of the request. Without echoed options these are the defaults.
    std::optional<std::vector<SearchHostedData>> hostedDataList() const;
    std::optional<std::vector<SearchMapData>> mapDataList() const;
    std::optional<std::vector<SearchRemoteData>> remoteDataList() const;
    const OptionalText& units() const { return _options.units; }
    int maxMatches() const { return _options.maxMatches; }
    int currentPage() const { return _options.currentPage; }
    int pageSize() const { return _options.pageSize; }
    const OptionalText& ambiguities() const { return _options.ambiguities; }
    const OptionalText& pageKey() const { return _options.pageKey; }
    bool echoesOptions() const { return _echoesOptions; }

protected:
    // Each kind makes public those of these that its answers carry. All but the origin, which is read with
    // the hits, are read of the document when asked for.
    const std::optional<SearchOrigin>& origin() const { return _origin; }
    std::optional<std::vector<SearchOrigin>> locations() const;
    std::optional<RectLL> boundingBox() const;
    std::optional<LatLngCollection> polygon() const { return pointsAt("polygon"); }
    std::optional<LatLngCollection> line() const { return pointsAt("line"); }
    OptionalText sessionId() const { return readVerbatim(search(), "sessionId"); }
    std::optional<QStringList> recordInfoIds() const;
    std::optional<double> radius() const { return _options.radius; }
    std::optional<double> width() const { return _options.width; }
    std::optional<double> bufferedWidth() const { return _options.bufferedWidth; }

private:
    XmlElement search() const { return xml().child("search"); }
    std::optional<LatLngCollection> pointsAt(std::string_view name) const;

    int _resultsCount = 0;
    bool _echoesOptions = false;
    SearchOptions _options;
    std::vector<SearchResult> _results;
    std::optional<SearchOrigin> _origin;
    mutable std::optional<std::vector<std::shared_ptr<Poi>>> _pois;
};

/// The answer to a search around an origin.
class SearchResponseRadius : public SearchResponseCommon {
public:
    using SearchResponseCommon::origin;
    using SearchResponseCommon::radius;
    using SearchResponseCommon::SearchResponseCommon;
};

/// The answer to a search inside a rectangle.
class SearchResponseRectangle : public SearchResponseCommon {
public:
    using SearchResponseCommon::boundingBox;
    using SearchResponseCommon::locations;
    using SearchResponseCommon::SearchResponseCommon;
};

/// The answer to a search inside a polygon.
class SearchResponsePolygon : public SearchResponseCommon {
public:
    using SearchResponseCommon::locations;
    using SearchResponseCommon::polygon;
    using SearchResponseCommon::SearchResponseCommon;
};

/// The answer to a search along a line or a route.
class SearchResponseCorridor : public SearchResponseCommon {
public:
    using SearchResponseCommon::bufferedWidth;
    using SearchResponseCommon::line;
    using SearchResponseCommon::SearchResponseCommon;
    using SearchResponseCommon::sessionId;
    using SearchResponseCommon::width;
};

/// The answer to a plain search, which may have been of any kind.
class SearchResponseBase : public SearchResponseCommon {
public:
    using SearchResponseCommon::boundingBox;
    using SearchResponseCommon::bufferedWidth;
    using SearchResponseCommon::line;
    using SearchResponseCommon::locations;
    using SearchResponseCommon::origin;
    using SearchResponseCommon::polygon;
    using SearchResponseCommon::radius;
    using SearchResponseCommon::recordInfoIds;
    using SearchResponseCommon::SearchResponseCommon;
    using SearchResponseCommon::sessionId;
    using SearchResponseCommon::width;
};

/// The answer to a request for records by their ids.
class SearchResponseRecordInfo : public SearchResponseCommon {
public:
    using SearchResponseCommon::recordInfoIds;
    using SearchResponseCommon::SearchResponseCommon;
};

} // namespace kestrin::maplib
