#pragma once

#include <QString>

namespace kestrin::app {

/// The line under the app's name on the main menu.
QString motto();

// The fixed texts of the screens, as simple HTML for a base font size.
QString mainMenuText(int baseSize);
QString aboutText(int baseSize);
QString songText(int baseSize);
QString dressCodeText(int baseSize);

} // namespace kestrin::app
