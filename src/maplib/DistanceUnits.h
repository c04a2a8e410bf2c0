#pragma once

namespace kestrin::maplib {

/// The unit of a distance on the ground.
enum class DistanceUnits { MILES = 0, KILOMETERS = 1 };

} // namespace kestrin::maplib
