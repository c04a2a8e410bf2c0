#pragma once

#include <memory>

namespace kestrin {
class StyleSheet;
}

namespace kestrin::app {

/// The look of the calendar, in the pixels of this screen's density class.
std::shared_ptr<const StyleSheet> calendarStyleSheet();

/// The height of all that stands above the hour grid in week mode, as long as there are no all-day entries.
int calendarHeaderHeight();

} // namespace kestrin::app
