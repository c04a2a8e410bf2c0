/*
 * Builds the place search settings: two number fields, a unit switch and the look of the circle.
 * Each number field ties its text to an integer in the app's settings through a pair of functions
 * given to bind; on the way back typedInteger makes an integer of whatever was typed.
 */
#include "app/views/ConfigureSearchView.h"

#include "app/KestrinMobileApp.h"
#include "app/skins/Theme.h"
#include "app/widgets/Controls.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/ToggleSwitch.h"
#include "runtime/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace kestrin::app {
namespace {

/// Reads a decimal or "0x" hexadecimal number, drops its fraction and wraps it into 32 bits. Anything else is
/// 0.
int typedInteger(const QString& text)
{
    static const QRegularExpression hexadecimal(R"(^\s*([+-]?)0[xX]([0-9a-fA-F]+)\s*$)");
    constexpr int HEX_DIGITS = 8;
    constexpr double WRAP = 4294967296.0;
    if (const auto match = hexadecimal.match(text); match.hasMatch()) {
        // Keeping the last eight digits keeps the low 32 bits and cannot overflow: "0x1FFFFFFFF"
        // is read as FFFFFFFF and becomes -1.
        return int((match.captured(1) + match.captured(2).right(HEX_DIGITS)).toLongLong(nullptr, 16));
    }
    // fmod brings the value within reach of the integer casts and keeps its sign; 4294967297.5
    // gives 1.
    return int(toInt64(std::fmod(parseNumber(text).value_or(0), WRAP)));
}

} // namespace

ConfigureSearchView::ConfigureSearchView(KestrinMobileApp& app) : SettingsView(app, "Search Config")
{
    addActionButton("btnSearch", Screen::Search);

    QVBoxLayout& limits = addCard(column());
    addNumberField(limits, "Most results", "txtMaxSearchResults", app.settings.searchMaxMatches);
    addNumberField(limits, "Search radius", "txtSearchRadius", app.settings.searchRadius);
    addUnitSwitch(limits);

    QVBoxLayout& circle = addCard(column());
    const ToggleSwitch* swhOverlay =
        addSwitch(circle, "Show radius on map", "swhOverlay", app.settings.searchShowOverlay);
    RadioGroup* rdgColor = addChoices(circle, "Circle color", "rdgColor", {"blue", "red", "yellow"},
                                      app.settings.searchOverlayColor);
    // The toggled signal comes only with a change, so the first state has to be set by hand.
    rdgColor->setEnabled(swhOverlay->isChecked());
    connect(swhOverlay, &QAbstractButton::toggled, rdgColor, &QWidget::setEnabled);
}

void ConfigureSearchView::addNumberField(QVBoxLayout& card, const QString& label, const QString& name,
                                         int& setting)
{
    QLineEdit* field = addTextInput(addLabelledRow(card, label), name);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(theme::dp(92));
    // Both lambdas refer to the setting itself, not to a copy, so it must outlive them.
    bind([field, &setting] { field->setText(QString::number(setting)); },
         [field, &setting] { setting = typedInteger(field->text()); });
}

} // namespace kestrin::app
