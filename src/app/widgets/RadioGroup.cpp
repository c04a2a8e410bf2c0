/*
 * Builds a checkable button for each value and gives it the value's index as its id, which ties
 * the checked button back to the list of values.
 */
#include "app/widgets/RadioGroup.h"

#include "app/skins/Theme.h"
#include "app/widgets/Controls.h"

namespace kestrin::app {

RadioGroup::RadioGroup(const QString& name, QStringList values) : _values(std::move(values))
{
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(theme::dp(6));
    for (int index = 0; index < _values.size(); ++index) {
        const QString& value = _values.at(index);
        auto* button = addWidget<QPushButton>(*row, value.left(1).toUpper() + value.mid(1));
        button->setCheckable(true);
        // The label's width is ignored, so the buttons share the row evenly.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setRole(*button, "choice");
        _buttons.addButton(button, index);
    }
}

void RadioGroup::setSelectedValue(const QString& value)
{
    // An unknown value has index -1, for which the group has no button.
    if (QAbstractButton* button = _buttons.button(int(_values.indexOf(value)))) {
        button->setChecked(true);
    }
}

} // namespace kestrin::app
