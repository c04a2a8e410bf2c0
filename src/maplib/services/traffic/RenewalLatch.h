#pragma once

namespace kestrin::maplib {

/// Decides for one axis when a drag has gone far enough for the traffic to be renewed: once in each stretch
/// as long as the margin that the pictures and incidents have around the view.
class RenewalLatch {
public:
    /// Takes the map's drag offset after a scroll step.
    bool isDueAt(double dragOffset);

private:
    bool _armed = true;
};

} // namespace kestrin::maplib
