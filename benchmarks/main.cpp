/*
 * Runs the memory probe that the first argument names, or else the report, and exits with 0 on
 * success.
 */
#include "Measure.h"
#include "Memory.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // QApplication chooses its platform plugin when constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return kestrin::bench::runMemoryProbe(arguments) || kestrin::bench::report(arguments) ? 0 : 1;
}
