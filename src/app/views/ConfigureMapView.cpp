/*
 * Builds the map settings screen over the app's shared settings and map. A slider step changes the
 * friction in both at once, while the zoom control is added or removed when the view deactivates.
 * The map type goes through a pair of functions given to bind, one to show it and one to store it.
 */
#include "app/views/ConfigureMapView.h"

#include "app/KestrinMobileApp.h"
#include "app/widgets/Controls.h"
#include "app/widgets/IconButton.h"
#include "app/widgets/RadioGroup.h"
#include "maplib/tilemap/TileMap.h"
#include "runtime/Numbers.h"

#include <QSlider>

namespace kestrin::app {
namespace {

/// The slider counts in hundredths, from no throw at all to one that stops almost at once.
constexpr double SLIDER_STEPS_PER_UNIT = 100;
constexpr int LOWEST_FRICTION = 100;
constexpr int HIGHEST_FRICTION = 200;

/// A map type is the first three letters of its choice.
QString mapTypeOf(const QString& choice)
{
    // "satellite" becomes "sat" and "hybrid" becomes "hyb", so no two choices may share their
    // first three letters.
    return choice.left(3).toLower();
}

// A friction of 1 or less reads as no throw, while 1.15 reads as "1.15".
QString frictionText(double friction)
{
    return friction > 1 ? formatFixed(friction, 2) : "No throw";
}

} // namespace

ConfigureMapView::ConfigureMapView(KestrinMobileApp& app) : SettingsView(app, "Map Config")
{
    addActionButton("btnMap", Screen::Maps);

    QVBoxLayout& look = addCard(column());
    addMapTypes(look);
    addSwitch(look, "Zoom buttons", "swhZoomControl", app.settings.mapUseZoomControl);
    addFrictionSlider(addCard(column()));

    auto* imgBroom =
        addWidget<IconButton>(column(), "imgBroom", "Clear the map", app.assetPath() + "broom.png",
                              app.imgSize(), IconButton::Look::Row);
    onTap(*imgBroom, [&app] { app.removeShapesFromMap(); });
}

void ConfigureMapView::onViewDeactivate()
{
    // The base class runs first, so that whatever it stores in the settings is in place before the
    // zoom setting is read.
    SettingsView::onViewDeactivate();
    if (app().settings.mapUseZoomControl) {
        app().addZoomControl();
    } else {
        app().removeZoomControl();
    }
}

void ConfigureMapView::addMapTypes(QVBoxLayout& card)
{
    const QStringList choices{"map", "satellite", "hybrid"};
    RadioGroup* rdgMapType = addChoices(card, "Map type", "rdgMapType", choices);
    const auto show = [this, rdgMapType, choices] {
        for (const QString& choice : choices) {
            if (mapTypeOf(choice) == app().map()->mapType()) {
                rdgMapType->setSelectedValue(choice);
            }
        }
    };
    bind(show, [this, rdgMapType] { app().map()->setMapType(mapTypeOf(rdgMapType->selectedValue())); });
}

void ConfigureMapView::addFrictionSlider(QVBoxLayout& card)
{
    const double friction = app().settings.mapFriction;
    QLabel* value =
        addLabel(addLabelledRow(card, "Throw friction"), frictionText(friction), LabelLook::Detail);
    value->setWordWrap(false);

    auto* sldFriction = addWidget<QSlider>(card, Qt::Horizontal);
    sldFriction->setObjectName("sldFriction");
    // The range has to precede the value: QSlider's default range ends at 99, so 115 would be
    // clamped.
    sldFriction->setRange(LOWEST_FRICTION, HIGHEST_FRICTION);
    // Rounding matters, as 1.15 * 100 gives 114.99999999999999, which truncation would turn into
    // 114. The handler is connected afterwards, so this first value writes nothing back.
    sldFriction->setValue(toInt(roundHalfUp(friction * SLIDER_STEPS_PER_UNIT)));
    connect(sldFriction, &QSlider::valueChanged, [this, value](int steps) {
        app().settings.mapFriction = steps / SLIDER_STEPS_PER_UNIT;
        app().map()->setMapFriction(app().settings.mapFriction);
        value->setText(frictionText(app().settings.mapFriction));
    });
}

} // namespace kestrin::app
