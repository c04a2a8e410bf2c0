#include "runtime/platform/Platform.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/net/NetworkTransport.h"
#include "runtime/platform/DeviceDialogs.h"
#include "runtime/platform/DevicePositionSensor.h"
#include "runtime/time/SystemClock.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>

#include <malloc.h>

#include <utility>

namespace kestrin {
namespace {

/// glibc's own first threshold for mapping a block rather than taking it from the heap.
constexpr int LARGE_BLOCK = 128 * 1024;

Platform* currentPlatform = nullptr;

class ApplicationEvents : public EventDispatcher {
public:
    ApplicationEvents()
    {
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &_receiver,
                         [this](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive) {
                                 runGuarded([this] { dispatchEvent(Event(Platform::DEACTIVATE)); });
                             }
                         });
    }

private:
    QObject _receiver;
};

void openWithDevice(const QString& address)
{
    // Links can come from the network, and the device would as readily start a local file.
    const QUrl url(address);
    if (QStringList{"http", "https", "tel", "mailto"}.contains(url.scheme())) {
        QDesktopServices::openUrl(url);
    }
}

} // namespace

Platform Platform::device()
{
    returnLargeBlocksAtOnce();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {
        .clock = std::make_shared<SystemClock>(),
        .http = std::make_shared<NetworkTransport>(),
        .positionSensor = std::make_shared<DevicePositionSensor>(),
        .application = std::make_shared<ApplicationEvents>(),
        .random = [] { return QRandomGenerator::global()->generateDouble(); },
        .openLink = openWithDevice,
        .chooseFromMenu = chooseFromDeviceMenu,
        .print = printWithDevice,
        .density = densityClass(screen ? screen->physicalDotsPerInch() : 0),
    };
}

PlatformScope::PlatformScope(Platform platform)
    : _platform(std::move(platform)), _previous(std::exchange(currentPlatform, &_platform))
{
}

PlatformScope::~PlatformScope()
{
    currentPlatform = _previous;
}

Platform& platform()
{
    if (!currentPlatform) {
        throw Error("No platform is in force");
    }
    return *currentPlatform;
}

void returnLargeBlocksAtOnce()
{
    // glibc raises its threshold for mapping a block to the size of each mapped block that is freed. After
    // the first map tile or flow picture, all of them would come from the heap, which keeps their memory.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

void returnFreedMemory()
{
    // Freed small blocks lie all through the heap, and glibc only ever gives back its top on its own.
    malloc_trim(0);
}

int densityClass(double dotsPerInch)
{
    if (dotsPerInch >= 280) {
        return 320;
    }
    return dotsPerInch >= 200 ? 240 : 160;
}

} // namespace kestrin
