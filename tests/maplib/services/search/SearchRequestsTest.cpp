/*
 * Checks the address and the XML body that a Search client posts for the different kinds of
 * request. The fixture points Config::SEARCH_URL at a test address and resets Config afterwards,
 * as that value is shared with other tests. One test compares a full document word for word; the
 * other uses sent(), which removes the wrapping element and the default options so that what a
 * kind adds stands out.
 */
#include "maplib/Config.h"
#include "maplib/services/search/Search.h"
#include "support/RuntimeTest.h"

namespace kestrin::maplib {
namespace {

const LatLng A(1, 2);
const LatLng B(-3.5, 4);
const QString A_XML = "<latLng><lat>1</lat><lng>2</lng></latLng>";
const QString B_XML = "<latLng><lat>-3.5</lat><lng>4</lng></latLng>";
const QString DEFAULT_OPTIONS = "<options><units>m</units><shapeFormat>raw</shapeFormat></options>";

class SearchRequestsTest : public RuntimeTest {
protected:
    // Runs after the client member has been built, so the address set here matters only because
    // the client looks it up when it sends.
    void SetUp() override { Config::SEARCH_URL = "http://maps.test/search/"; }
    void TearDown() override { Config::reset(); }

    /// The path and what the document holds, but for default options.
    QString sent(const auto& request)
    {
        client.search(request);
        const HttpRequest& posted = http.last().request;
        // The text after the last slash, up to the question mark, is the path:
        // .../search/radius?key=k gives radius. This relies on a query without slashes. The
        // options are removed only if they equal the defaults exactly, so any other set stays
        // visible in the result.
        return posted.url.section('/', -1).section('?', 0, 0) + ":" +
               QString(posted.body).remove("<search>").remove("</search>").remove(DEFAULT_OPTIONS);
    }

    Search client{"k"};
};

TEST_F(SearchRequestsTest, PostsOptionsThenSourcesThenTheOrigin)
{
    // The document has an order of its own, whatever the order of the setters: the radius given
    // here first is written after the page size, and the map data set last comes before the other
    // sources.
    SearchRequestRadius request("1 <Main> St", 2.5);
    request.setUnits(Search::UNITS_KILOMETERS);
    request.setAmbiguities("allow");
    request.setMaxMatches(10);
    request.setCurrentPage(2);
    request.setPageSize(5);
    request.setPageKey("p");
    // quoted() doubles the apostrophe and adds the outer quotes; the ampersand is escaped later,
    // when the XML is written. The empty second source still gets an element.
    request.hostedDataList = {{"places", "N LIKE " + SearchHostedData::quoted("%Jo's & Co%"), {"N", "ZIP"}},
                              {}};
    request.remoteDataList = {{"r", "", {A}}};
    request.mapDataList = {{"roads", {7, 8}}};
    client.search(request);

    const HttpRequest& posted = http.last().request;
    EXPECT_EQ(posted.url, "http://maps.test/search/radius?key=k&inFormat=xml&outFormat=xml");
    EXPECT_EQ(posted.method, HttpRequest::Method::Post);
    EXPECT_EQ(posted.contentType, "text/xml");
    EXPECT_EQ(
        QString(posted.body),
        "<search><options><units>k</units><shapeFormat>raw</shapeFormat><ambiguities>allow</ambiguities>"
        "<maxMatches>10</maxMatches><currentPage>2</currentPage><pageSize>5</pageSize>"
        "<radius>2.5</radius><pageKey>p</pageKey></options>"
        "<mapDataList><mapData><name>roads</name><dts><dt>7</dt><dt>8</dt></dts></mapData></mapDataList>"
        "<remoteDataList><remoteData><key>r</key><shapePoints>" +
            A_XML +
            "</shapePoints></remoteData></remoteDataList>"
            "<hostedDataList><hostedData><name>places</name>"
            "<extraCriteria>N LIKE '%Jo''s &amp; Co%'</extraCriteria>"
            "<fields><field>N</field><field>ZIP</field></fields></hostedData><hostedData/></hostedDataList>"
            "<origin>1 &lt;Main&gt; St</origin></search>");
}

TEST_F(SearchRequestsTest, EachKindWritesItsOwnElementsToItsOwnPath)
{
    const QString locations = "<locations><location>Ash</location><location>1,2</location></locations>";
    EXPECT_EQ(sent(SearchRequestRadius(A)), "radius:<origin>" + A_XML + "</origin>");
    EXPECT_EQ(sent(SearchRequestRadius("")), "radius:");
    EXPECT_EQ(sent(SearchRequestRectangle(RectLL(A, B), {"Ash", A})), "rectangle:<boundingBox><ul>" + A_XML +
                                                                          "</ul><lr>" + B_XML +
                                                                          "</lr></boundingBox>" + locations);
    // Without a box the locations are dropped as well, so nothing but the path remains.
    EXPECT_EQ(sent(SearchRequestRectangle({}, {"Ash", A, B})), "rectangle:");
    // The first corner is repeated at the end to close the ring: A, B becomes A, B, A.
    EXPECT_EQ(sent(SearchRequestPolygon({A, B}, {"Ash", A})),
              "polygon:<polygon>" + A_XML + B_XML + A_XML + "</polygon>" + locations);
    EXPECT_EQ(sent(SearchRequestPolygon()), "polygon:");
    EXPECT_EQ(sent(SearchRequestCorridor("s", {B})),
              "corridor:<line>" + B_XML + "</line><sessionId>s</sessionId>");
    EXPECT_EQ(sent(SearchRequestBase()), "search:");
    // An empty collection still writes its element, unlike a request made without any shape
    // points.
    EXPECT_EQ(sent(SearchRequestBase(LatLngCollection())), "search:<shapePoints/>");
    EXPECT_EQ(sent(SearchRequestBase("1,2")), "search:<shapePoints>1,2</shapePoints>");
    EXPECT_EQ(sent(SearchRequestRecordInfo({"a", "b"})), "recordInfo:<ids><id>a</id><id>b</id></ids>");

    SearchRequestCorridor corridor;
    // An empty unit and a width of 0 count as not set and are left out, while 0.25 is written.
    // These options differ from the defaults, so sent() leaves them in.
    corridor.setUnits("");
    corridor.setWidth(0);
    corridor.setBufferedWidth(0.25);
    EXPECT_EQ(
        sent(corridor),
        "corridor:<options><shapeFormat>raw</shapeFormat><bufferedWidth>0.25</bufferedWidth></options>");
}

} // namespace
} // namespace kestrin::maplib
