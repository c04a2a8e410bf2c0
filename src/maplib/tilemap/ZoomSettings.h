#pragma once

#include <functional>

namespace kestrin::maplib {

/// How a map view animates its zoom changes. Durations are milliseconds.
struct ZoomSettings {
    /// Gives the value after `elapsed` of `duration`, on the way from `start` to `start + change`.
    using EaseFunction = std::function<double(double elapsed, double start, double change, double duration)>;

    static double defaultEaseFunction(double elapsed, double start, double change, double duration)
    {
        return change * elapsed / duration + start;
    }

    bool animate = false;
    /// How long the old view grows or shrinks.
    double time = 750;
    double interval = 33;
    /// How long it fades after that.
    double fadeTime = 500;
    bool smoothing = false;
    EaseFunction easeFunction = defaultEaseFunction;
};

} // namespace kestrin::maplib
