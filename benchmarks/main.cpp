#include "Measure.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return kestrin::bench::report({argv + 1, argv + argc}) ? 0 : 1;
}
