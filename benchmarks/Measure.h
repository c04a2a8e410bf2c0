#pragma once

#include <QSize>

#include <functional>
#include <string>
#include <vector>

namespace kestrin::bench {

/// The screen of a phone, in pixels, on which the measures of the map run.
constexpr QSize PHONE_SCREEN(640, 960);

/// Two figures of one run in the same unit, whose ratio has a limit.
struct Figures {
    double measured = 0;
    double reference = 0;
    std::string unit = "ms";
};

/// The processor time of one call of `work` in milliseconds: the median of several timed batches.
double timeOf(const std::function<void()>& work);
/// The same, with an untimed `prepare` before each call.
double timeOf(const std::function<void()>& prepare, const std::function<void()>& work);

/// A constant of this class at namespace scope adds a line to the report. A measure sets up its own
/// `FakePlatform`, and raises when it finds that the work it timed was not done.
class Measure {
public:
    Measure(std::string name, double limit, std::function<Figures()> run);
};

/// Prints a line for each of the named measures, or for all. Returns whether all are within their limits.
bool report(const std::vector<std::string>& names);

} // namespace kestrin::bench
