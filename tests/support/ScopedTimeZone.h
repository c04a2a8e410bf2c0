#pragma once

#include "runtime/time/LocalDateTime.h"
#include "support/RuntimeTest.h"

#include <QByteArray>

namespace kestrin {

/// Puts the process into a time zone for as long as it lives. Raises when the system lacks the zone.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone);
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone();

private:
    QByteArray _previous;
};

/// The fixture of `TEST_P` tests that run once in each of three zones with daylight saving. Santiago
/// changes its clocks at midnight. Instantiate a suite with `RUN_IN_EVERY_ZONE(Suite);`.
class ZonedTest : public RuntimeTest, public testing::WithParamInterface<const char*> {
    ScopedTimeZone _zone{GetParam()};
};

#define RUN_IN_EVERY_ZONE(Suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Zones, Suite, testing::Values("America/New_York", "Europe/Berlin", "America/Santiago"),              \
        [](const auto& zone) { return QString(zone.param).section('/', 1).toStdString(); })

/// The local time that a text such as "2012-08-15" or "2012-08-15 10:30" names.
LocalDateTime at(const QString& text);

} // namespace kestrin
