#pragma once

#include <QButtonGroup>
#include <QStringList>
#include <QWidget>

namespace kestrin::app {

/// A row of buttons of which at most one is chosen. Each is labelled with its value, capitalised.
class RadioGroup : public QWidget {
public:
    RadioGroup(const QString& name, QStringList values);

    /// Empty while nothing is chosen.
    QString selectedValue() const { return _values.value(_buttons.checkedId()); }
    /// A value that is not offered changes nothing.
    void setSelectedValue(const QString& value);

private:
    QStringList _values;
    QButtonGroup _buttons;
};

} // namespace kestrin::app
