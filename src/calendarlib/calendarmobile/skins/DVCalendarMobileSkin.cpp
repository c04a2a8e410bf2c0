/*
 * Arranges the calendar from top to bottom by cutting strips off one free rectangle, so the order
 * of the layout steps is the order on screen. It also listens for the calendar's previous and next
 * requests and passes them to the transition manager, unless transitions are turned off.
 */
#include "calendarlib/calendarmobile/skins/DVCalendarMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"

namespace kestrin::calendarlib {

// The transition manager is built from the two groups, so they must stay declared before it in the
// class.
DVCalendarMobileSkin::DVCalendarMobileSkin(DVCalendarMobile& calendar)
    : SkinOf(calendar),
      controlBar(offerPart("controlBar", addNew<CalendarControlBarMobile>(calendar))),
      dayBar(offerPart("dayBar", addNew<DayBarMobile>(calendar))),
      viewsGroup(offerPart("viewsGroup", addNew<Group>())),
      transitionGroup(addNew<Group>()),
      transitionManager(
          offerPart("transitionManager", std::make_shared<TransitionManager>(viewsGroup, transitionGroup,
                                                                             calendar.transitionConfig())))
{
    calendar.addEventListener(DVCalendarMobile::PREVIOUS_REQUEST, this, [this] {
        if (hostComponent().transitionEnabled()) {
            transitionManager->handlePreviousTransition();
        }
    });
    calendar.addEventListener(DVCalendarMobile::NEXT_REQUEST, this, [this] {
        if (hostComponent().transitionEnabled()) {
            transitionManager->handleNextTransition();
        }
    });
}

void DVCalendarMobileSkin::layoutContents()
{
    const DVCalendarMobile& calendar = hostComponent();
    const double border = style().number("borderThickness");
    QRectF free = area().adjusted(border, border, -border, -border);

    controlBar->setShown(calendar.controlBarVisible());
    // A hidden control bar takes a strip of height 0, and the parts below move up.
    controlBar->setBounds(takeTop(free, controlBar->isVisible() ? controlBar->preferredSize().height() : 0));

    // The grids draw their last line just beyond their right edge.
    free.adjust(0, 0, -1, 0);
    // The strip cut off above keeps the full width; what follows is one pixel narrower. A width of
    // 320 with a border of 1 gives the control bar 318, and the views 317.
    dayBar->setShown(calendar.dayBarVisible() && !calendar.isDayView());
    if (dayBar->isVisible()) {
        // Only the left edge moves in, so that the weekday columns start beside the hour or week
        // bar.
        dayBar->setBounds(takeTop(free, dayBar->preferredSize().height()).adjusted(dayBarOffset(), 0, 0, 0));
    }

    viewsGroup->setBounds(free);
    // Both groups cover the same area, so a transition lines up with the views that it stands in
    // for.
    transitionGroup->setBounds(free);
}

double DVCalendarMobileSkin::dayBarOffset() const
{
    if (hostComponent().isWeekView()) {
        return style().number("hourBarWidth");
    }
    return hostComponent().weekBarVisible() ? style().number("weekBarWidth") : 0;
}

void DVCalendarMobileSkin::drawBackground()
{
    fillFramed(drawing(), area(), style().fill("background"), style().line("border"));
}

} // namespace kestrin::calendarlib
