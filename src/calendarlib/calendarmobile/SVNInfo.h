#pragma once

#include <string_view>

namespace kestrin::calendarlib {

/// The build record of the calendar component.
struct SVNInfo {
    static constexpr std::string_view SVNRevision = "27006";
    static constexpr std::string_view SVNDate = "WCDATE";
};

} // namespace kestrin::calendarlib
