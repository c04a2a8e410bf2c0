#include "Measure.h"
#include "app/content/TimetableGenerator.h"
#include "app/views/MyCalendarView.h"
#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/model/CalendarObjectSampleMobile.h"
#include "support/FakePlatform.h"
#include "support/ScopedTimeZone.h"
#include "support/StageDriver.h"

#include <random>

namespace kestrin::bench {

namespace {

using namespace calendarlib;

constexpr QSize SCREEN{640, 960};
constexpr int DENSITY = 320;
constexpr size_t ENTRIES_OF_AN_ORDINARY_WEEK = 39;

/// The timetable's calendar on a stage, at an ordinary week that another follows.
class CalendarScene : public FakePlatform {
public:
    CalendarScene()
    {
        platform().density = DENSITY;
        calendar = app::makeTimetableCalendar();
        calendar->setSize(SCREEN);
        calendar->setCurrentDate(at("2026-09-14"));
        _driver.root().addChild(calendar);
    }

    /// Paints the frame that follows the commit, and checks that it shows an ordinary week of a list that
    /// long.
    void paintWeek(const EntryList& list)
    {
        _driver.frame();
        if (calendar->visibleItems().size() != ENTRIES_OF_AN_ORDINARY_WEEK ||
            std::ssize(calendar->items()) != list.length()) {
            throw Error("The calendar does not show the week");
        }
    }

    std::shared_ptr<DVCalendarMobile> calendar;

private:
    ScopedTimeZone _zone{"America/New_York"};
    StageDriver _driver{SCREEN};
};

/// The timetable, filled up to that many entries with lessons in random order from the twenty years before it
/// and the twenty after.
std::shared_ptr<EntryList> timetableAmong(int total)
{
    constexpr int DAYS_OF_TWENTY_YEARS = 7300;
    auto list = std::make_shared<EntryList>();
    app::TimetableGenerator generator(app::schoolTimetable(), *list);
    generator.addSchoolYear();

    std::mt19937 random(1);
    const std::array firstDays{at("2006-08-01"), at("2027-08-01")};
    while (list->length() < total) {
        const LocalDateTime day =
            firstDays[list->length() % 2].plusDays(int(random() % DAYS_OF_TWENTY_YEARS));
        const int hour = 8 + int(random() % 7);
        generator.addTodayEvent("Lesson", day, {hour, 0}, {hour, 45}, 2);
    }
    return list;
}

double timeOfNextWeek(int entries)
{
    CalendarScene scene;
    const auto list = timetableAmong(entries);
    scene.calendar->setDataProvider(list);
    return timeOf(
        [&] {
            scene.calendar->setCurrentDate(at("2026-09-14"));
            scene.clock.runUntilIdle();
        },
        [&] {
            // One frame sets the date, and the next commits it.
            scene.calendar->next();
            scene.clock.advanceFrames(2);
            scene.paintWeek(*list);
            if (scene.calendar->visibleRange()->start() != at("2026-09-21")) {
                throw Error("The calendar did not move");
            }
        });
}

double timeOfLoading(int entries)
{
    CalendarScene scene;
    const auto list = timetableAmong(entries);
    return timeOf(
        [&] {
            scene.calendar->setDataProvider(nullptr);
            scene.clock.runUntilIdle();
        },
        [&] {
            scene.calendar->setDataProvider(list);
            scene.clock.advanceFrames();
            scene.paintWeek(*list);
        });
}

const Measure CALENDAR_NEXT("calendar_next", 3, [] {
    return Figures{timeOfNextWeek(100'000), timeOfNextWeek(0)};
});
const Measure CALENDAR_LOAD("calendar_load", 15, [] {
    return Figures{timeOfLoading(100'000), timeOfLoading(10'000)};
});

} // namespace

} // namespace kestrin::bench
