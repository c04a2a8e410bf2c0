#pragma once

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/skins/TransitionManager.h"
#include "calendarlib/calendarmobile/views/CalendarControlBarMobile.h"
#include "calendarlib/calendarmobile/views/DayBarMobile.h"
#include "runtime/components/Group.h"

namespace kestrin::calendarlib {

/// Stacks the control bar, the weekday bar and the views inside a border, and starts a transition when the
/// calendar moves to another range. Styles: background*, border*, hourBarWidth, weekBarWidth.
class DVCalendarMobileSkin : public SkinOf<DVCalendarMobile> {
public:
    explicit DVCalendarMobileSkin(DVCalendarMobile& calendar);

    const std::shared_ptr<CalendarControlBarMobile> controlBar;
    const std::shared_ptr<DayBarMobile> dayBar;
    const std::shared_ptr<Group> viewsGroup;
    const std::shared_ptr<Group> transitionGroup;
    const std::shared_ptr<TransitionManager> transitionManager;

protected:
    void layoutContents() override;
    void drawBackground() override;

private:
    double dayBarOffset() const;
};

} // namespace kestrin::calendarlib
