/*
 * Builds the common controls of the screens and adds each to a layout that the caller passes in.
 * Containers such as the scrolling column and the card return their inner layout, so calls nest: a
 * column takes cards, and a card takes labels, inputs and buttons. Looks are not set here but
 * named by a role property for the style sheet to match. Taps on buttons run through one guard.
 */
#include "app/widgets/Controls.h"

#include "app/skins/Theme.h"
#include "app/widgets/WrappingLabel.h"
#include "runtime/Log.h"
#include "runtime/platform/Platform.h"
#include "runtime/text/SimpleHtml.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

namespace kestrin::app {
namespace {

using theme::dp;

constexpr int WIDEST_COLUMN = 560;
constexpr int PARAGRAPH_GAP = 5;

const char* roleOf(LabelLook look)
{
    switch (look) {
    case LabelLook::Heading:
        return "heading";
    case LabelLook::Caption:
        return "caption";
    case LabelLook::Detail:
        return "detail";
    case LabelLook::Body:
        break;
    }
    return "body";
}

// Text and address are escaped, so a "<" in them shows as itself. All parts go into one `arg`
// call, which replaces the markers in a single pass and leaves a "%1" inside the text alone.
QString richTextOf(const TextRun& run)
{
    const QFont font = run.format.toFont();
    const QString style = QString("font-size: %1px; font-weight: %2; color: %3; text-decoration: none")
                              .arg(font.pixelSize())
                              .arg(font.weight())
                              .arg(QColor(run.format.color.value_or(0)).name());
    const QString text = run.text.toHtmlEscaped();
    if (run.format.url) {
        return QString(R"(<a href="%1" style="%2">%3</a>)").arg(run.format.url->toHtmlEscaped(), style, text);
    }
    return QString(R"(<span style="%1">%2</span>)").arg(style, text);
}

} // namespace

// Plain widgets paint a style sheet's background only with this attribute. Qt does not restyle a
// widget by itself when a property changes later, so set the role before the widget is first
// shown.
void setRole(QWidget& widget, const char* role)
{
    widget.setProperty("role", role);
    widget.setAttribute(Qt::WA_StyledBackground);
}

void onTap(QAbstractButton& button, std::function<void()> action)
{
    // The connection has no receiver and lasts as long as the button, so whatever the action
    // refers to must live that long too.
    QObject::connect(&button, &QAbstractButton::clicked,
                     [action = std::move(action)] { runGuarded(action); });
}

void enableTouchScrolling(QAbstractScrollArea& area)
{
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt turns a finger into the left button, so this serves both.
    QScroller::grabGesture(area.viewport(), QScroller::LeftMouseButtonGesture);
    QScroller* scroller = QScroller::scroller(area.viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    // A press is held back for 0.08 seconds, so that a drag that starts on a button or row can
    // scroll without pressing it. The distance below is in metres: a finger must move 2
    // millimetres before it counts as a drag.
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.08);
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.002);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOff);
    // The properties are a copy, so the changes take effect only here.
    scroller->setScrollerProperties(properties);
}

QVBoxLayout& addScrollingColumn(QBoxLayout& layout)
{
    auto* area = addWidget<QScrollArea>(layout);
    auto* page = new QWidget;
    setRole(*page, "page");
    // A long word must be cut off rather than widen the page.
    page->setMinimumWidth(1);
    area->setWidget(page);
    // The page follows the width of the viewport, so there is nothing to scroll sideways.
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    enableTouchScrolling(*area);

    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(dp(12), dp(12), dp(12), dp(12));
    row->setSpacing(0);
    row->addStretch();
    auto* holder = new QWidget;
    holder->setMaximumWidth(dp(WIDEST_COLUMN));
    holder->setMinimumWidth(1);
    // The holder has the only stretch factor, so it takes all the width up to its maximum, and the
    // stretches on both sides share the rest. At one pixel per unit, a page of 800 leaves 776
    // inside the margins: 560 for the holder and 108 on each side.
    row->addWidget(holder, 1);
    row->addStretch();

    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins({});
    outer->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(dp(10));
    outer->addLayout(column);
    // Takes up the spare height, so that a short page keeps its cards at the top instead of
    // spreading them.
    outer->addStretch();
    return *column;
}

