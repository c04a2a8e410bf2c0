#pragma once

#include "app/content/Timetable.h"
#include "calendarlib/calendarmobile/model/CalendarEntry.h"

namespace kestrin::app {

/// Spells a timetable's description out as calendar entries, which it appends to a list.
class TimetableGenerator {
public:
    TimetableGenerator(const Timetable& timetable, calendarlib::EntryList& items)
        : _timetable(timetable), _items(items)
    {
    }

    /// Week by week, Monday to Friday, each day's blocks in their time order.
    void addSchoolYear();
    /// `codes` holds one day code for each weekday.
    void addNormalWeek(LocalDateTime monday, const QString& codes);

    void addNormalMonday(LocalDateTime day) { addTemplate(day, MONDAY); }
    void addNormalTuesday(LocalDateTime day) { addTemplate(day, TUESDAY); }
    void addNormalWednesday(LocalDateTime day, const QString& chapelSuffix)
    {
        addTemplate(day, WEDNESDAY, chapelSuffix);
    }
    void addNormalThursday(LocalDateTime day) { addTemplate(day, THURSDAY); }
    void addNormalFriday(LocalDateTime day, const QString& lunchWord)
    {
        addTemplate(day, FRIDAY, {}, lunchWord);
    }
    void addNoSchool(LocalDateTime day);
    /// A palette index outside 1 to 10 leaves the entry without a colour.
    void addTodayEvent(const QString& label, LocalDateTime day, ClockTime start, ClockTime end,
                       int paletteIndex);

private:
    enum Weekday { MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY };

    void addSchoolDay(LocalDateTime day, Weekday weekday, bool special);
    void addTemplate(LocalDateTime day, Weekday weekday, const QString& chapelSuffix = {},
                     const QString& lunchWord = {});
    QString labelOf(BlockKind kind, const QString& chapelSuffix, const QString& lunchWord) const;

    const Timetable& _timetable;
    calendarlib::EntryList& _items;
};

/// The date with an amount added to the local field that the unit names: "fullYear", "month", "date",
/// "hours", "minutes", "seconds" or "milliseconds". Any other unit changes nothing.
LocalDateTime dateAdd(const QString& unit = {}, double amount = 0, LocalDateTime date = LocalDateTime::now());

} // namespace kestrin::app
