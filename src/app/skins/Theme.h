#pragma once

#include <QFont>
#include <QRgb>
#include <QString>

/// The one look of all screens.
namespace kestrin::app::theme {

constexpr QRgb BACKGROUND = 0xE9967A;
/// Title bars, main buttons and whatever is switched on.
constexpr QRgb PRIMARY = 0xA63D26;
constexpr QRgb PRIMARY_PRESSED = 0x822E1B;
/// Behind something that is pressed or chosen.
constexpr QRgb TINT = 0xFBE6DE;
constexpr QRgb PAGE = 0xFAF5F2;
constexpr QRgb CARD = 0xFFFFFF;
constexpr QRgb DIVIDER = 0xE8DDD8;
constexpr QRgb TEXT = 0x26201E;
constexpr QRgb MUTED_TEXT = 0x72655F;
constexpr QRgb DISABLED = 0xC4B8B3;
constexpr QRgb ERROR_TEXT = 0xB3261E;

constexpr const char* FONT_FAMILY = "Roboto";

/// A length that is given for density class 160, in the pixels of this screen.
int dp(double length);

int titleBarHeight();

/// The size is given for density class 160.
QFont font(double size, QFont::Weight weight = QFont::Normal);

/// The style sheet of the window. Widgets choose a look by their property "role".
QString styleSheet();

} // namespace kestrin::app::theme
