#pragma once

#include <memory>
#include <vector>

namespace kestrin::maplib {

class Control;

/// The controls that a desktop map starts with, in the order of adding.
struct DefaultControlSet {
    std::vector<std::shared_ptr<Control>> controls;
};

} // namespace kestrin::maplib
