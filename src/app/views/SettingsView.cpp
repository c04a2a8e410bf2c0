/*
 * Keeps the controls of a settings screen in step with the settings through pairs of callbacks. A
 * derived screen adds its controls in its constructor, and each bound control leaves one pair that
 * shows the setting and one that stores it. Activation runs the first of every pair and
 * deactivation the second, so a change reaches the settings only when the screen is left.
 */
#include "app/views/SettingsView.h"

#include "app/KestrinMobileApp.h"
#include "app/skins/ToggleSkin.h"
#include "app/widgets/Controls.h"
#include "app/widgets/RadioGroup.h"

namespace kestrin::app {

SettingsView::SettingsView(KestrinMobileApp& app, const QString& title)
    : View(app, title), _column(addScrollingColumn(contentLayout()))
{
}

void SettingsView::onViewActivate()
{
    for (const Binding& binding : _bindings) {
        binding.show();
    }
}

void SettingsView::onViewDeactivate()
{
    for (const Binding& binding : _bindings) {
        binding.store();
    }
}

void SettingsView::bind(std::function<void()> show, std::function<void()> store)
{
    _bindings.push_back({std::move(show), std::move(store)});
}

RadioGroup* SettingsView::addChoices(QVBoxLayout& card, const QString& caption, const QString& name,
                                     const QStringList& values)
{
    addLabel(card, caption, LabelLook::Caption);
    return addWidget<RadioGroup>(card, name, values);
}

RadioGroup* SettingsView::addChoices(QVBoxLayout& card, const QString& caption, const QString& name,
                                     const QStringList& values, QString& setting)
{
    RadioGroup* group = addChoices(card, caption, name, values);
    // The setting is captured by reference, so it must live as long as this view. The same holds
    // for the switches below.
    bind([group, &setting] { group->setSelectedValue(setting); },
         [group, &setting] { setting = group->selectedValue(); });
    return group;
}

ToggleSwitch* SettingsView::addSwitch(QVBoxLayout& card, const QString& label, const QString& name,
                                      bool& setting)
{
    auto* toggle = addWidget<ToggleSwitch>(addLabelledRow(card, label), name);
    bind([toggle, &setting] { toggle->setChecked(setting); },
         [toggle, &setting] { setting = toggle->isChecked(); });
    return toggle;
}

void SettingsView::addUnitSwitch(QVBoxLayout& card)
{
    using maplib::DistanceUnits;
    auto* toggle = addWidget<ToggleSwitch>(addLabelledRow(card, "Distance unit"), "swhUnits", ToggleSkin());
    DistanceUnits& unit = app().settings.distanceUnit;
    // On stands for miles and off for kilometres, so a unit other than miles shows as off and is
    // stored as kilometres.
    bind([toggle, &unit] { toggle->setChecked(unit == DistanceUnits::MILES); },
         [toggle, &unit] { unit = toggle->isChecked() ? DistanceUnits::MILES : DistanceUnits::KILOMETERS; });
}

} // namespace kestrin::app
