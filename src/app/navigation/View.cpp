/*
 * Builds the frame shared by screens, a content area with an optional title bar, and routes
 * navigation through the app's navigator. Opening and going back both act only while this view is
 * the active one, so a late tap on a screen already left does not navigate. Busy state is kept by
 * the app, with this view as the owner.
 */
#include "app/navigation/View.h"

#include "app/KestrinMobileApp.h"
#include "app/navigation/TitleBar.h"
#include "app/widgets/Controls.h"

#include <QGridLayout>

namespace kestrin::app {
namespace {

/// The label and the icon of the action button that leads to a screen.
std::pair<QString, QString> actionFor(Screen screen)
{
    switch (screen) {
    case Screen::Maps:
        return {"Map", "action_map.png"};
    case Screen::Search:
        return {"Search", "action_search.png"};
    case Screen::Directions:
        return {"Directions", "action_car.png"};
    default:
        return {"Settings", "action_config.png"};
    }
}

} // namespace

// The content widget is declared before its layout in the class, so it exists when the layout is
// built on it.
View::View(KestrinMobileApp& app, const QString& title, TitleBarMode mode)
    : _app(app), _title(title), _content(new QWidget), _contentLayout(new QVBoxLayout(_content))
{
    setRole(*_content, "page");
    _contentLayout->setContentsMargins({});
    _contentLayout->setSpacing(0);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    const int contentRow = mode == TitleBarMode::AboveContent ? 1 : 0;
    grid->addWidget(_content, contentRow, 0);
    grid->setRowStretch(contentRow, 1);
    if (mode != TitleBarMode::Hidden) {
        _titleBar = new TitleBar(title, [this] { goBack(); });
        // In OverContent mode both widgets share cell 0. The bar is added after the content and
        // therefore lies on top of it.
        grid->addWidget(_titleBar, 0, 0, Qt::AlignTop);
    }
}

View::~View()
{
    // Takes the indicator off this view before the view's own widgets are destroyed.
    _app.detachBusyIndicator(*this);
}

bool View::isActive() const
{
    return _app.navigator().activeView() == this;
}

void View::goBack()
{
    // The last remaining screen is not popped, so the navigator keeps something to show.
    if (isActive() && _app.navigator().length() > 1) {
        setBusy(true);
        _app.navigator().popView();
    }
}

QAbstractButton* View::addActionButton(const QString& name, const QString& label, const QString& icon,
                                       std::function<void()> action)
{
    // Needs a title bar, so a view in Hidden mode must not call this.
    return _titleBar->addButton(name, label, icon, std::move(action));
}

QAbstractButton* View::addActionButton(const QString& name, Screen screen)
{
    const auto [label, icon] = actionFor(screen);
    return addActionButton(name, label, icon, [this, screen] { open(screen); });
}

void View::setBusy(bool busy)
{
    _app.toggleBusyIndicator(busy, *this);
}

void View::open(Screen screen)
{
    setBusy(true);
    push(factoryOf(screen));
}

void View::push(ViewFactory factory)
{
    if (isActive()) {
        _app.navigator().pushView(std::move(factory));
    }
}

} // namespace kestrin::app
