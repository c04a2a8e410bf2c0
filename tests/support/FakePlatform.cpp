/*
 * Puts fakes in force as the platform while a FakePlatform lives, and sends messages of the
 * "kestrin" category to its logLines through a pointer shared by the file.
 */
#include "support/FakePlatform.h"

#include <QLoggingCategory>

namespace kestrin {
namespace {

QStringList* capturedLog = nullptr;
QtMessageHandler defaultHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (capturedLog && QByteArray(context.category) == "kestrin") {
        *capturedLog << message;
    } else {
        defaultHandler(type, context, message);
    }
}

} // namespace

void FakePositionSensor::report(double latitude, double longitude, double accuracy)
{
    if (running) {
        dispatchEvent(PositionEvent(latitude, longitude, accuracy));
    }
}

// The references are read from the platform that _scope has just put in force, so _scope must stay
// the first member.
FakePlatform::FakePlatform()
    : _scope({
          .clock = std::make_shared<VirtualClock>(),
          .http = std::make_shared<FakeHttp>(),
          .positionSensor = std::make_shared<FakePositionSensor>(),
          .application = std::make_shared<EventDispatcher>(),
          .random = [this] { return nextRandom; },
          .openLink = [this](const QString& address) { openedLinks << address; },
      }),
      clock(static_cast<VirtualClock&>(*platform().clock)),
      http(static_cast<FakeHttp&>(*platform().http)),
      sensor(static_cast<FakePositionSensor&>(*platform().positionSensor))
{
    // Installed once for the process: a second call would return captureMessage itself as the
    // default, which would then call itself without end.
    if (!defaultHandler) {
        defaultHandler = qInstallMessageHandler(captureMessage);
        QLoggingCategory::setFilterRules("kestrin.debug=true");
    }
    capturedLog = &logLines;
}

FakePlatform::~FakePlatform()
{
    // Later messages go to the default handler instead of a dead list.
    capturedLog = nullptr;
}

} // namespace kestrin
