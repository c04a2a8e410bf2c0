#pragma once

#include "app/navigation/View.h"
#include "app/search/SearchItem.h"
#include "app/search/SearchShapes.h"

namespace kestrin::app {

/// What one search or address lookup found, in the order of the answer.
struct SearchFindings {
    std::vector<SearchItem> items;
    /// The star and the circle, if there are any, and then the pins.
    Shapes shapes;
};

/// Lists what a search found. A row opens its location, and the action button shows all of them on the map.
class SearchResultsListView : public View {
public:
    SearchResultsListView(KestrinMobileApp& app, std::shared_ptr<const SearchFindings> findings);

private:
    void openLocation(int index);
    void showResultsOnMap();

    std::shared_ptr<const SearchFindings> _findings;
};

} // namespace kestrin::app
