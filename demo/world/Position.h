#pragma once

namespace kestrin::demo {

/// A point on the globe, in degrees.
struct Position {
    double lat = 0;
    double lng = 0;
};

/// The middle of the campus, around which the demo's world is built.
inline constexpr Position CAMPUS_POSITION{38.134557, -98.4375};

} // namespace kestrin::demo
