#pragma once

namespace kestrin {
class StyleSheet;
}

namespace kestrin::calendarlib {

/// Gives every skinnable class of the calendar the skin that is named after it. The style values are the
/// application's to declare; each skin's header names those that it reads.
void assignCalendarSkins(StyleSheet& sheet);

} // namespace kestrin::calendarlib
