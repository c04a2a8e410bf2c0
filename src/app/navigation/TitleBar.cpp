/*
 * Lays out a back button, a stretch and any action buttons in one row, and paints the title by
 * hand into the space the stretch leaves. Each added button narrows that space, and painting
 * measures the title afresh to decide whether it must be cut.
 */
#include "app/navigation/TitleBar.h"

#include "app/skins/Assets.h"
#include "app/skins/Theme.h"
#include "app/widgets/Controls.h"
#include "app/widgets/IconButton.h"
#include "runtime/text/TextCut.h"

#include <QPainter>

namespace kestrin::app {

TitleBar::TitleBar(const QString& title, std::function<void()> onBack) : _title(title)
{
    setRole(*this, "titleBar");
    setFixedHeight(theme::titleBarHeight());
    setAccessibleName(title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    addButton("btnBack", "Back", "action_back.png", std::move(onBack));
    // This stretch must stay the second item, because titleArea() finds the gap by index 1.
    // Buttons added later land to its right.
    row->addStretch();
}

QAbstractButton* TitleBar::addButton(const QString& name, const QString& label, const QString& icon,
                                     std::function<void()> action)
{
    auto* button =
        new IconButton(name, label, iconFolder() + icon, theme::dp(44), IconButton::Look::OnTitleBar);
    layout()->addWidget(button);
    onTap(*button, std::move(action));
    return button;
}

QRect TitleBar::titleArea() const
{
    const QRect gap = layout()->itemAt(1)->geometry();
    // Insets the title 4 dp from the back button and takes the same amount off the width, so the
    // right edge stays at the gap's end.
    return {gap.left() + theme::dp(4), 0, gap.width() - theme::dp(4), height()};
}

QFont TitleBar::titleFont() const
{
    return theme::font(19, QFont::Medium);
}

QString TitleBar::shownTitle() const
{
    const QFontMetrics metrics(titleFont(), this);
    const int room = titleArea().width();
    const auto fits = [&](const QString& shown) { return metrics.horizontalAdvance(shown) <= room; };
    // If not even the shortest cut fits, the title is left blank.
    return fits(_title) ? _title : longestFittingCut(_title, u"\u2026", fits).value_or(QString());
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.setFont(titleFont());
    painter.drawText(titleArea(), Qt::AlignVCenter, shownTitle());
}

} // namespace kestrin::app
