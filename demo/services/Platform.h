#pragma once

#include "demo/http/Message.h"

namespace kestrin::demo {

/// Answers a request to any of the map platform's hosts. The location services accept only the given key.
/// It keeps no state, so any number of threads may call it at once.
Response answer(const Request& request, const QString& key);

} // namespace kestrin::demo
