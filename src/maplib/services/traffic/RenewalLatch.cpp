/*
 * Folds an axis's drag offset into one stretch and reports it due once past about two thirds of
 * that, then waits until a smaller offset arms it again.
 */
#include "maplib/services/traffic/RenewalLatch.h"

#include "maplib/services/traffic/TrafficRequests.h"

#include <cmath>
#include <utility>

namespace kestrin::maplib {

bool RenewalLatch::isDueAt(double dragOffset)
{
    const double stretch = trafficMargin();
    const double threshold = std::ceil(stretch / 1.5);
    const double travelled = std::floor(std::fmod(std::abs(dragOffset), stretch));
    // With a stretch of 300 the threshold is 200: offset 210 is due, 290 is not, 310 folds to 10
    // and arms the latch, and 510 is due again.
    if (travelled < threshold) {
        _armed = true;
    }
    // The latch is spent only beyond the threshold, because `&&` skips the exchange otherwise.
    return travelled > threshold && std::exchange(_armed, false);
}

} // namespace kestrin::maplib
