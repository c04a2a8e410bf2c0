#pragma once

#include "app/navigation/View.h"
#include "app/search/SearchItem.h"

namespace kestrin::app {

class ItemList;

/// Shows one place or address and offers what can be done with it: the map, directions, a call and an e-mail.
/// An action for which the item lacks the data is left out.
class LocationView : public View {
public:
    LocationView(KestrinMobileApp& app, SearchItem item);

private:
    void addEntries();
    void addEntry(const QString& label, const QString& icon, std::function<void()> action);
    void onShowOnMapClick();
    void getDirections(const QString& from, const QString& to);

    SearchItem _item;
    ItemList* _list = nullptr;
    /// In the order of the list's rows.
    std::vector<std::function<void()>> _actions;
};

} // namespace kestrin::app
