#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

class QAbstractScrollArea;

// Qt's own controls in the app's look. Each function adds its control to a layout, whose widget owns it.
// A control's name is its Qt object name.
namespace kestrin::app {

/// Chooses a look of the style sheet.
void setRole(QWidget& widget, const char* role);

/// Runs the action at each tap. An error that it raises is logged.
void onTap(QAbstractButton& button, std::function<void()> action);

/// Lets a finger, or the mouse, scroll the area up and down with momentum.
void enableTouchScrolling(QAbstractScrollArea& area);

/// A column that scrolls when it is too long, and stays a readable width in the middle of a wide screen.
QVBoxLayout& addScrollingColumn(QBoxLayout& layout);

/// A white panel with a column inside.
QVBoxLayout& addCard(QBoxLayout& layout);
/// The same with a narrow rim, for a list whose rows reach its sides.
QVBoxLayout& addListCard(QBoxLayout& layout);
void addDivider(QBoxLayout& layout);

enum class LabelLook { Body, Heading, Caption, Detail };

/// Wraps its text, inside a word where that word alone is longer than a line, and never reads it as markup.
QLabel* addLabel(QBoxLayout& layout, const QString& text, LabelLook look = LabelLook::Body,
                 const QString& name = {});

/// The label "lblError", hidden at first.
QLabel* addErrorLabel(QBoxLayout& layout);
/// Shows the text in the label, and scrolls the label into view where the screen is short.
void showErrorText(QLabel& label, const QString& text);

/// A text in simple HTML, whose sizes are pixels. A tapped link opens as the device opens web links.
QLabel* addHtmlLabel(QBoxLayout& layout, const QString& name);
void setSimpleHtml(QLabel& label, const QString& html);

QLineEdit* addTextInput(QBoxLayout& layout, const QString& name, const QString& placeholder = {});

/// The main button of a form.
QPushButton* addButton(QBoxLayout& layout, const QString& name, const QString& label,
                       std::function<void()> action);

/// Adds a widget that the layout's widget then owns, and hands it back.
template <class Widget, class... Arguments>
Widget* addWidget(QBoxLayout& layout, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    layout.addWidget(widget);
    return widget;
}

/// A row with a label at its start. What is added to it goes to its end.
QHBoxLayout& addLabelledRow(QBoxLayout& layout, const QString& label);

} // namespace kestrin::app
