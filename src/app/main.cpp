/*
 * Creates the Qt application first, then the platform scope and the app that rely on it, and runs
 * the event loop.
 */
#include "BuildDeployment.h"
#include "app/KestrinMobileApp.h"
#include "runtime/platform/Platform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const kestrin::PlatformScope platform(kestrin::Platform::device());
    kestrin::app::KestrinMobileApp app(kestrin::buildDeployment());
    app.show();
    return QApplication::exec();
}
