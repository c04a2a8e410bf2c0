#pragma once

#include "app/navigation/View.h"

class QLabel;
class QLineEdit;

namespace kestrin::maplib {
class Geocoder;
class GeocoderEvent;
class Search;
class SearchEvent;
class SearchRequestRadius;
} // namespace kestrin::maplib

namespace kestrin::app {

/// Finds the places around an origin whose name holds a term; without a term it looks the origin up as an
/// address. Either answer opens the results list.
class SearchView : public View {
public:
    explicit SearchView(KestrinMobileApp& app);
    ~SearchView() override;

    void onViewActivate() override;
    void onViewDeactivate() override;

private:
    QLineEdit* addInput(QVBoxLayout& form, const QString& name, const QString& placeholder);
    void saveInputs();
    bool originIsCurrentLocation() const;

    /// Hands the radius, the number of results and the unit to the request.
    /// The largest number of results that a search or an address lookup asks for, and that the list shows.
    int mostResults() const;
    void setSearchProperties();
    void doSearch();
    void searchForTerm();
    void chooseOrigin();
    void showCurrentLocation();
    void doGeocode();

    void onSearchResponse(const maplib::SearchEvent& event);
    void onGeocodeResponse(const maplib::GeocoderEvent& event);
    void onSearchError();
    void showError(const QString& text);

    QLineEdit* _term = nullptr;
    QLineEdit* _origin = nullptr;
    QLabel* _error = nullptr;
    /// The clients and the request exist only while the screen is active, the geocoder from the first
    /// address lookup on.
    std::unique_ptr<maplib::Search> _search;
    std::unique_ptr<maplib::SearchRequestRadius> _request;
    std::unique_ptr<maplib::Geocoder> _geocoder;
};

} // namespace kestrin::app
