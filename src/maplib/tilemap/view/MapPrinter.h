#pragma once

#include <QImage>

namespace kestrin::maplib {

class TileMap;

/// Prints a map view, and offers that in its context menu while it is on a stage.
class MapPrinter {
public:
    explicit MapPrinter(TileMap& map) : _map(map) {}

    /// Never on a mobile or an overview map. Switching it on counts from the map's next coming onto a stage.
    bool offersMenuItem() const;
    void setOffersMenuItem(bool offers);

    /// Joins the menu of the nearest ancestor that has one, in place of its entry for printing everything.
    void addMenuItem();
    void removeMenuItem();

    void print();
    /// Keeping the proportions shortens one of the two sides.
    QImage picture(QSize size, bool keepProportions) const;

private:
    TileMap& _map;
    bool _offersMenuItem = true;
};

} // namespace kestrin::maplib
