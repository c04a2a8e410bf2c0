/*
 * Builds the main menu from a constant table of buttons, between a banner and an HTML text. The
 * buttons are made once; arrangeMenu spreads them over a grid, first with three columns and again
 * on each resize, when resizeEvent chooses two or three by the space that the text leaves.
 */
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
/// The height that the banner and three rows of buttons need.
constexpr int TALL_MENU_HEIGHT = 410;

} // namespace

MainView::MainView(KestrinMobileApp& app)
    : View(app, "Kestrin Mobile Application Main Menu", TitleBarMode::Hidden)
{
    addBanner();
    QVBoxLayout& column = addScrollingColumn(contentLayout());
    addMenu(column);
    _taInfo = addHtmlLabel(column, "taInfo");
    _taInfo->setContentsMargins(dp(4), 0, dp(4), 0);
    setSimpleHtml(*_taInfo, mainMenuText(platform().density < 240 ? 16 : 12));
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
    _menu = new QGridLayout;
    _menu->setSpacing(dp(8));
    column.addLayout(_menu);
    for (const MenuItem& item : MENU_ITEMS) {
        // Made without a parent; it gets one when arrangeMenu puts it into the grid.
        auto* button = new IconButton(item.name, item.label, app().assetPath() + item.icon, dp(48),
                                      IconButton::Look::Tile);
        onTap(*button, [this, screen = item.screen] { open(screen); });
        _buttons.push_back(button);
    }
    arrangeMenu(3);
}

void MainView::arrangeMenu(int columns)
{
    int place = 0;
    for (QWidget* button : _buttons) {
        // Takes the button out of its former cell; on the first call it has none, and nothing
        // happens.
        _menu->removeWidget(button);
        // Place 4, the fifth button, lands in row 1, column 1 of three columns, but in row 2,
        // column 0 of two.
        _menu->addWidget(button, place / columns, place % columns);
        ++place;
    }
}

void MainView::resizeEvent(QResizeEvent*)
{
    // The text's height depends on the width, so it is worked out anew. In a view 640 high, a text
    // of 200 leaves 440, enough for two columns if dp(TALL_MENU_HEIGHT) is 410; a text of 260
    // leaves 380 and gives three. A view wider than high gets three in any case.
    const int room = height() - _taInfo->heightForWidth(width());
    arrangeMenu(height() > width() && room >= dp(TALL_MENU_HEIGHT) ? 2 : 3);
}

} // namespace kestrin::app
