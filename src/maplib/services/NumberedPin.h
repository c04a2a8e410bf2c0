#pragma once

#include <memory>
#include <optional>

namespace kestrin::maplib {

class MapIcon;

/// The icon of a place that a service found: a search pin without its dot, with a number if one is given.
std::shared_ptr<MapIcon> makeNumberedPin(std::optional<int> number);

} // namespace kestrin::maplib
