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

namespace kestrin::bench {
namespace {

constexpr const char* APP_PROBE = "--probe-app";
constexpr const char* EMPTY_PROBE = "--probe-empty-window";
constexpr int EARLY_ROUNDS = 20;
constexpr int ALL_ROUNDS = 200;

/// Prints a figure of this process in megabytes: "VmRSS" is its resident memory, "VmHWM" the peak of that.
void printMemory(const QString& figure)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const auto match = QRegularExpression(figure + R"(:\s*(\d+) kB)").match(status.readAll());
    std::printf("%f\n", match.captured(1).toDouble() / 1024);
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
    while (user.app().navigator().length() > 1) {
        user.back();
    }
}

void probeApp(const QString& platformHost)
{
    returnLargeBlocksAtOnce();
    app::AppDriver user(platformHost);
    user.start(320);
    for (int round = 1; round <= ALL_ROUNDS; ++round) {
        visitEveryScreen(user);
        if (round == EARLY_ROUNDS || round == ALL_ROUNDS) {
            printMemory("VmRSS");
        }
    }
    printMemory("VmHWM");
}

void probeEmptyWindow()
{
    QLabel window("A line of text");
    window.resize(640, 960);
    window.show();
    QApplication::processEvents();
    printMemory("VmHWM");
}

std::vector<double> figuresOf(const QStringList& probe)
{
    QProcess process;
    process.start(QApplication::applicationFilePath(), probe);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw Error(process.readAllStandardError());
    }
    std::vector<double> figures;
    while (process.canReadLine()) {
        figures.push_back(process.readLine().trimmed().toDouble());
    }
    return figures;
}

/// After the early rounds, after all, and the peak. The service runs here, so that it is not counted.
const std::vector<double>& appFigures()
{
    static const std::vector<double> figures = [] {
        const demo::LocalMapService service;
        return figuresOf({APP_PROBE, service.host()});
    }();
    return figures;
}

const Measure MEMORY_GROWTH("memory_growth", 1.1, [] {
    return Figures{appFigures().at(1), appFigures().at(0), "MB"};
});

const Measure MEMORY_PEAK("memory_peak", 2, [] {
    return Figures{appFigures().at(2), figuresOf({EMPTY_PROBE}).at(0), "MB"};
});

} // namespace

bool runMemoryProbe(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 2 && arguments[0] == APP_PROBE) {
        probeApp(QString::fromStdString(arguments[1]));
        return true;
    }
    if (arguments.size() == 1 && arguments[0] == EMPTY_PROBE) {
        probeEmptyWindow();
        return true;
    }
    return false;
}

} // namespace kestrin::bench
