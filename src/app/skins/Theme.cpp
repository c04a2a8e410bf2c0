/*
 * Scales lengths to the screen and makes the fonts and the window's style sheet from the theme's
 * constants. styleSheet() takes the template STYLE, has withPixels() resolve its "dp" lengths, and
 * then puts the font and the colours in place of their "@" names, which leaves plain Qt style
 * sheet text. dp() is the one scale behind the sheet, the fonts and the bar height.
 */
#include "app/skins/Theme.h"

#include "runtime/Numbers.h"
#include "runtime/platform/Platform.h"

#include <QColor>
#include <QRegularExpression>

namespace kestrin::app::theme {
namespace {

/// Qt's style sheet language, with "@name" for a colour and the unit "dp".
constexpr const char* STYLE = R"(
QLabel, QLineEdit, QPushButton { font-family: @font; font-size: 16dp; color: @text; }

[role="page"] { background: @page; }
[role="card"] { background: @card; border: 1px solid @divider; border-radius: 12dp; }
[role="titleBar"] { background: @primary; }
[role="toolbar"] { background: @card; border-top: 1px solid @divider; }
[role="divider"] { background: @divider; min-height: 1px; max-height: 1px; }
[role="banner"] {
    background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 @primary, stop: 0.6 #c8644a, stop: 1 @background);
}
QScrollArea, QListView { background: transparent; border: none; outline: none; }
QListView { background: @card; }

QLabel[role="heading"] { font-size: 19dp; font-weight: 500; }
QLabel[role="caption"] { font-size: 13dp; font-weight: 500; color: @muted; }
QLabel[role="detail"] { font-size: 14dp; color: @muted; }
QLabel[role="brand"] { font-size: 25dp; font-weight: 700; color: white; }
QLabel[role="motto"] { font-size: 14dp; color: white; }
QLabel[role="error"] { font-size: 14dp; color: @error; background: #fce9e7; border-radius: 8dp; padding: 10dp; }

QLineEdit {
    background: @card; border: 1dp solid @disabled; border-radius: 10dp; padding: 0 10dp; min-height: 42dp;
    selection-background-color: @background; selection-color: @text;
}
QLineEdit:focus { border-color: @primary; }

QPushButton { border: none; outline: none; font-weight: 500; }
QPushButton[role="primary"] { background: @primary; color: white; border-radius: 22dp; min-height: 46dp; }
QPushButton[role="primary"]:pressed, QPushButton[role="primary"]:focus { background: @pressed; }
QPushButton[role="choice"] {
    background: @page; border: 1px solid @divider; border-radius: 10dp; min-height: 40dp; font-size: 14dp;
}
QPushButton[role="choice"]:pressed { background: @tint; }
QPushButton[role="choice"]:checked { background: @primary; border-color: @primary; color: white; }
QPushButton[role="choice"]:disabled { color: @disabled; }
QPushButton[role="choice"]:checked:disabled { background: @disabled; border-color: @disabled; color: white; }

QSlider { min-height: 44dp; }
QSlider::groove:horizontal { height: 4dp; border-radius: 2dp; background: @divider; }
QSlider::sub-page:horizontal { border-radius: 2dp; background: @primary; }
QSlider::handle:horizontal { width: 28dp; margin: -12dp 0; border-radius: 14dp; background: @primary; }
QSlider::handle:horizontal:pressed { background: @pressed; }

QScrollBar:vertical { width: 4dp; background: transparent; }
QScrollBar::handle:vertical { background: @disabled; border-radius: 2dp; min-height: 32dp; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

// Copies the sheet and swaps each "dp" length for pixels: "12dp" becomes "18px" at density 240.
// Lengths written in "px" do not match and stay as they are. The pattern knows whole numbers only,
// so of "2.5dp" it would convert just the "5dp". A minus sign stays in front of the converted
// number.
QString withPixels(const QString& sheet)
{
    static const QRegularExpression length(R"((\d+)dp)");
    QString result;
    qsizetype done = 0;
    for (const auto& match : length.globalMatch(sheet)) {
        // done is the end of the last match, so this adds the untouched text since then and the
        // new length.
        result += sheet.sliced(done, match.capturedStart() - done) +
                  QString("%1px").arg(dp(match.captured(1).toInt()));
        done = match.capturedEnd();
    }
    // The rest after the last match, or the whole sheet if nothing matched.
    return result + sheet.sliced(done);
}

} // namespace

int dp(double length)
{
    // The length is a double, so the fraction lasts until the rounding: 2.5 at density 240 is 3.75
    // and gives 4. A very short length can become 0.
    return toInt(roundHalfUp(length * platform().density / 160));
}

int titleBarHeight()
{
    return dp(48);
}

QFont font(double size, QFont::Weight weight)
{
    QFont result(FONT_FAMILY);
    // Set in pixels and not in points, because dp() has already scaled the size.
    result.setPixelSize(dp(size));
    result.setWeight(weight);
    return result;
}

QString styleSheet()
{
    // The names are replaced as plain text, one after another, so none may be the beginning of
    // another: a "@textLight" would lose its first part to "@text".
    const std::pair<const char*, QRgb> colors[] = {
        {"@background", BACKGROUND},
        {"@primary", PRIMARY},
        {"@pressed", PRIMARY_PRESSED},
        {"@tint", TINT},
        {"@page", PAGE},
        {"@card", CARD},
        {"@divider", DIVIDER},
        {"@text", TEXT},
        {"@muted", MUTED_TEXT},
        {"@disabled", DISABLED},
        {"@error", ERROR_TEXT},
    };
    QString sheet = withPixels(STYLE).replace("@font", FONT_FAMILY);
    for (const auto& [name, color] : colors) {
        // QColor takes the value as opaque and name() writes it as "#rrggbb", so 0xA63D26 becomes
        // "#a63d26" although it has no alpha byte.
        sheet.replace(name, QColor(color).name());
    }
    return sheet;
}

} // namespace kestrin::app::theme
