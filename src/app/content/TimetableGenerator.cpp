/*
 * Expands the compact timetable into dated calendar entries. The year is walked week by week from
 * the first Monday; a day's code picks a day off, a school day or nothing, and a school day runs
 * through its weekday's template. Every entry ends up in addTodayEvent, which sets times and
 * colour and appends to the caller's list. The generator keeps references to timetable and list,
 * so both must outlive it, and a second run appends the year again.
 */
#include "app/content/TimetableGenerator.h"

#include "calendarlib/calendarmobile/model/CalendarObjectSampleMobile.h"
#include "runtime/Numbers.h"

namespace kestrin::app {

namespace {

// Indexed by a block kind's value minus one: X is 1 and takes the first colour, Lunch is 10 and
// takes the last. A new kind needs a colour at the matching place.
constexpr std::array<QRgb, 10> PALETTE{0x7FFF00, 0xDC143C, 0x1E90FF, 0xFFD700, 0xFF8C00,
                                       0xB22222, 0x2E8B57, 0xFF6347, 0xD2691E, 0xA9A9A9};
/// In the order of the palette.
constexpr std::string_view PERIOD_LETTERS = "XABCDEF";
// The same index as BlockKind::X, so a day off shares that block's colour.
constexpr int NO_SCHOOL_PALETTE_INDEX = 1;
constexpr int DAYS_BY_WEEK = 7;

constexpr char ORDINARY_DAY = 'A';
constexpr char NO_SCHOOL = 'B';
constexpr char SPECIAL_LUNCH = 'C';
constexpr char SPECIAL_SERVICE = 'E';

// The day arrives by value, so setting the clock here leaves the caller's date untouched.
LocalDateTime timeOn(LocalDateTime day, ClockTime time)
{
    day.setHours(time.hour, time.minute, 0, 0);
    return day;
}

} // namespace

// Adds to one field and hands the sum to its setter, even when it exceeds the field's range. A
// fractional amount is converted only after the addition.
LocalDateTime dateAdd(const QString& unit, double amount, LocalDateTime date)
{
    if (unit == "fullYear") {
        date.setFullYear(toInt(date.fullYear() + amount));
    } else if (unit == "month") {
        date.setMonth(toInt(date.month() + amount));
    } else if (unit == "date") {
        date.setDate(toInt(date.date() + amount));
    } else if (unit == "hours") {
        date.setHours(toInt(date.hours() + amount));
    } else if (unit == "minutes") {
        date.setMinutes(toInt(date.minutes() + amount));
    } else if (unit == "seconds") {
        date.setSeconds(toInt(date.seconds() + amount));
    } else if (unit == "milliseconds") {
        date.setMilliseconds(toInt(date.milliseconds() + amount));
    }
    return date;
}

void TimetableGenerator::addSchoolYear()
{
    const QDate first = _timetable.firstMonday;
    // QDate counts months from 1 while this constructor is given them from 0, so August goes in as
    // 7.
    LocalDateTime monday(first.year(), first.month() - 1, first.day());
    for (const QString& codes : _timetable.weeks) {
        addNormalWeek(monday, codes);
        // Each row stands for seven days, so removing one moves all later weeks forward. From 31
        // August this sets day 38, which the setter has to carry over to 7 September.
        monday = dateAdd("date", DAYS_BY_WEEK, monday);
    }
}

void TimetableGenerator::addNormalWeek(LocalDateTime monday, const QString& codes)
{
    for (const Weekday weekday : {MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY}) {
        // The enumerator serves as day offset, index into the codes and index into the templates,
        // so Monday must stay 0 and Friday 4.
        const LocalDateTime day = dateAdd("date", weekday, monday);
        // A row that is too short yields a null character, which matches no code: "AAE" leaves
        // Thursday and Friday empty.
        const QChar code = weekday < codes.size() ? codes[weekday] : QChar();
        // Special codes count only on their own weekday. A C on a Tuesday is neither special nor
        // ordinary, so that day gets no entries.
        const bool special =
            (weekday == WEDNESDAY && code == SPECIAL_SERVICE) || (weekday == FRIDAY && code == SPECIAL_LUNCH);
        if (code == NO_SCHOOL) {
            addNoSchool(day);
        } else if (code == ORDINARY_DAY || special) {
            addSchoolDay(day, weekday, special);
        }
    }
}

void TimetableGenerator::addSchoolDay(LocalDateTime day, Weekday weekday, bool special)
{
    switch (weekday) {
    case MONDAY:
        return addNormalMonday(day);
    case TUESDAY:
        return addNormalTuesday(day);
    case WEDNESDAY:
        return addNormalWednesday(day, special ? _timetable.specialServiceSuffix : QString());
    case THURSDAY:
        return addNormalThursday(day);
    case FRIDAY:
        return addNormalFriday(day, special ? _timetable.specialLunch : QString());
    }
}

void TimetableGenerator::addTemplate(LocalDateTime day, Weekday weekday, const QString& chapelSuffix,
                                     const QString& lunchWord)
{
    for (const TimetableBlock& block : _timetable.days.at(weekday)) {
        addTodayEvent(labelOf(block.kind, chapelSuffix, lunchWord), day, block.start, block.end,
                      int(block.kind));
    }
}

// The suffix is glued on directly, as in "Chapel (Choir)", while the lunch word gets a blank, as
// in "Lunch Picnic".
QString TimetableGenerator::labelOf(BlockKind kind, const QString& chapelSuffix,
                                    const QString& lunchWord) const
{
    switch (kind) {
    case BlockKind::Chapel:
        return _timetable.chapel + chapelSuffix;
    case BlockKind::Advisory:
        return _timetable.advisory;
    case BlockKind::Lunch:
        return lunchWord.isEmpty() ? _timetable.lunch : _timetable.lunch + ' ' + lunchWord;
    default:
        // Kinds start at 1 and the letters at 0: C has the value 4 and reads index 3. A kind past
        // F needs its own case above, since at() throws beyond the last letter.
        return QChar(PERIOD_LETTERS.at(int(kind) - 1));
    }
}

void TimetableGenerator::addNoSchool(LocalDateTime day)
{
    addTodayEvent(_timetable.noSchool, day, _timetable.dayStart, _timetable.dayEnd, NO_SCHOOL_PALETTE_INDEX);
}

void TimetableGenerator::addTodayEvent(const QString& label, LocalDateTime day, ClockTime start,
                                       ClockTime end, int paletteIndex)
{
    const bool inPalette = paletteIndex >= 1 && paletteIndex <= std::ssize(PALETTE);
    const auto color = inPalette ? std::optional(PALETTE[paletteIndex - 1]) : std::nullopt;
    _items.addItem(std::make_shared<calendarlib::CalendarObjectSampleMobile>(label, timeOn(day, start),
                                                                             timeOn(day, end), color));
}

} // namespace kestrin::app
