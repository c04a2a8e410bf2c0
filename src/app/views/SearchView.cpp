/*
 * Runs a search for places by name around an origin, or looks an address up, and opens the results
 * list with what comes back. The button and the return key both end in one method that saves the
 * inputs and picks the path: a name search, the current location or an address lookup. The answers
 * arrive later as events, which build findings for the list or show an error. Clients and request
 * are made on activation or first use and dropped on deactivation, so the methods that use them
 * count on the screen being active.
 */
#include "app/views/SearchView.h"

#include "app/KestrinMobileApp.h"
#include "app/views/SearchResultsListView.h"
#include "app/widgets/Controls.h"
#include "maplib/mobility/TextUtil.h"
#include "maplib/services/geocode/Geocoder.h"
#include "maplib/services/search/Search.h"
#include "maplib/tilemap/TileMap.h"
#include "runtime/Log.h"

#include <span>

namespace kestrin::app {

using namespace maplib;

namespace {

constexpr const char* NO_RESULTS = "Error\n\nNo results were found.";
constexpr const char* SEARCH_FAILED =
    "An error occurred, please verify the information and try your search again.";
constexpr const char* NO_SENSOR = "GPS is not supported or enabled on this device.";

// Gives no shapes when the answer names no origin or one without coordinates. The circle takes the
// radius that the answer echoes if that is above zero, and otherwise the one in the settings: an
// echoed 5 is drawn as 5, an echoed 0 or none at all as the setting.
Shapes originShapesOf(const SearchResponseRadius& response, const Settings& settings)
{
    const auto& origin = response.origin();
    if (!origin || !origin->latLng) {
        return {};
    }
    const double echoed = response.echoesOptions() ? response.radius().value_or(0) : 0;
    return makeOriginShapes(*origin->latLng, echoed > 0 ? echoed : settings.searchRadius, settings);
}

/// The first of an answer's records, no more than a request asked for; a request with no number asks for all.
template <class Record>
std::span<const Record> asked(const std::vector<Record>& records, int most)
{
    // With a limit of 10, 25 records give 10 and 4 records give 4. The sign is tested before the
    // cast, since a negative number would turn into a huge size. The span only refers to the
    // records, so the answer must outlive it.
    return std::span(records).first(most > 0 ? std::min(records.size(), size_t(most)) : records.size());
}

} // namespace

SearchView::SearchView(KestrinMobileApp& app) : View(app, "Search")
{
    addActionButton("btnConfig", Screen::ConfigureSearch);
    QVBoxLayout& column = addScrollingColumn(contentLayout());
    QVBoxLayout& form = addCard(column);
    addLabel(form, "What are you looking for?", LabelLook::Caption, "lblPrompt");
    _term = addInput(form, "txtSearchTerm", "Name of a place");
    addLabel(form, "Near where?", LabelLook::Caption, "lblLocation");
    _origin = addInput(form, "txtSearchOrigin", "Address or \"current location\"");
    addLabel(form, "Without a name, the address is looked up.", LabelLook::Detail);
    addButton(column, "btnSearch", "Search", [this] { doSearch(); });
    _error = addErrorLabel(column);
}

// Defined here because the header only declares the classes that the unique pointers hold, and
// deleting them needs their full definitions.
SearchView::~SearchView() = default;

void SearchView::onViewActivate()
{
    _term->setFocus();
    _term->setText(app().searchTerm);
    _origin->setText(app().searchLocation);

    _request = std::make_unique<SearchRequestRadius>();
    _search = std::make_unique<Search>(app().key());
    _search->addEventListener(SearchEvent::SEARCH_RESPONSE, this, &SearchView::onSearchResponse);
    _search->addEventListener(SearchEvent::SEARCH_ERROR_EVENT, this, &SearchView::onSearchError);
    _search->addEventListener(SearchEvent::HTTP_ERROR_EVENT, this, &SearchView::onSearchError);
    // Writes into the request, so it has to come after the request is made.
    setSearchProperties();
}

void SearchView::onViewDeactivate()
{
    saveInputs();
    _search.reset();
    _request.reset();
    // The limit on results is fixed when the geocoder is built, so dropping it here lets the next
    // visit pick up a changed setting.
    _geocoder.reset();
    setBusy(false);
}

QLineEdit* SearchView::addInput(QVBoxLayout& form, const QString& name, const QString& placeholder)
{
    QLineEdit* input = addTextInput(form, name, placeholder);
    // An error belongs to the inputs that caused it and goes as soon as either of them is edited.
    connect(input, &QLineEdit::textChanged, this, [this] { _error->hide(); });
    // Guarded in the same way as a tap on the button, which gets its guard from `onTap`.
    connect(input, &QLineEdit::returnPressed, this, [this] { runGuarded([this] { doSearch(); }); });
    return input;
}

void SearchView::saveInputs()
{
    app().searchTerm = _term->text();
    app().searchLocation = _origin->text();
}

bool SearchView::originIsCurrentLocation() const
{
    // Case and spaces do not count, so "Current Location" and "currentlocation" both match.
    return TextUtil::removeSpaces(_origin->text().toLower()) == "currentlocation";
}

void SearchView::doSearch()
{
    // While the screen is inactive there is no request and no search client to work with.
    if (!isActive()) {
        return;
    }
    setBusy(true);
    saveInputs();
    // A name always leads to a name search, whatever the origin says. Without one, "current
    // location" goes to the map, and anything else, an empty origin included, is looked up as an
    // address.
    if (!_term->text().isEmpty()) {
        searchForTerm();
    } else if (originIsCurrentLocation()) {
        showCurrentLocation();
    } else {
        doGeocode();
    }
}

void SearchView::doGeocode()
{
    if (!_geocoder) {
        _geocoder = std::make_unique<Geocoder>(app().key(), GeocoderOptions(mostResults()));
        _geocoder->addEventListener(GeocoderEvent::GEOCODE_RESPONSE, this, &SearchView::onGeocodeResponse);
        _geocoder->addEventListener(GeocoderEvent::GEOCODE_ERROR_EVENT, this, &SearchView::onSearchError);
        _geocoder->addEventListener(GeocoderEvent::HTTP_ERROR_EVENT, this, &SearchView::onSearchError);
    }
    _geocoder->geocode(_origin->text());
}

int SearchView::mostResults() const
{
    // Zero or less in the settings means no limit, which the geocoder expresses with its own
    // constant.
    const int most = app().settings.searchMaxMatches;
    return most > 0 ? most : GeocoderOptions::NO_LIMIT;
}

void SearchView::setSearchProperties()
{
    const Settings& settings = app().settings;
    _request->setRadius(settings.searchRadius);
    _request->setMaxMatches(settings.searchMaxMatches);
    _request->setUnits(settings.distanceUnit == DistanceUnits::MILES ? Search::UNITS_MILES
                                                                     : Search::UNITS_KILOMETERS);
}

void SearchView::searchForTerm()
{
    const Settings& settings = app().settings;
    // Taken from the settings again for each search, as the request is reused while the screen
    // stays active.
    setSearchProperties();
    // The percent signs let the term stand anywhere in the name: "park" becomes the pattern
    // "%park%".
    _request->hostedDataList = {
        {settings.searchDataBase, "N LIKE " + SearchHostedData::quoted("%" + _term->text() + "%")}};
    chooseOrigin();
    _search->search(*_request);
}

void SearchView::chooseOrigin()
{
    if (!originIsCurrentLocation()) {
        _request->origin = _origin->text();
    } else if (app().gpsIsSupported()) {
        app().setGpsLatLng();
        _request->origin = app().gpsLatLng();
    } else {
        // Without GPS the centre of the map stands in as the origin. The search still goes ahead
        // from there, and the message tells the user why the origin differs from what was typed.
        _request->origin = app().map()->center();
        showError(NO_SENSOR);
    }
}

void SearchView::showCurrentLocation()
{
    if (!app().gpsIsSupported()) {
        app().removeShapesFromMap();
        showError(NO_SENSOR);
        return;
    }
    app().setGpsLatLng();
    // The position can still be unset after it was asked for, and then there is no point to show.
    if (!app().gpsLatLng()) {
        showError(SEARCH_FAILED);
        return;
    }
    app().addGpsPoi();
    open(Screen::Maps);
}

void SearchView::onSearchResponse(const SearchEvent& event)
{
    // The reference cast throws `std::bad_cast` if the answer is of another kind.
    const auto& response = dynamic_cast<const SearchResponseRadius&>(*event.searchResponse);
    if (response.results().empty()) {
        showError(NO_RESULTS);
        return;
    }
    const auto found = std::make_shared<SearchFindings>();
    // The limit is read from the request that was sent, so the list holds no more than was asked
    // for even if the answer does.
    for (const SearchResult& result : asked(response.results(), _request->maxMatches())) {
        found->items.emplace_back(result, app().settings.distanceUnit);
    }
    // The origin's shapes go in first and the pins are appended, which keeps the order that the
    // findings promise.
    found->shapes = originShapesOf(response, app().settings);
    std::ranges::move(makeResultPins(found->items), std::back_inserter(found->shapes));
    push<SearchResultsListView>(found);
}

void SearchView::onGeocodeResponse(const GeocoderEvent& event)
{
    // An address lookup clears the map's earlier shapes as soon as its answer is in. An answer
    // with no locations still opens the list, which then says that nothing was found.
    app().removeShapesFromMap();
    const auto found = std::make_shared<SearchFindings>();
    for (const GeocoderLocation& candidate : asked(event.geocoderResponse->locations(), mostResults())) {
        found->items.emplace_back(candidate);
    }
    found->shapes = makeResultPins(found->items);
    push<SearchResultsListView>(found);
}

void SearchView::onSearchError()
{
    showError(SEARCH_FAILED);
}

void SearchView::showError(const QString& text)
{
    setBusy(false);
    showErrorText(*_error, text);
}

} // namespace kestrin::app
