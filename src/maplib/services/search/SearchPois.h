#pragma once

#include "maplib/services/search/SearchResult.h"

namespace kestrin::maplib {

class Poi;

/// A pin with the name and address of each hit that has a position. When there are several hits, each pin
/// carries its hit's place among them.
std::vector<std::shared_ptr<Poi>> makeSearchPois(const std::vector<SearchResult>& results);

} // namespace kestrin::maplib
