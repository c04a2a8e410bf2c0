/*
 * Turns a route's answer into a summary card and a list of maneuvers. The constructor reads the
 * maneuvers first; the rows, the taps and the icon callbacks all look them up in that vector
 * afterwards. Icons come through one loader per address, which hands its picture to each row that
 * uses it.
 */
#include "app/views/DirectionsResultView.h"

#include "app/Presentation.h"
#include "app/skins/Theme.h"
#include "app/views/DirectionsManeuverView.h"
#include "app/widgets/Controls.h"
#include "app/widgets/ItemList.h"
#include "maplib/services/ServiceXml.h"

namespace kestrin::app {
namespace {

constexpr int ICON_SIDE = 28;

void addSummary(QVBoxLayout& card, const RouteResult& route)
{
    const QString distance = formatDistance(route.xml.numberAt("route/distance").value_or(0), route.unit);
    card.setSpacing(theme::dp(4));
    addLabel(card, "From:  " + route.from, LabelLook::Body, "lblFrom");
    addLabel(card, "To:  " + route.to, LabelLook::Body, "lblTo");
    addDivider(card);
    addLabel(card, "Total Time:  " + maplib::serviceText(route.xml.child("route/formattedTime")),
             LabelLook::Detail, "lblTime");
    addLabel(card, "Total Distance:  " + distance, LabelLook::Detail, "lblDistance");
}

} // namespace

DirectionsResultView::DirectionsResultView(KestrinMobileApp& app, const RouteResult& route)
    : View(app, "Directions"), _maneuvers(Maneuver::readAll(route.xml, route.unit))
{
    addActionButton("btnMap", Screen::Maps);
    QVBoxLayout& column = addScrollingColumn(contentLayout());
    addSummary(addCard(column), route);
    makeDirectionsList(column);
}

void DirectionsResultView::makeDirectionsList(QVBoxLayout& column)
{
    _lstDirections =
        addWidget<ItemList>(addListCard(column), "lstDirections", theme::dp(ICON_SIDE),
                            [this](int row) { push<DirectionsManeuverView>(_maneuvers.at(row)); });
    for (const Maneuver& maneuver : _maneuvers) {
        _lstDirections->addRow({.text = QString::number(maneuver.number) + ". " + maneuver.text,
                                .detail = maneuver.hasDistance() ? maneuver.distance : QString()});
        // Called once the row exists, as the loaded icon is set on it.
        loadIcon(maneuver.iconUrl);
    }
    _lstDirections->showAllRows();
}

void DirectionsResultView::loadIcon(const QString& url)
{
    // An address already in the map has its loader, and that loader's callback serves later rows
    // too.
    if (url.isEmpty() || _iconLoaders.contains(url)) {
        return;
    }
    const QSize largest = ImageLoader::largestFor(QSizeF(theme::dp(ICON_SIDE), theme::dp(ICON_SIDE)));
    // A std::map does not move its elements, so the loader stays where it is while others are
    // added.
    _iconLoaders.try_emplace(url, this).first->second.load(url, largest, [this, url](const QImage& icon) {
        for (const Maneuver& maneuver : _maneuvers) {
            if (maneuver.iconUrl == url) {
                // Relies on numbers that count from 1 in list order: maneuver 3 sits in row 2.
                _lstDirections->setRowIcon(maneuver.number - 1, icon);
            }
        }
    });
}

} // namespace kestrin::app
