/*
 * Lays out a label and a picture for one maneuver and fills them during construction; the maneuver
 * itself is not kept.
 */
#include "app/views/DirectionsManeuverView.h"

#include "app/directions/Maneuver.h"
#include "app/widgets/Controls.h"
#include "app/widgets/RemotePicture.h"

namespace kestrin::app {
namespace {

QString describe(const Maneuver& maneuver)
{
    // This break and the one that opens each fact leave an empty line after the narrative, with
    // Distance and Time on adjoining lines.
    QString text = maneuver.text + '\n';
    if (maneuver.hasDistance()) {
        text += "\nDistance: " + maneuver.distance;
    }
    if (maneuver.takesTime()) {
        text += "\nTime: " + maneuver.time;
    }
    return text;
}

} // namespace

DirectionsManeuverView::DirectionsManeuverView(KestrinMobileApp& app, const Maneuver& maneuver)
    : View(app, "Maneuver")
{
    QVBoxLayout& card = addCard(addScrollingColumn(contentLayout()));
    QLabel* taResult = addLabel(card, {}, LabelLook::Body, "taResult");
    auto* imgMap = addWidget<RemotePicture>(card, "imgMap");
    // Without a narrative both widgets stay empty, even if there is a picture address.
    if (maneuver.text.isEmpty()) {
        return;
    }
    taResult->setText(describe(maneuver));
    if (!maneuver.mapUrl.isEmpty()) {
        imgMap->load(maneuver.mapUrl, maneuver.mapSize());
    }
}

} // namespace kestrin::app
