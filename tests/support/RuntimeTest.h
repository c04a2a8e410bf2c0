#pragma once

#include "support/FakePlatform.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace kestrin {

/// The fixture of tests that touch time, the network or the device. As a `Trackable` it can own listeners.
class RuntimeTest : public testing::Test, public FakePlatform, public Trackable {};

} // namespace kestrin
