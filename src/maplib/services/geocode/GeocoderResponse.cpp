/*
 * Reads the results of an answer, joins their candidates into one flat list and makes map POIs
 * from that list on demand. The candidate limit works on each result separately, before the lists
 * are joined, so a batch of three with a limit of 2 can yield six.
 */
#include "maplib/services/geocode/GeocoderResponse.h"

#include "maplib/Config.h"
#include "maplib/services/NumberedPin.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/text/SimpleHtml.h"

namespace kestrin::maplib {
namespace {

QString titleOf(const GeocoderLocation& candidate)
{
    const QString city = candidate.city().value_or("");
    const QString state = candidate.state().value_or("");
    const QString postalCode = candidate.postalCode.value_or("");
    // Gives "Ashford, KS 67000" when all parts are there. If city or state is missing, a single
    // space takes the place of the comma.
    return city + (city.isEmpty() || state.isEmpty() ? " " : ", ") + state +
           (postalCode.isEmpty() ? "" : " " + postalCode);
}

std::shared_ptr<Poi> makePoi(const GeocoderLocation& candidate, const LatLng& position,
                             std::shared_ptr<MapIcon> icon)
{
    auto poi = std::make_shared<Poi>(position, std::move(icon));
    // Escaped once here, then reused for the title, the content and the rollover; the street is
    // escaped separately below.
    const QString title = escapeHtml(titleOf(candidate));
    poi->setInfoWindowTitleText(title);
    poi->setInfoContent(escapeHtml(candidate.street.value_or("")) + "\n" + title +
                        "\n\nLatLng: " + position.toString() + "\n\n");
    if (!Config::IS_MOBILE) {
        poi->setDraggable(true);
        poi->setSnapback(true);
        poi->setRolloverContent(title);
    }
    return poi;
}

std::vector<std::shared_ptr<Poi>> makePois(const std::vector<GeocoderLocation>& candidates)
{
    std::vector<std::shared_ptr<Poi>> pois;
    for (const GeocoderLocation& candidate : candidates) {
        if (candidate.displayLatLng) {
            // A lone candidate gets no numbered pin. The number counts the POIs made so far, so of
            // three candidates whose second has no display position, the others are numbered 1 and
            // 2 without a gap.
            auto icon = candidates.size() > 1 ? makeNumberedPin(int(pois.size()) + 1) : nullptr;
            pois.push_back(makePoi(candidate, *candidate.displayLatLng, std::move(icon)));
        }
    }
    return pois;
}

} // namespace

GeocoderResult GeocoderResult::fromXml(const XmlElement& element, SharedTexts& texts, int mostCandidates)
{
    const XmlElement provided = element.child("providedLocation");
    auto candidates = element.children("locations/location");
    // Both 0 and NO_LIMIT, which is -1, keep all candidates. Otherwise the first ones stay, in the
    // service's order.
    if (mostCandidates > 0 && std::ssize(candidates) > mostCandidates) {
        candidates.resize(size_t(mostCandidates));
    }
    return {provided ? GeocoderLocation::fromXml(provided, texts) : GeocoderLocation(),
            readRecords<GeocoderLocation>(candidates, texts)};
}

GeocoderResponse::GeocoderResponse(const XmlElement& xml, int mostCandidates) : ServiceResponse(xml)
{
    // One text pool serves all results, so texts can be shared across them as well as within one.
    SharedTexts texts;
    for (const XmlElement& result : xml.children("results/result")) {
        _results.push_back(GeocoderResult::fromXml(result, texts, mostCandidates));
    }
    for (const GeocoderResult& result : _results) {
        _locations.insert(_locations.end(), result.locations.begin(), result.locations.end());
    }
}

GeocoderOptions GeocoderResponse::options() const
{
    const XmlElement echoed = xml().child("options");
    return echoed ? GeocoderOptions::fromXml(echoed) : GeocoderOptions();
}

const std::vector<std::shared_ptr<Poi>>& GeocoderResponse::pois() const
{
    // Later calls return the same POIs, so setLocations affects them only if it comes before the
    // first call.
    if (!_pois) {
        _pois = makePois(_locations);
    }
    return *_pois;
}

} // namespace kestrin::maplib
