/*
 * Starts the local map service and sets up the platform before the app that uses both, then runs
 * the event loop; destruction runs in reverse, so the app goes first.
 */
#include "app/KestrinMobileApp.h"
#include "demo/CampusSensor.h"
#include "demo/LocalMapService.h"
#include "maplib/Deployment.h"
#include "runtime/platform/Platform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace kestrin;

    const QApplication application(argc, argv);
    const demo::LocalMapService service;
    const PlatformScope scope(Platform::device());
    platform().positionSensor = std::make_shared<demo::CampusSensor>();

    app::KestrinMobileApp app({.platformHost = service.host(), .key = demo::LocalMapService::KEY});
    app.show();
    return QApplication::exec();
}
