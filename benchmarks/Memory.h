#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace kestrin::bench {

/// Memory is measured in fresh processes: this program again, started with a probe's name and its arguments.
/// A constant of this class at namespace scope names such a probe; its work prints one figure a line.
class MemoryProbe {
public:
    MemoryProbe(std::string name, std::function<void(const QStringList& arguments)> run);

    /// The figures that the probe prints when it runs in a fresh process with these arguments.
    std::vector<double> figures(const QStringList& arguments = {}) const;

private:
    std::string _name;
};

/// Prints a figure of this process in megabytes: "VmRSS" is its resident memory, "VmHWM" the peak of that.
void printMemory(const QString& figure);

/// The peak resident memory of an empty window of the given size with a line of text, in megabytes.
double emptyWindowPeak(int width = 640, int height = 960);

/// Runs the probe that the arguments name and returns true, or returns false when they name none.
bool runMemoryProbe(const std::vector<std::string>& arguments);

} // namespace kestrin::bench
