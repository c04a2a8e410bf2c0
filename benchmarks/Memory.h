#pragma once

#include <string>
#include <vector>

namespace kestrin::bench {

/// Memory is measured in fresh processes: this program again, with arguments of its own. Does that work and
/// returns true when these are such arguments.
bool runMemoryProbe(const std::vector<std::string>& arguments);

} // namespace kestrin::bench