QVBoxLayout& addCard(QBoxLayout& layout)
{
    auto* card = addWidget<QWidget>(layout);
    setRole(*card, "card");
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(dp(14), dp(12), dp(14), dp(12));
    column->setSpacing(dp(8));
    return *column;
}

QVBoxLayout& addListCard(QBoxLayout& layout)
{
    QVBoxLayout& column = addCard(layout);
    // Replaces the margins that the card has just been given.
    column.setContentsMargins(dp(4), dp(4), dp(4), dp(4));
    return column;
}

void addDivider(QBoxLayout& layout)
{
    setRole(*addWidget<QWidget>(layout), "divider");
}

QLabel* addLabel(QBoxLayout& layout, const QString& text, LabelLook look, const QString& name)
{
    auto* label = addWidget<WrappingLabel>(layout);
    label->setObjectName(name);
    // Markup in the text is shown as typed; `addHtmlLabel` changes this for its own labels.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    setRole(*label, roleOf(look));
    return label;
}

QLabel* addErrorLabel(QBoxLayout& layout)
{
    QLabel* label = addLabel(layout, {}, LabelLook::Body, "lblError");
    // Replaces the body role that `addLabel` has set.
    setRole(*label, "error");
    label->hide();
    return label;
}

void showErrorText(QLabel& label, const QString& text)
{
    label.setText(text);
    label.show();
    // Looks for the nearest scroll area around the label and brings the label into view there.
    // Without one, showing the label is all that happens.
    for (QWidget* ancestor = label.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            area->ensureWidgetVisible(&label);
            // A label that has just appeared or grown has its place only once the area has made room for it.
            QObject::connect(
                area->verticalScrollBar(), &QScrollBar::rangeChanged, &label,
                [area, &label] { area->ensureWidgetVisible(&label); }, Qt::SingleShotConnection);
            return;
        }
    }
}

QLabel* addHtmlLabel(QBoxLayout& layout, const QString& name)
{
    QLabel* label = addLabel(layout, {}, LabelLook::Body, name);
    label->setTextFormat(Qt::RichText);
    QObject::connect(label, &QLabel::linkActivated, [](const QString& link) { platform().openLink(link); });
    return label;
}

void setSimpleHtml(QLabel& label, const QString& html)
{
    // The last entry is the line still being written, and it carries over from one run to the
    // next. The runs "A\nB" and "C" give the lines "A" and "BC": each piece is added to the last
    // line and opens a new one, and the one opened after a run's final piece is taken away again.
    QStringList lines{QString()};
    for (const TextRun& run : parseSimpleHtml(html)) {
        for (const QString& piece : run.text.split('\n')) {
            lines.last() += piece.isEmpty() ? QString() : richTextOf({piece, run.format});
            lines.append(QString());
        }
        lines.removeLast();
    }
    // A little air between the paragraphs tells them from the lines of one that wraps.
    QString richText;
    for (const QString& line : lines) {
        // The space holds an empty line open at its height. The line is joined on after `arg` has
        // run, so percent signs in it stay as they are.
        richText += QString(R"(<p style="margin: 0 0 %1px">)").arg(dp(PARAGRAPH_GAP)) +
                    (line.isEmpty() ? "&nbsp;" : line) + "</p>";
    }
    label.setText(richText);
}

QLineEdit* addTextInput(QBoxLayout& layout, const QString& name, const QString& placeholder)
{
    auto* input = addWidget<QLineEdit>(layout);
    input->setObjectName(name);
    input->setPlaceholderText(placeholder);
    return input;
}

QPushButton* addButton(QBoxLayout& layout, const QString& name, const QString& label,
                       std::function<void()> action)
{
    auto* button = addWidget<QPushButton>(layout, label);
    button->setObjectName(name);
    // A click does not take the focus, so a text input keeps it when the button is tapped.
    button->setFocusPolicy(Qt::TabFocus);
    setRole(*button, "primary");
    onTap(*button, std::move(action));
    return button;
}

QHBoxLayout& addLabelledRow(QBoxLayout& layout, const QString& label)
{
    auto* row = new QHBoxLayout;
    layout.addLayout(row);
    // The label takes the spare width, which pushes a control added to the row afterwards to the
    // right edge.
    row->setStretchFactor(addLabel(*row, label), 1);
    return *row;
}

} // namespace kestrin::app
