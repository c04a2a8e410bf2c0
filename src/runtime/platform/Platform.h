#pragma once

#include "runtime/events/EventDispatcher.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kestrin {

class Clock;
class HttpTransport;
class PositionSensor;

/// The outside world, as far as the program touches it. Tests and the demo replace parts of it.
struct Platform {
    /// The application lost the focus or went to the background.
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};

    /// The real device. Needs a `QApplication`.
    static Platform device();

    std::shared_ptr<Clock> clock;
    std::shared_ptr<HttpTransport> http;
    std::shared_ptr<PositionSensor> positionSensor;
    /// Dispatches `DEACTIVATE`.
    std::shared_ptr<EventDispatcher> application;
    /// A real from 0 up to below 1.
    std::function<double()> random;
    /// Hands a web, "tel:" or "mailto:" address to the device's program for it.
    std::function<void(const QString&)> openLink;
    /// Pops up a menu at a point of the screen, and gives the index of the chosen caption, if any.
    std::function<std::optional<int>(const QStringList&, QPoint)> chooseFromMenu;
    /// Prints a picture on one page.
    std::function<void(const QImage&)> print;
    /// The screen's density class: 160, 240 or 320.
    int density = 160;
    /// The address of the web page that the program is part of. On a device there is none.
    std::optional<QString> hostingPageAddress;
};

/// Makes a platform the one in force for as long as the scope lives.
class PlatformScope {
public:
    explicit PlatformScope(Platform platform);
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;
    ~PlatformScope();

private:
    Platform _platform;
    Platform* _previous;
};

/// The platform in force. Raises outside every `PlatformScope`.
Platform& platform();

/// The density class that lies nearest to a screen's dots per inch.
int densityClass(double dotsPerInch);

/// Has every large block of memory, such as a picture, go back to the system as soon as it is freed. The
/// device's platform does this; a program that stands in for the app without it must call it itself.
void returnLargeBlocksAtOnce();
/// Gives back to the system the pages of the heap that nothing uses any more, after a lot has been freed.
void returnFreedMemory();

} // namespace kestrin
