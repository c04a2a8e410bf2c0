#pragma once

#include "e2e/support/AppDriver.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace kestrin::app {

/// The fixture of tests that use the whole app. An error that the app only logged fails them too.
class Journey : public testing::Test, public AppDriver, public Trackable {
protected:
    void TearDown() override { EXPECT_EQ(logLines.filter("Error: ").join('\n'), ""); }
};

} // namespace kestrin::app
