#pragma once

namespace kestrin::calendarlib {

/// From the widest to the narrowest.
enum class DisplayMode { Month, Week, Day };

} // namespace kestrin::calendarlib
