#pragma once

#include "app/navigation/View.h"

#include <QStringList>

namespace kestrin::app {

class RadioGroup;
class ToggleSwitch;

/// A screen whose controls show the settings when it is activated and are stored when it is left.
class SettingsView : public View {
public:
    void onViewActivate() override;
    void onViewDeactivate() override;

protected:
    SettingsView(KestrinMobileApp& app, const QString& title);

    /// The column that the screen's cards go into.
    QVBoxLayout& column() const { return _column; }

    /// Ties a control to a setting, in the order in which they are then shown and stored.
    void bind(std::function<void()> show, std::function<void()> store);

    static RadioGroup* addChoices(QVBoxLayout& card, const QString& caption, const QString& name,
                                  const QStringList& values);
    /// These add a control that is bound already.
    RadioGroup* addChoices(QVBoxLayout& card, const QString& caption, const QString& name,
                           const QStringList& values, QString& setting);
    ToggleSwitch* addSwitch(QVBoxLayout& card, const QString& label, const QString& name, bool& setting);
    void addUnitSwitch(QVBoxLayout& card);

private:
    struct Binding {
        std::function<void()> show;
        std::function<void()> store;
    };

    QVBoxLayout& _column;
    std::vector<Binding> _bindings;
};

} // namespace kestrin::app
