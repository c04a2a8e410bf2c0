/*
 * Measures memory by starting this program again and reading the figures that the child prints.
 * Both processes register the same probes during static initialisation: figures() starts the child
 * with a probe's name, runMemoryProbe() finds and runs the work there, and printMemory() writes
 * the lines that figures() parses. The two app measures share one run of the app probe.
 */
#include "Memory.h"

#include "Measure.h"
#include "e2e/support/AppDriver.h"
#include "runtime/platform/Platform.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <map>

namespace kestrin::bench {
namespace {

// Growth compares round 200 with round 20, so memory that the first 20 rounds take and keep counts
// on both sides.
constexpr int EARLY_ROUNDS = 20;
constexpr int ALL_ROUNDS = 200;

std::map<std::string, std::function<void(const QStringList&)>>& probes()
{
    static std::map<std::string, std::function<void(const QStringList&)>> all;
    return all;
}

void visitSearchAndDirections(app::AppDriver& user)
{
    user.tap("imgSearch");
    user.type("txtSearchTerm", "pizza");
    user.type("txtSearchOrigin", "Kestrin");
    user.tap("btnSearch");
    user.tap("btnMap");
    user.back();
    user.tapRow("lstResults", "");
    user.tapRow("lstSamples", "Directions To Here");
    user.type("txtFromAddress", "Kestrin School");
    user.tap("btnRoute");
    user.tapRow("lstDirections", "");
    user.back();
    user.tap("btnMap");
    user.tap("imgTraffic");
}

void visitEveryScreen(app::AppDriver& user)
{
    for (const char* button : {"btnCalendar", "btnDressCode", "btnSong", "btnContacts", "btnAbout"}) {
        user.tap(button);
        user.back();
    }
    user.openMap();
    user.tap("imgLoc");
    user.tap("imgConfig");
    for (const char* entry : {"Search", "Directions", "Map"}) {
        user.tapRow("lstSamples", entry);
        user.back();
    }
    user.back();
    visitSearchAndDirections(user);
    // Goes back until one entry is left, however deep the visit went, so that the next round
    // starts from the same screen.
    while (user.app().navigator().length() > 1) {
        user.back();
    }
}

// Prints three lines that appFigures() reads by position: resident memory after round 20, after
// round 200, and the peak.
const MemoryProbe APP_PROBE("app", [](const QStringList& arguments) {
    returnLargeBlocksAtOnce();
    app::AppDriver user(arguments.at(0));
    user.start(320);
    for (int round = 1; round <= ALL_ROUNDS; ++round) {
        visitEveryScreen(user);
        if (round == EARLY_ROUNDS || round == ALL_ROUNDS) {
            printMemory("VmRSS");
        }
    }
    printMemory("VmHWM");
});

const MemoryProbe EMPTY_WINDOW_PROBE("empty-window", [](const QStringList& arguments) {
    QLabel window("A line of text");
    window.resize(arguments.at(0).toInt(), arguments.at(1).toInt());
    window.show();
    QApplication::processEvents();
    printMemory("VmHWM");
});

/// After the early rounds, after all, and the peak. The service runs here, so that it is not counted.
const std::vector<double>& appFigures()
{
    // The static runs the slow probe once for both measures. If it throws, nothing is stored and
    // the next call tries again.
    static const std::vector<double> figures = [] {
        const demo::LocalMapService service;
        return APP_PROBE.figures({service.host()});
    }();
    return figures;
}

// For example, 105 MB late against 100 MB early gives 1.05, which is within the limit.
const Measure MEMORY_GROWTH("memory_growth", 1.1, [] {
    return Figures{appFigures().at(1), appFigures().at(0), "MB"};
});

const Measure MEMORY_PEAK("memory_peak", 2, [] {
    return Figures{appFigures().at(2), emptyWindowPeak(), "MB"};
});

} // namespace

MemoryProbe::MemoryProbe(std::string name, std::function<void(const QStringList& arguments)> run)
    : _name("--probe-" + std::move(name))
{
    // The prefix keeps probe names apart from the names of measures, which arrive through the same
    // command line.
    probes().emplace(_name, std::move(run));
}

std::vector<double> MemoryProbe::figures(const QStringList& arguments) const
{
    QProcess process;
    process.start(QApplication::applicationFilePath(),
                  QStringList{QString::fromStdString(_name)} + arguments);
    // The -1 waits without a time limit, in place of QProcess's default of 30 seconds. An exit
    // code means something only after a normal exit, so the status is tested first.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw Error(process.readAllStandardError());
    }
    std::vector<double> figures;
    // Only lines that end in a newline are taken, and text that is not a number becomes 0.
    while (process.canReadLine()) {
        figures.push_back(process.readLine().trimmed().toDouble());
    }
    return figures;
}

void printMemory(const QString& figure)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // The kernel writes a line such as "VmRSS: 51200 kB", which prints as 50.000000. A figure that
    // is not found prints as 0.
    const auto match = QRegularExpression(figure + R"(:\s*(\d+) kB)").match(status.readAll());
    std::printf("%f\n", match.captured(1).toDouble() / 1024);
    std::fflush(stdout);
}

double emptyWindowPeak(int width, int height)
{
    // at() throws when the probe printed nothing, and reportOne() then reports the measure as
    // failed.
    return EMPTY_WINDOW_PROBE.figures({QString::number(width), QString::number(height)}).at(0);
}

bool runMemoryProbe(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        return false;
    }
    const auto probe = probes().find(arguments[0]);
    // Any other first argument is left to the caller, which takes it for the name of a measure.
    if (probe == probes().end()) {
        return false;
    }
    QStringList rest;
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        rest.append(QString::fromStdString(*argument));
    }
    probe->second(rest);
    return true;
}

} // namespace kestrin::bench
