#pragma once

#include "maplib/services/search/SearchDataSources.h"
#include "maplib/services/search/SearchOptions.h"
#include "maplib/services/search/SearchXml.h"
#include "maplib/tilemap/RectLL.h"

namespace kestrin::maplib {

/// The base of the six kinds of search request. A request is written anew each time that it is sent.
class SearchRequestCommon {
public:
    virtual ~SearchRequestCommon() = default;

    /// Counts up from "0" over all requests, and comes back on the answer's event.
    const QString& requestId() const { return _requestId; }

    const OptionalText& units() const { return _options.units; }
    void setUnits(const OptionalText& units) { _options.units = units; }
    int maxMatches() const { return _options.maxMatches; }
    void setMaxMatches(int maxMatches) { _options.maxMatches = maxMatches; }
    int currentPage() const { return _options.currentPage; }
    void setCurrentPage(int currentPage) { _options.currentPage = currentPage; }
    int pageSize() const { return _options.pageSize; }
    void setPageSize(int pageSize) { _options.pageSize = pageSize; }
    const OptionalText& ambiguities() const { return _options.ambiguities; }
    void setAmbiguities(const OptionalText& ambiguities) { _options.ambiguities = ambiguities; }
    const OptionalText& pageKey() const { return _options.pageKey; }
    void setPageKey(const OptionalText& pageKey) { _options.pageKey = pageKey; }

    std::vector<SearchMapData> mapDataList;
    std::vector<SearchRemoteData> remoteDataList;
    std::vector<SearchHostedData> hostedDataList;

    // Library-internal

    /// Appends the options, the data sources and then the kind's own elements.
    void appendXml(XmlElement search) const;

protected:
    SearchRequestCommon();

    // Each kind makes public those of these that its search reads.
    std::optional<double> radius() const { return _options.radius; }
    void setRadius(std::optional<double> radius) { _options.radius = radius; }
    std::optional<double> width() const { return _options.width; }
    void setWidth(std::optional<double> width) { _options.width = width; }
    std::optional<double> bufferedWidth() const { return _options.bufferedWidth; }
    void setBufferedWidth(std::optional<double> bufferedWidth) { _options.bufferedWidth = bufferedWidth; }

private:
    virtual void appendOwnXml(XmlElement search) const = 0;

    QString _requestId;
    SearchOptions _options;
};

/// Searches around an address or a point.
class SearchRequestRadius : public SearchRequestCommon {
public:
    explicit SearchRequestRadius(std::optional<SearchLocation> origin = {},
                                 double radius = SearchOptions::DEFAULT_RADIUS);

    using SearchRequestCommon::radius, SearchRequestCommon::setRadius;

    std::optional<SearchLocation> origin;

private:
    void appendOwnXml(XmlElement search) const override;
};

/// Searches inside a rectangle, given as such or by exactly two corner locations.
class SearchRequestRectangle : public SearchRequestCommon {
public:
    explicit SearchRequestRectangle(std::optional<RectLL> boundingBox = {},
                                    std::vector<SearchLocation> locations = {});

    std::optional<RectLL> boundingBox;
    std::vector<SearchLocation> locations;

private:
    void appendOwnXml(XmlElement search) const override;
};

/// Searches inside a polygon, given by points or by locations. The ring of points is closed when it is sent.
class SearchRequestPolygon : public SearchRequestCommon {
public:
    explicit SearchRequestPolygon(LatLngCollection polygon = {}, std::vector<SearchLocation> locations = {});

    LatLngCollection polygon;
    std::vector<SearchLocation> locations;

private:
    void appendOwnXml(XmlElement search) const override;
};

/// Searches along a line, or along the route of a directions session.
class SearchRequestCorridor : public SearchRequestCommon {
public:
    explicit SearchRequestCorridor(OptionalText sessionId = {}, LatLngCollection line = {});

    using SearchRequestCommon::bufferedWidth, SearchRequestCommon::setBufferedWidth;
    using SearchRequestCommon::width, SearchRequestCommon::setWidth;

    OptionalText sessionId;
    LatLngCollection line;

private:
    void appendOwnXml(XmlElement search) const override;
};

/// The plain search, whose kind the service works out from the shape.
class SearchRequestBase : public SearchRequestCommon {
public:
    using ShapePoints = std::variant<std::monostate, QString, LatLngCollection>;

    explicit SearchRequestBase(ShapePoints shapePoints = {});

    using SearchRequestCommon::bufferedWidth, SearchRequestCommon::setBufferedWidth;
    using SearchRequestCommon::radius, SearchRequestCommon::setRadius;
    using SearchRequestCommon::width, SearchRequestCommon::setWidth;

    ShapePoints shapePoints;

private:
    void appendOwnXml(XmlElement search) const override;
};

/// Fetches records by their ids.
class SearchRequestRecordInfo : public SearchRequestCommon {
public:
    explicit SearchRequestRecordInfo(QStringList recordInfoIds = {});

    QStringList recordInfoIds;

private:
    void appendOwnXml(XmlElement search) const override;
};

} // namespace kestrin::maplib
