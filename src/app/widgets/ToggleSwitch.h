#pragma once

#include <QAbstractButton>

namespace kestrin::app {

struct SwitchSkin {
    QString onText = "On";
    QString offText = "Off";
    /// Keeps the switch coloured while it is off, for two states of equal rank.
    bool offIsAChoice = false;
};

/// A switch that reads its state beside its thumb. "On" is `isChecked`.
class ToggleSwitch : public QAbstractButton {
public:
    explicit ToggleSwitch(const QString& name, SwitchSkin skin = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SwitchSkin _skin;
};

} // namespace kestrin::app
