#include "app/views/MainView.h"

#include "app/KestrinMobileApp.h"
#include "app/content/Texts.h"
#include "app/skins/Assets.h"
#include "app/skins/Theme.h"
#include "app/widgets/Controls.h"
#include "app/widgets/IconButton.h"
#include "runtime/platform/Platform.h"

#include <QGridLayout>

#include <array>

namespace kestrin::app {
namespace {

using theme::dp;

struct MenuItem {
    const char* name;
    const char* label;
    const char* icon;
    Screen screen;
};

constexpr std::array MENU_ITEMS{
    MenuItem{"btnMap", "Campus Map", "map.png", Screen::Maps},
    MenuItem{"btnCalendar", "Calendar", "calendar.png", Screen::Calendar},
    MenuItem{"btnDressCode", "Dress Code", "dress_code.png", Screen::DressCode},
    MenuItem{"btnSong", "School Song", "song.png", Screen::Song},
    MenuItem{"btnContacts", "Contacts", "contacts.png", Screen::Contacts},
    MenuItem{"btnAbout", "About", "about.png", Screen::About},
};
constexpr int MENU_COLUMNS = 3;

} // namespace

MainView::MainView(KestrinMobileApp& app)
    : View(app, "Kestrin Mobile Application Main Menu", TitleBarMode::Hidden)
{
    addBanner();
    QVBoxLayout& column = addScrollingColumn(contentLayout());
    addMenu(column);
    QLabel* taInfo = addHtmlLabel(column, "taInfo");
    taInfo->setContentsMargins(dp(4), 0, dp(4), 0);
    setSimpleHtml(*taInfo, mainMenuText(platform().density < 240 ? 16 : 12));
}

void MainView::addBanner()
{
    auto* banner = addWidget<QWidget>(contentLayout());
    setRole(*banner, "banner");
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(dp(16), dp(12), dp(16), dp(12));
    row->setSpacing(dp(12));
    row->addStretch();
    addWidget<QLabel>(*row)->setPixmap(
        QPixmap::fromImage(loadAsset(app().assetPath() + "emblem.png", dp(56))));

    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    row->addLayout(names);
    setRole(*addWidget<QLabel>(*names, app().windowTitle()), "brand");
    setRole(*addWidget<QLabel>(*names, motto()), "motto");
    row->addStretch();
}

void MainView::addMenu(QVBoxLayout& column)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(dp(8));
    column.addLayout(grid);
    for (const MenuItem& item : MENU_ITEMS) {
        auto* button = new IconButton(item.name, item.label, app().assetPath() + item.icon, dp(48),
                                      IconButton::Look::Tile);
        onTap(*button, [this, screen = item.screen] { open(screen); });
        const int place = grid->count();
        grid->addWidget(button, place / MENU_COLUMNS, place % MENU_COLUMNS);
    }
}

} // namespace kestrin::app
