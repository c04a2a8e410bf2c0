#pragma once

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "calendarlib/calendarmobile/model/CalendarObjectSampleMobile.h"
#include "support/ScopedTimeZone.h"
#include "support/StageDriver.h"

namespace kestrin::calendarlib {

/// A calendar on a stage, at the week of Monday 13 August 2012, with round measures. The views begin at y
/// = 60. The seven day columns are 60 pixels wide from x = 50; the hour grid shows 400 pixels from y = 90, 40
/// an hour.
class CalendarTest : public ZonedTest {
protected:
    static constexpr QRgb DEFAULT_BLOCK_COLOR = 0x808080;
    static constexpr QRgb SELECTION_COLOR = 0x00FFFF;
    static constexpr QRgb NOW_COLOR = 0xFF00FF;
    static constexpr double LONG_PRESS_DELAY = 500;
    static constexpr double SELECTION_DELAY = 250;
    static constexpr QPointF UP_ARROW{25, 75};

    CalendarTest();
    ~CalendarTest() override;

    std::shared_ptr<CalendarObjectSampleMobile> add(const QString& start, const QString& end, int column = 0);
    void show(DisplayMode mode, const QString& date);
    /// Lets commits and transitions run out.
    void settle() { ASSERT_TRUE(clock.runUntilIdle()); }

    void tap(QPointF point);
    /// Presses, waits, moves and releases.
    void drag(QPointF from, QPointF to, double wait = 0);

    /// The `CalendarEventMobile`s since the last call, such as "cellClick 08-14 10:00 08-14 11:00 0".
    QString takeReports() { return std::exchange(_reports, {}).join(", "); }
    /// The first and the last day on show, such as "2012-08-13 2012-08-19".
    QString shownDays() const;

    template <class SkinClass>
    static SkinClass& skinOf(const SkinnableComponent& component)
    {
        return dynamic_cast<SkinClass&>(*component.skin());
    }
    /// The place in the parent; empty for a component that is hidden or in no parent.
    static QRectF placeOf(const Component& component);

    StageDriver driver{{500, 520}};
    std::shared_ptr<EntryList> entries = std::make_shared<EntryList>();
    std::shared_ptr<DVCalendarMobile> calendar = driver.root().addNew<DVCalendarMobile>();

private:
    void record(const CalendarEventMobile& event);

    QStringList _reports;
};

} // namespace kestrin::calendarlib
