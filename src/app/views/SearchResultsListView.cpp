/*
 * Lists the findings of one search, which it shares and does not change. Rows are added in the
 * order of the items, so a row's index is also the index of its item when it is tapped. The list
 * and the map draw on the same findings: one tap opens a single location, and the action button
 * puts all the shapes on the map.
 */
#include "app/views/SearchResultsListView.h"

#include "app/views/LocationView.h"
#include "app/widgets/Controls.h"
#include "app/widgets/ItemList.h"

namespace kestrin::app {
namespace {

ListRow rowOf(const SearchItem& item)
{
    QStringList details{item.street(), item.distanceText()};
    // An item without a street or a distance would otherwise leave a stray dot beside the other
    // part.
    details.removeAll(QString());
    return {.text = item.name(), .detail = details.join(" · ")};
}

} // namespace

SearchResultsListView::SearchResultsListView(KestrinMobileApp& app,
                                             std::shared_ptr<const SearchFindings> findings)
    : View(app, "Search Results"), _findings(std::move(findings))
{
    addActionButton("btnMap", "Map", "action_map.png", [this] { showResultsOnMap(); });
    auto* list =
        addWidget<ItemList>(contentLayout(), "lstResults", 0, [this](int index) { openLocation(index); });
    for (const SearchItem& item : _findings->items) {
        list->addRow(rowOf(item));
    }
    if (_findings->items.empty()) {
        list->hide();
        addLabel(addCard(addScrollingColumn(contentLayout())), "No results were found.", LabelLook::Body,
                 "lblEmpty");
    }
}

void SearchResultsListView::openLocation(int index)
{
    setBusy(true);
    push<LocationView>(_findings->items.at(size_t(index)));
}

void SearchResultsListView::showResultsOnMap()
{
    setBusy(true);
    // The shapes are handed over before the map screen is pushed.
    showOnMap(app(), _findings->shapes);
    push(factoryOf(Screen::Maps));
}

} // namespace kestrin::app
