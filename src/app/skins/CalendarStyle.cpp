/*
 * Builds the style sheet that gives the calendar the colours and sizes of the app's theme. Small
 * helpers make fragments of a style, all() merges them, and the declare functions attach the
 * result to a class or to a style name. Lengths are kept for density class 160 and go through dp()
 * when a sheet is built; the few that are plain pixels, such as hairlines, are left out of that on
 * purpose. calendarHeaderHeight() repeats part of the same arithmetic for code that has to know
 * the height before or without a layout.
 */
#include "app/skins/CalendarStyle.h"

#include "app/skins/Theme.h"
#include "calendarlib/calendarmobile/skins/CalendarSkins.h"
#include "runtime/components/StyleSheet.h"

namespace kestrin::app {

namespace {

using namespace theme;

// In the pixels of density class 160.
constexpr double CONTROL_BAR_HEIGHT = 42;
// The sheet and calendarHeaderHeight() both read this height, CONTROL_BAR_HEIGHT and
// BAND_FREE_HEIGHT. A number written directly into a style instead would make the two disagree.
constexpr double DAY_BAR_HEIGHT = 28;
constexpr double BAND_FREE_HEIGHT = 24;
// This width and WEEK_BAR_WIDTH are each declared twice, on the calendar and on the bar itself,
// and the constant keeps both places equal.
constexpr double HOUR_BAR_WIDTH = 33;
constexpr double WEEK_BAR_WIDTH = 24;
// Serves the all-day band, the month's bars and the least height of a block in the hour grid.
constexpr double BAR_HEIGHT = 15;
// Also the top padding of a month cell's bars, so that the first bar begins where the header ends.
constexpr double CELL_HEADER_HEIGHT = 19;

constexpr QRgb FAINT_LINE = 0xF3ECE8;
/// Light enough for the label of a block to stay readable across it.
constexpr QRgb NOW_LINE = 0xFF7043;
constexpr int LONG_PRESS_DELAY = 600;

// The size is given for density class 160 and scaled here, so callers must not pass it through
// dp() themselves.
Style text(double size, QRgb color, const char* weight = "normal", const char* align = "left")
{
    return {{"fontFamily", FONT_FAMILY},
            {"fontSize", dp(size)},
            {"color", color},
            {"fontWeight", weight},
            {"textAlign", align}};
}

// Property names are put together from the parts: prefix "background" with suffix "Down" gives
// backgroundColorDown and backgroundAlphaDown. A misspelt part therefore makes a different
// property and no error here.
Style fill(const std::string& prefix, QRgb color, double alpha = 1, const std::string& suffix = {})
{
    return {{prefix + "Color" + suffix, color}, {prefix + "Alpha" + suffix, alpha}};
}

// Adds a thickness to the names of fill(): "border" with "Column" gives borderColorColumn,
// borderAlphaColumn and borderThicknessColumn. The thickness is in real pixels, so the default
// stays a hairline at every density, and a caller that wants it to grow passes dp().
Style line(const std::string& prefix, QRgb color, int thickness = 1, const std::string& suffix = {})
{
    Style style = fill(prefix, color, 1, suffix);
    style.overlay({{prefix + "Thickness" + suffix, thickness}});
    return style;
}

// No call below names one property in two parts, so the order of the parts decides nothing. Keep
// it that way when adding a part.
Style all(std::initializer_list<Style> parts)
{
    Style style;
    for (const Style& part : parts) {
        style.overlay(part);
    }
    return style;
}

// Shared by the day headers, the day cells and the month view, so a selection looks the same in
// each.
Style selection()
{
    return fill("selectionBackground", BACKGROUND, 0.4);
}

/// An unseen outline keeps the triangle small within an area that a finger can hit.
Style arrow(double outline)
{
    // Both states get the same outline; otherwise the triangle would change its size while it is
    // pressed.
    return all({fill("background", PRIMARY),
                fill("background", BACKGROUND, 1, "Down"),
                {{"borderThickness", dp(outline)}, {"borderThicknessDown", dp(outline)}}});
}

void declareFrame(StyleSheet& sheet)
{
    sheet.declareClass("DVCalendarMobile",
                       all({fill("background", CARD),
                            {{"hourBarWidth", dp(HOUR_BAR_WIDTH)}, {"weekBarWidth", dp(WEEK_BAR_WIDTH)}}}));
    sheet.declareClass("CalendarControlBarMobile", all({fill("background", PAGE),
                                                        text(15, TEXT, "bold", "center"),
                                                        {{"controlBarHeight", dp(CONTROL_BAR_HEIGHT)},
                                                         {"arrowPaddingTopBottom", dp(3)},
                                                         {"arrowPaddingLeftRight", dp(3)}}}));
    sheet.declareClass("Arrow", arrow(21));
    // declareDayWeekView() refers to this style by its name through upArrowStyleName, so the two
    // strings must stay equal.
    sheet.declareName("upArrow", arrow(10));
    sheet.declareClass("DayBarMobile", all({fill("background", CARD),
                                            fill("background", TINT, 1, "Down"),
                                            text(10.5, MUTED_TEXT, "bold", "center"),
                                            {{"dayBarHeight", dp(DAY_BAR_HEIGHT)}}}));
}

void declareDayWeekView(StyleSheet& sheet)
{
    sheet.declareClass(
        "DayWeekViewMobile",
        {{"upArrowVisible", true}, {"upArrowStyleName", "upArrow"}, {"columnHeadersHeight", dp(18)}});
    sheet.declareClass("DayHeadersMobile",
                       all({fill("background", CARD),
                            line("dayBorder", FAINT_LINE),
                            selection(),
                            {{"freeSpaceHeight", dp(BAND_FREE_HEIGHT)}, {"itemHeight", dp(BAR_HEIGHT)}}}));
    sheet.declareClass("HourBarMobile",
                       all({line("hourLines", FAINT_LINE),
                            text(10, MUTED_TEXT, "normal", "center"),
                            {{"hourBarWidth", dp(HOUR_BAR_WIDTH)}, {"paddingTopHourLabel", dp(1)}}}));
    sheet.declareClass("ColumnHeaderMobile",
                       all({line("border", CARD), text(10, TEXT), {{"backgroundAlpha", 1}}}));
    // The bar of the current time scales with the screen, 2 pixels at density 160 and 3 at 240,
    // while the grid lines stay at 1.
    sheet.declareClass("DayCellsMobile", all({fill("background", CARD),
                                              line("border", FAINT_LINE),
                                              line("border", PAGE, 1, "Column"),
                                              line("currentHourBar", NOW_LINE, dp(2)),
                                              selection(),
                                              {{"minimumItemHeight", dp(BAR_HEIGHT)}}}));
}

// A cell has its header at the top, then the bars, then room at the foot for the count. That room
// is dp(12) + 8, which makes 20 pixels at density 160 and 32 at 320.
void declareMonthView(StyleSheet& sheet)
{
    // The count of hidden bars stands 8 pixels above a cell's foot at every density.
    sheet.declareClass("MonthViewMobile", all({line("dayCellBorder", DIVIDER),
                                               fill("todayDayCellBackground", TINT),
                                               line("todayDayCellBorder", PRIMARY, dp(1.5)),
                                               selection(),
                                               {{"itemHeight", dp(BAR_HEIGHT)},
                                                {"itemPaddingTop", dp(CELL_HEADER_HEIGHT)},
                                                {"itemPaddingBottom", dp(12) + 8}}}));
    sheet.declareClass("MonthDayCellMobile",
                       all({fill("dayCellHeaderBackground", BACKGROUND, 0.5, "Down"),
                            text(11, TEXT, "bold"),
                            fill("dayCellLabel", TEXT),
                            fill("todayDayCellLabel", PRIMARY),
                            fill("inactiveDayCellLabel", MUTED_TEXT, 0.6),
                            {{"dayCellHeaderHeight", dp(CELL_HEADER_HEIGHT)},
                             {"notDisplayedItemIndicatorLabelStyleName", "hiddenCount"},
                             {"inactiveNotDisplayedItemIndicatorLabelStyleName", "inactiveHiddenCount"}}}));
    // This name and the next are the ones that the day cell's two indicator properties refer to.
    sheet.declareName("hiddenCount", text(10, PRIMARY, "bold"));
    sheet.declareName("inactiveHiddenCount", text(10, MUTED_TEXT));
    sheet.declareClass(
        "MonthWeekBarMobile",
        all({fill("background", PAGE), line("weekLines", DIVIDER), {{"weekBarWidth", dp(WEEK_BAR_WIDTH)}}}));
    sheet.declareClass("MonthWeekNumberMobile",
                       all({fill("background", TINT, 1, "Down"), text(10, MUTED_TEXT)}));
}

void declareBlocks(StyleSheet& sheet)
{
    // A label keeps 2 pixels around its text at every density.
    sheet.declareClass("CalendarItemRendererMobile", all({text(10, TEXT),
                                                          {{"defaultBackgroundColor", BACKGROUND},
                                                           {"backgroundAlpha", 0.3},
                                                           {"backgroundAlphaDown", 0.55},
                                                           {"paddingLeft", dp(5.5) - 2},
                                                           {"paddingTop", dp(3) - 2},
                                                           {"paddingLeftAllDayEvent", dp(5.5) - 2},
                                                           {"paddingTopAllDayEvent", dp(1.5) - 2},
                                                           {"paddingRight", -1},
                                                           {"paddingRightAllDayEvent", -1},
                                                           {"longPressDelay", LONG_PRESS_DELAY}}}));
}

} // namespace

// Each call builds a new sheet for the present density. Callers get it as const, so every style
// has to be declared in here.
std::shared_ptr<const StyleSheet> calendarStyleSheet()
{
    auto sheet = std::make_shared<StyleSheet>();
    calendarlib::assignCalendarSkins(*sheet);
    declareFrame(*sheet);
    declareDayWeekView(*sheet);
    declareMonthView(*sheet);
    declareBlocks(*sheet);
    return sheet;
}

// Each part is rounded on its own, as it is in the sheet, so that the sum matches what is drawn.
// At density 240 it is 63 + 42 + 36 = 141.
int calendarHeaderHeight()
{
    return dp(CONTROL_BAR_HEIGHT) + dp(DAY_BAR_HEIGHT) + dp(BAND_FREE_HEIGHT);
}

} // namespace kestrin::app
